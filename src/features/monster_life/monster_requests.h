#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <span>

namespace pq {

// The requests of the battle and farm windows. The server answers them by
// rewriting MonsterBattleState and MonsterLifeState; the windows never
// change either themselves.

// The team count travels as one signed byte: at most this many ids are sent.
inline constexpr size_t MAX_SENT_TEAM_IDS = 127;

// Asks for the collection and team.
PacketWriter battle_collection_request();
// The whole wanted team, in order; ids beyond MAX_SENT_TEAM_IDS are left
// out so that the count and the body agree.
PacketWriter battle_team_request(std::span<const int32_t> team);

// Visits a farm; owner 0 is the player's own.
PacketWriter farm_visit_request(int32_t owner_id);
PacketWriter farm_leave_request();
PacketWriter farm_place_request(int32_t unit_id, int16_t x, int16_t y);
PacketWriter farm_move_request(int32_t monster_id, int16_t x, int16_t y);
PacketWriter farm_remove_request(int32_t monster_id);

}  // namespace pq
