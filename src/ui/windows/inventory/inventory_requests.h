#pragma once

#include "character/inventory/inventory_type.h"
#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The requests of the item and equipment windows. Worn items travel as
// negative slots (the item worn in equipment slot e is slot -e).

PacketWriter gather_items_packet(InventoryType tab);
PacketWriter sort_items_packet(InventoryType tab);
// destination 0 drops the item on the ground.
PacketWriter move_item_packet(InventoryType source_tab, int16_t source, int16_t destination, int16_t count);
PacketWriter use_food_item_packet(int16_t slot, int32_t item_id);
PacketWriter scroll_equip_packet(int16_t scroll_slot, int16_t worn_slot);
PacketWriter drop_gold_packet(int32_t amount);

// Hands the request to the connection (through the UI's host, so tests see it).
void send_request(PacketWriter packet);

}  // namespace pq
