#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 207. The dojo warps the player to the next floor.
class DojoWarpUpHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
