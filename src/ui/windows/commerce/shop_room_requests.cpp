/*
 * Builds the shop room requests. Each builder starts from shop_room_action_packet, which writes
 * the opcode and the action byte, and appends its own fields in wire order.
 */
#include "ui/windows/commerce/shop_room_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter shop_room_action_packet(ShopRoomAction action) {
    PacketWriter packet(PLAYER_INTERACTION);
    packet.write_byte(static_cast<int8_t>(action));
    return packet;
}

PacketWriter shop_room_start_packet() {
    PacketWriter packet = shop_room_action_packet(ShopRoomAction::START);
    packet.write_byte(1);
    return packet;
}

PacketWriter shop_room_chat_packet(const std::string& text) {
    PacketWriter packet = shop_room_action_packet(ShopRoomAction::CHAT);
    packet.write_string(text);
    return packet;
}

PacketWriter shop_room_buy_packet(uint8_t row, int16_t quantity) {
    PacketWriter packet = shop_room_action_packet(ShopRoomAction::BUY);
    // The cast keeps the bits: row 200 becomes -56, which is the same byte.
    packet.write_byte(static_cast<int8_t>(row));
    packet.write_short(quantity);
    return packet;
}

PacketWriter shop_room_take_back_packet(ShopRoomAction action, int16_t row) {
    PacketWriter packet = shop_room_action_packet(action);
    // The row is a short here, while a purchase sends it as a single byte.
    packet.write_short(row);
    return packet;
}

// With a single bundle, quantity is the whole amount offered: 100 items at price 5000 cost 5000
// together.
PacketWriter shop_room_put_item_packet(uint8_t type, int16_t slot, int16_t quantity, int32_t price) {
    PacketWriter packet = shop_room_action_packet(ShopRoomAction::PUT_ITEM);
    packet.write_byte(static_cast<int8_t>(type));
    packet.write_short(slot);
    packet.write_short(1);  // always one bundle
    packet.write_short(quantity);
    packet.write_int(price);
    return packet;
}

}  // namespace pq
