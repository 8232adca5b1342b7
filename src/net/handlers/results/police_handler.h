#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 123. A notice of the server police.
class PoliceHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
