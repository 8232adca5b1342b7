#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 26. The world the account played last, kept as the runtime world.
class LastConnectedWorldHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
