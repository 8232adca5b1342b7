/*
 * Keeps the latest channel count and loads per world; lookups use find(), so asking about an
 * unknown world adds no entry.
 */
#include "ui/windows/hud/channel_load_data.h"

#include <utility>

namespace pq {

void ChannelLoadData::set_channels(int8_t world, uint8_t channel_count, std::vector<int32_t> loads) {
    WorldChannels& entry = worlds_[world];
    entry.channel_count = channel_count;
    entry.loads = std::move(loads);
}

uint8_t ChannelLoadData::get_channel_count(int8_t world) const {
    const auto it = worlds_.find(world);
    return it == worlds_.end() ? 0 : it->second.channel_count;
}

int32_t ChannelLoadData::get_load(int8_t world, uint8_t channel) const {
    const auto it = worlds_.find(world);
    // The bound is the loads' size, not channel_count: with three loads, channel 3 gives 0.
    if (it == worlds_.end() || channel >= it->second.loads.size())
        return 0;
    return it->second.loads[channel];
}

}  // namespace pq
