#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pq {

// One buddy as the server sends it.
struct BuddyEntry {
    int32_t id = 0;
    std::string name;
    uint8_t status = 0;  // stored as received
    int32_t channel = -1;  // -1 while the buddy is not online
    std::string group;  // empty: the default group

    bool is_online() const { return channel >= 0; }
};

// The client's copy of the player's buddy list, in ascending buddy id.
class BuddyList {
public:
    const std::map<int32_t, BuddyEntry>& get_entries() const { return entries_; }
    void set_entries(const std::map<int32_t, BuddyEntry>& entries) { entries_ = entries; }
    // Stores a buddy's new channel and tells whether it was online before;
    // false, and nothing changes, for an id that is not in the list.
    bool set_channel(int32_t id, int32_t channel);

    int32_t get_capacity() const { return capacity_; }
    void set_capacity(int32_t capacity) { capacity_ = capacity; }

private:
    std::map<int32_t, BuddyEntry> entries_;
    int32_t capacity_ = 50;
};

}  // namespace pq
