#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 3. A busy server: replaces the waiting box by a notice that returns to login.
class ServerStatusHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
