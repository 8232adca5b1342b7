#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 96. The outcome of a family request, as a chat line.
class FamilyResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
