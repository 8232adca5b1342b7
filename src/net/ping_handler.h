#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 17: answers at once with an empty packet of opcode 24.
class PingHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
