#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 427, the bounty feature; the first byte picks the body.
// Mode 0, the bounty list, replaces the bounty state's list data and opens
// the wanted board when the list asks for it; mode 1 sets the player's debt.
// Both refresh an existing board, shown or hidden. Other modes read nothing.
class QuillBountyHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
