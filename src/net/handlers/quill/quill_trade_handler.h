#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 415: the trade centre's updates (a mode byte, then its
// fields), read into the market state by trade_center_read_packet.
class QuillTradeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
