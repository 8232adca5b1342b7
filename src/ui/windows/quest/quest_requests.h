#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The quest log's requests: start a quest at its NPC, complete it there
// (no reward choice is sent), or forfeit it.
PacketWriter quest_start_packet(int16_t quest_id, int32_t npc_id);
PacketWriter quest_complete_packet(int16_t quest_id, int32_t npc_id);
PacketWriter quest_forfeit_packet(int16_t quest_id);

}  // namespace pq
