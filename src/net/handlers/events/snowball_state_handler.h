#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 281. Both snowball teams' HP, as a chat line; nothing while the game is not on.
class SnowballStateHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
