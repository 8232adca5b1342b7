#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 98. Whether a player took the player's family request.
class FamilyJoinRequestResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
