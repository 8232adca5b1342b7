#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The requests of the NPC shop window.

// Buys count of the good at shop_position (its place in the shop's whole list).
PacketWriter shop_buy_packet(int16_t shop_position, int32_t item_id, int16_t count);
// Sells count of the item in the inventory slot.
PacketWriter shop_sell_packet(int16_t slot, int32_t item_id, int16_t count);
// Leaves the shop.
PacketWriter shop_leave_packet();

// The answers of the shop's prompts. Each keeps the good or the stack it was
// asked about, so it stays right whatever the shop shows meanwhile.

// Yes to "buy one?" buys one.
struct ConfirmBuy {
    int16_t shop_position = 0;
    int32_t item_id = 0;
    void operator()(bool yes) const;
};

// The entered count is bought (its low 16 bits travel).
struct BuyAmount {
    int16_t shop_position = 0;
    int32_t item_id = 0;
    void operator()(int32_t count) const;
};

// Yes to "sell it?" sells one.
struct ConfirmSell {
    int32_t item_id = 0;
    int16_t slot = 0;
    void operator()(bool yes) const;
};

// The entered count is sold.
struct SellAmount {
    int32_t item_id = 0;
    int16_t slot = 0;
    void operator()(int32_t count) const;
};

}  // namespace pq
