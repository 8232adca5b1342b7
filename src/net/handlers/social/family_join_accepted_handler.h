#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 99. A new junior joined the family.
class FamilyJoinAcceptedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
