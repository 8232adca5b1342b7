/*
 * Builds two buddy list packets that share one opcode: a leading mode byte tells them apart,
 * followed by name and group or by the id.
 */
#include "ui/windows/social/buddy_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

enum BuddyModifyMode : int8_t { BUDDY_ADD = 1, BUDDY_REMOVE = 3 };

}  // namespace

BuddyAddPacket::BuddyAddPacket(const std::string& name, const std::string& group) : PacketWriter(BUDDYLIST_MODIFY) {
    write_byte(BUDDY_ADD);
    write_string(name);
    write_string(group);
}

BuddyRemovePacket::BuddyRemovePacket(int32_t buddy_id) : PacketWriter(BUDDYLIST_MODIFY) {
    write_byte(BUDDY_REMOVE);
    write_int(buddy_id);
}

}  // namespace pq
