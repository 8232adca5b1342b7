#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 132. A refused channel change or shop.
class BlockedServerHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
