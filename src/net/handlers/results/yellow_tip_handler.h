#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 214. A tip line in the chat log.
class YellowTipHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
