#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 10. The world list, world by world, up to its end marker, into the world select.
class ServerlistHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
