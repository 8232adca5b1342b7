/*
 * Builds the packets by which the windows ask for battle and farm changes. Each starts with an
 * opcode and a mode byte, followed by the fields of that mode. The functions only return the
 * packet, so sending it is up to the caller. The order of the writes is the wire layout and must
 * not be rearranged.
 */
#include "features/monster_life/monster_requests.h"

#include "net/outgoing_opcodes.h"

#include <algorithm>

namespace pq {

namespace {

enum BattleRequestMode : int8_t { BATTLE_ASK = 0, BATTLE_SET_TEAM = 1 };
enum FarmRequestMode : int8_t { FARM_VISIT = 0, FARM_LEAVE = 1, FARM_PLACE = 2, FARM_MOVE = 3, FARM_REMOVE = 4 };

// Gives a packet that already holds opcode and mode; the farm functions append their fields to it.
PacketWriter farm_request(FarmRequestMode mode) {
    PacketWriter packet(MONSTER_LIFE);
    packet.write_byte(mode);
    return packet;
}

}  // namespace

PacketWriter battle_collection_request() {
    PacketWriter packet(MONSTER_BATTLE);
    packet.write_byte(BATTLE_ASK);
    return packet;
}

PacketWriter battle_team_request(std::span<const int32_t> team) {
    // The cap must come before the cast to a signed byte: 128 ids would be announced as -128,
    // while 130 ids now give a count of 127 and 127 ints.
    const size_t count = std::min(team.size(), MAX_SENT_TEAM_IDS);
    PacketWriter packet(MONSTER_BATTLE);
    packet.write_byte(BATTLE_SET_TEAM);
    packet.write_byte(static_cast<int8_t>(count));
    for (size_t i = 0; i < count; ++i)
        packet.write_int(team[i]);
    return packet;
}

PacketWriter farm_visit_request(int32_t owner_id) {
    PacketWriter packet = farm_request(FARM_VISIT);
    packet.write_int(owner_id);
    return packet;
}

PacketWriter farm_leave_request() {
    return farm_request(FARM_LEAVE);
}

PacketWriter farm_place_request(int32_t unit_id, int16_t x, int16_t y) {
    PacketWriter packet = farm_request(FARM_PLACE);
    packet.write_int(unit_id);
    packet.write_short(x);
    packet.write_short(y);
    return packet;
}

PacketWriter farm_move_request(int32_t monster_id, int16_t x, int16_t y) {
    PacketWriter packet = farm_request(FARM_MOVE);
    packet.write_int(monster_id);
    packet.write_short(x);
    packet.write_short(y);
    return packet;
}

PacketWriter farm_remove_request(int32_t monster_id) {
    PacketWriter packet = farm_request(FARM_REMOVE);
    packet.write_int(monster_id);
    return packet;
}

}  // namespace pq
