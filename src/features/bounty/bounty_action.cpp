/*
 * Builds the client's bounty requests. Each builder starts from the same opcode and sub-op byte,
 * appends its body fields in wire order and returns the packet without sending it.
 */
#include "features/bounty/bounty_action.h"

#include "net/outgoing_opcodes.h"

#include <algorithm>
#include <limits>

namespace pq {

namespace {

// These values go out on the wire as they stand, so they cannot be renumbered on this side alone.
enum BountySubOp : int8_t { BOUNTY_POST = 1, BOUNTY_BUY_OFF = 2, BOUNTY_SIGHTING = 3, BOUNTY_TAKE_BACK = 5, BOUNTY_PAY_DEBT = 6 };

PacketWriter bounty_action_packet(int8_t sub_op) {
    PacketWriter packet(BOUNTY_ACTION);
    packet.write_byte(sub_op);
    return packet;
}

}  // namespace

PacketWriter BountyAction::post(const std::string& target_name, int32_t gold, int32_t hint_map_id) {
    PacketWriter packet = bounty_action_packet(BOUNTY_POST);
    packet.write_string(target_name);
    packet.write_int(gold);
    packet.write_int(hint_map_id);
    return packet;
}

PacketWriter BountyAction::buy_off() {
    return bounty_action_packet(BOUNTY_BUY_OFF);
}

PacketWriter BountyAction::sighting(int32_t character_id) {
    PacketWriter packet = bounty_action_packet(BOUNTY_SIGHTING);
    packet.write_int(character_id);
    return packet;
}

PacketWriter BountyAction::take_back(int32_t character_id) {
    PacketWriter packet = bounty_action_packet(BOUNTY_TAKE_BACK);
    packet.write_int(character_id);
    return packet;
}

PacketWriter BountyAction::pay_debt(int64_t gold) {
    PacketWriter packet = bounty_action_packet(BOUNTY_PAY_DEBT);
    // The clamp has to come before the narrowing cast, which would keep only the low 32 bits:
    // 5,000,000,000 goes out as 2,147,483,647 rather than 705,032,704, and a negative amount goes
    // out as 0.
    const int64_t capped = std::clamp<int64_t>(gold, 0, std::numeric_limits<int32_t>::max());
    packet.write_int(static_cast<int32_t>(capped));
    return packet;
}

}  // namespace pq
