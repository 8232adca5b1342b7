/*
 * Builds the NPC shop packets and sends those that the prompts lead to. Buying and selling share
 * one layout and differ in the mode byte, while leaving is the mode byte alone. The prompt answers
 * are function objects that build a packet from the values they hold and pass it to the UI host.
 */
#include "ui/windows/commerce/shop_requests.h"

#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"

#include <utility>

namespace pq {

namespace {

enum class ShopRequestMode : int8_t { BUY = 0, SELL = 1, LEAVE = 3 };

// For a purchase, slot carries the position in the shop's list instead of an inventory slot.
PacketWriter shop_trade_packet(ShopRequestMode mode, int16_t slot, int32_t item_id, int16_t count) {
    PacketWriter packet(NPC_SHOP);
    packet.write_byte(static_cast<int8_t>(mode));
    packet.write_short(slot);
    packet.write_int(item_id);
    packet.write_short(count);
    return packet;
}

void send_shop_request(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

// 65537 travels as 1, and 40000 becomes -25536, which has the same 16 bits.
int16_t shop_count_bits(int32_t count) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(count) & 0xFFFFu));
}

}  // namespace

PacketWriter shop_buy_packet(int16_t shop_position, int32_t item_id, int16_t count) {
    return shop_trade_packet(ShopRequestMode::BUY, shop_position, item_id, count);
}

PacketWriter shop_sell_packet(int16_t slot, int32_t item_id, int16_t count) {
    return shop_trade_packet(ShopRequestMode::SELL, slot, item_id, count);
}

PacketWriter shop_leave_packet() {
    PacketWriter packet(NPC_SHOP);
    packet.write_byte(static_cast<int8_t>(ShopRequestMode::LEAVE));
    return packet;
}

void ConfirmBuy::operator()(bool yes) const {
    if (yes)
        send_shop_request(shop_buy_packet(shop_position, item_id, 1));
}

void BuyAmount::operator()(int32_t count) const {
    send_shop_request(shop_buy_packet(shop_position, item_id, shop_count_bits(count)));
}

void ConfirmSell::operator()(bool yes) const {
    if (yes)
        send_shop_request(shop_sell_packet(slot, item_id, 1));
}

void SellAmount::operator()(int32_t count) const {
    send_shop_request(shop_sell_packet(slot, item_id, shop_count_bits(count)));
}

}  // namespace pq
