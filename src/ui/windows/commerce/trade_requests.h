#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The trade's requests: player-interaction packets whose first field is the
// action byte.
enum class TradeAction : int8_t {
    DECLINE = 3,
    ACCEPT = 4,
    CHAT = 6,
    CANCEL = 10,
    PUT_ITEM = 15,
    PUT_GOLD = 16,
    CONFIRM = 17,
};

// An action without fields (cancel, confirm).
PacketWriter trade_action_packet(TradeAction action);
// The answer to a trade invitation: accepting names room 0, the one the
// server offered.
PacketWriter trade_invitation_answer_packet(bool accept);
// count items of the inventory slot into the trade cell numbered from 1.
PacketWriter trade_put_item_packet(uint8_t type, int16_t slot, int16_t count, uint8_t cell);
PacketWriter trade_gold_packet(int32_t gold);
PacketWriter trade_chat_packet(const std::string& text);

}  // namespace pq
