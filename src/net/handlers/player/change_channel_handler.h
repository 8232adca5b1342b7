#pragma once

#include "net/packet_handler.h"

namespace pq {

// Moves the connection to another channel server (opcode 16) and logs the
// character in there with its object id (20). A cut body moves nothing.
class ChangeChannelHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
