#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 27. The recommended worlds; read and not shown.
class RecommendedWorldsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
