#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 22. A relog answer of 1 goes back to the configured login server.
class RelogResponseHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
