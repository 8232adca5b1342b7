#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 146. A GM event is starting.
class GmEventInstructionsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
