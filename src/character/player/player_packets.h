#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The requests the player's own character sends. Each is built and sent at
// once; nothing is queued.

// Back to the nearest town after death (the map-change request with the
// revive flag).
PacketWriter revive_packet();
// Standing up from a chair item.
PacketWriter leave_chair_packet();
PacketWriter sit_on_chair_packet(int32_t chair_id);
// expression 1 to 23.
PacketWriter face_expression_packet(int32_t expression);
// The steady clock in milliseconds (low 32 bits), the slot, the item.
PacketWriter use_item_packet(int16_t slot, int32_t item_id);
// hp 0 to 100, mp 0 to 999.
PacketWriter heal_over_time_packet(int16_t hp, int16_t mp);

}  // namespace pq
