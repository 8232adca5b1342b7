#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 47. A change of the claim status; nothing to show.
class ClaimStatusChangedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
