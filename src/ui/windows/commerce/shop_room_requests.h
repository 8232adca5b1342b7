#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The requests of the shop rooms (the hired merchant's and the personal
// shop's): every one is a player-interaction packet whose first field is
// the action byte.
enum class ShopRoomAction : int8_t {
    LEAVE = 10,
    START = 11,
    BLACKLIST = 15,
    CHAT = 6,
    PUT_ITEM = 22,
    BUY = 23,
    TAKE_BACK_PERSONAL = 27,
    COIN = 28,
    TAKE_BACK_MERCHANT = 38,
    OWNER_EXIT = 39,
    ARRANGE = 40,
    CLOSE_MERCHANT = 41,
};

// An action without fields.
PacketWriter shop_room_action_packet(ShopRoomAction action);
// Opens the owner's shop to visitors.
PacketWriter shop_room_start_packet();
PacketWriter shop_room_chat_packet(const std::string& text);
PacketWriter shop_room_buy_packet(uint8_t row, int16_t quantity);
// Takes a row back (action TAKE_BACK_MERCHANT or TAKE_BACK_PERSONAL).
PacketWriter shop_room_take_back_packet(ShopRoomAction action, int16_t row);
// One bundle of quantity items of the inventory slot, at price a bundle.
PacketWriter shop_room_put_item_packet(uint8_t type, int16_t slot, int16_t quantity, int32_t price);

}  // namespace pq
