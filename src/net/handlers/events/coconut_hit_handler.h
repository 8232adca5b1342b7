#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 285. A coconut was hit, as a chat line.
class CoconutHitHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
