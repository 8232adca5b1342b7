#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 131. A refused map change.
class BlockedMapHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
