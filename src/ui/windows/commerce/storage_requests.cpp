/*
 * Builds the storage requests and passes them to the UI host. Every builder starts from
 * storage_packet, which writes the opcode and the mode byte; sorting and closing end there, and
 * the others append their fields in wire order.
 */
#include "ui/windows/commerce/storage_requests.h"

#include "net/outgoing_opcodes.h"
#include "net/storage_request_mode.h"
#include "ui/framework/ui.h"

#include <utility>

namespace pq {

namespace {

PacketWriter storage_packet(StorageRequestMode mode) {
    PacketWriter packet(NPC_STORAGE);
    packet.write_byte(static_cast<int8_t>(mode));
    return packet;
}

}  // namespace

PacketWriter storage_take_out_packet(uint8_t tab, int16_t list_index) {
    PacketWriter packet = storage_packet(StorageRequestMode::TAKE_OUT);
    // Tab 3 travels as 3, while 0 and 6 both travel as 0.
    packet.write_byte(static_cast<int8_t>(tab >= 1 && tab <= 5 ? tab : 0));
    // The list index travels as one byte.
    packet.write_byte(static_cast<int8_t>(static_cast<uint8_t>(list_index & 0xFF)));
    return packet;
}

PacketWriter storage_store_packet(int16_t slot, int32_t item_id, int16_t count) {
    PacketWriter packet = storage_packet(StorageRequestMode::STORE);
    packet.write_short(slot);
    packet.write_int(item_id);
    packet.write_short(count);
    return packet;
}

PacketWriter storage_sort_packet() {
    return storage_packet(StorageRequestMode::SORT);
}

// One mode serves both directions, so the sign has to reach the packet unchanged: -500 stores 500
// and 500 takes it out.
PacketWriter storage_gold_packet(int32_t amount) {
    PacketWriter packet = storage_packet(StorageRequestMode::GOLD);
    packet.write_int(amount);
    return packet;
}

PacketWriter storage_close_packet() {
    return storage_packet(StorageRequestMode::CLOSE);
}

void send_storage_request(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

void StoreAmount::operator()(int32_t count) const {
    // The prompt accepts 1 to the stack's count, which fits 16 bits.
    send_storage_request(storage_store_packet(slot, item_id, static_cast<int16_t>(count)));
}

}  // namespace pq
