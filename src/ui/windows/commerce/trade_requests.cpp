/*
 * Builds the packets of a trade between players and leaves sending them to the caller. The other
 * builders start from trade_action_packet, which writes the opcode and action byte, and then
 * append that action's fields in wire order.
 */
#include "ui/windows/commerce/trade_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter trade_action_packet(TradeAction action) {
    PacketWriter packet(PLAYER_INTERACTION);
    packet.write_byte(static_cast<int8_t>(action));
    return packet;
}

PacketWriter trade_invitation_answer_packet(bool accept) {
    PacketWriter packet = trade_action_packet(accept ? TradeAction::ACCEPT : TradeAction::DECLINE);
    // Only accepting carries a field: a decline ends after its action byte 3, an accept is 4
    // followed by the int 0.
    if (accept)
        packet.write_int(0);
    return packet;
}

PacketWriter trade_put_item_packet(uint8_t type, int16_t slot, int16_t count, uint8_t cell) {
    PacketWriter packet = trade_action_packet(TradeAction::PUT_ITEM);
    packet.write_byte(static_cast<int8_t>(type));
    packet.write_short(slot);
    packet.write_short(count);
    packet.write_byte(static_cast<int8_t>(cell));
    return packet;
}

PacketWriter trade_gold_packet(int32_t gold) {
    PacketWriter packet = trade_action_packet(TradeAction::PUT_GOLD);
    packet.write_int(gold);
    return packet;
}

PacketWriter trade_chat_packet(const std::string& text) {
    PacketWriter packet = trade_action_packet(TradeAction::CHAT);
    packet.write_string(text);
    return packet;
}

}  // namespace pq
