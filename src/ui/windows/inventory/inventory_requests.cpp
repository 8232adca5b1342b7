/*
 * Builds the packets of the item and equipment windows and passes finished ones to the UI's host.
 * The builders only fill and return a packet; nothing leaves until send_request is called with it.
 * The order and width of the writes form the wire layout.
 */
#include "ui/windows/inventory/inventory_requests.h"

#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"

#include <utility>

namespace pq {

namespace {

// Gathering and sorting share this body, the time and then the tab as one byte, and differ only in
// the opcode.
PacketWriter timed_tab_packet(OutOpcode opcode, InventoryType tab) {
    PacketWriter packet(opcode);
    packet.write_time();
    packet.write_byte(static_cast<int8_t>(tab));
    return packet;
}

}  // namespace

PacketWriter gather_items_packet(InventoryType tab) {
    return timed_tab_packet(GATHER_ITEMS, tab);
}

PacketWriter sort_items_packet(InventoryType tab) {
    return timed_tab_packet(SORT_ITEMS, tab);
}

PacketWriter move_item_packet(InventoryType source_tab, int16_t source, int16_t destination, int16_t count) {
    PacketWriter packet(MOVE_ITEM);
    packet.write_time();
    packet.write_byte(static_cast<int8_t>(source_tab));
    packet.write_short(source);
    packet.write_short(destination);
    packet.write_short(count);
    return packet;
}

PacketWriter use_food_item_packet(int16_t slot, int32_t item_id) {
    PacketWriter packet(USE_FOOD_ITEM);
    packet.write_int(0);
    packet.write_short(slot);
    packet.write_int(item_id);
    return packet;
}

PacketWriter scroll_equip_packet(int16_t scroll_slot, int16_t worn_slot) {
    PacketWriter packet(SCROLL_EQUIP);
    packet.write_time();
    packet.write_short(scroll_slot);
    // Callers pass the worn slot as a positive number and the sign is turned here: slot 5 is
    // written as -5. In move_item_packet the caller has to negate it.
    packet.write_short(static_cast<int16_t>(-worn_slot));
    packet.write_short(0);
    return packet;
}

PacketWriter drop_gold_packet(int32_t amount) {
    PacketWriter packet(DROP_GOLD);
    packet.write_int(0);
    packet.write_int(amount);
    return packet;
}

void send_request(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

}  // namespace pq
