#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// Adds a buddy, or moves an existing buddy into another group: the name and
// the group go out as typed.
class BuddyAddPacket : public PacketWriter {
public:
    BuddyAddPacket(const std::string& name, const std::string& group);
};

// Removes a buddy from the list.
class BuddyRemovePacket : public PacketWriter {
public:
    explicit BuddyRemovePacket(int32_t buddy_id);
};

// The group shown for a buddy entry whose group text is empty.
inline constexpr const char* DEFAULT_BUDDY_GROUP = "Default Group";

}  // namespace pq
