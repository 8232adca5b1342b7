/*
 * Changes one buddy's channel, reading the old online state first because the write replaces what
 * it is derived from.
 */
#include "character/social/buddy_list.h"

namespace pq {

bool BuddyList::set_channel(int32_t id, int32_t channel) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return false;
    const bool was_online = it->second.is_online();
    it->second.channel = channel;
    return was_online;
}

}  // namespace pq
