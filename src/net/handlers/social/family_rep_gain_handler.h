#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 101. Reputation gained from a family member.
class FamilyRepGainHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
