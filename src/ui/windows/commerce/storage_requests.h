#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The requests of the storage window (outgoing opcode 62).

// Takes the whole stack at list_index of the stored tab out; a tab outside
// 1 to 5 travels as 0.
PacketWriter storage_take_out_packet(uint8_t tab, int16_t list_index);
// Stores count of the item in the inventory slot.
PacketWriter storage_store_packet(int16_t slot, int32_t item_id, int16_t count);
PacketWriter storage_sort_packet();
// amount: negative to store gold, positive to take it out.
PacketWriter storage_gold_packet(int32_t amount);
PacketWriter storage_close_packet();

// Sends a request through the UI host.
void send_storage_request(PacketWriter packet);

// The store prompt's answer: the entered count of the stack in slot is
// stored. It keeps the slot and the item, so it stays right whatever the
// window shows meanwhile.
struct StoreAmount {
    int16_t slot = 0;
    int32_t item_id = 0;
    void operator()(int32_t count) const;
};

}  // namespace pq
