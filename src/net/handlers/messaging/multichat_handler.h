#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 134. Group chat of buddies, party, guild, alliance and world, as the player allows it.
class MultichatHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
