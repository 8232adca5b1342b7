#pragma once

#include "app/core/singleton.h"

#include <cstdint>
#include <map>
#include <vector>

namespace pq {

// How many channels each world has and a load value per channel, as the
// world list last told; the channel window of the game reads it.
class ChannelLoadData : public Singleton<ChannelLoadData> {
public:
    // Creates the world's entry when missing, then replaces count and loads.
    void set_channels(int8_t world, uint8_t channel_count, std::vector<int32_t> loads);
    // 0 for a world without an entry.
    uint8_t get_channel_count(int8_t world) const;
    // 0 for a world without an entry or a channel past the end of its loads.
    int32_t get_load(int8_t world, uint8_t channel) const;
    // Forgets every world (for tests).
    void clear() { worlds_.clear(); }

private:
    struct WorldChannels {
        uint8_t channel_count = 0;
        std::vector<int32_t> loads;
    };

    std::map<int8_t, WorldChannels> worlds_;
};

}  // namespace pq
