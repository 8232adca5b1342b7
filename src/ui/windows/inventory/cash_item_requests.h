#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The requests of the item window's cash tab.

// Asks whether the player may set up a hired merchant.
PacketWriter merchant_permit_check_packet();
// Calls or sends away the pet of a cash slot.
PacketWriter pet_item_packet(int16_t slot);
// Renames the player's pet with the name tag of a cash slot.
PacketWriter pet_name_packet(int16_t slot, int32_t item_id, const std::string& name);

}  // namespace pq
