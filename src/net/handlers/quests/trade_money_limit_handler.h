#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 57. The gold limit on trades of low-level characters.
class TradeMoneyLimitHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
