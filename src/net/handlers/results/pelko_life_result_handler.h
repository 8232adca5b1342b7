#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 349. A name refused for a Pelko life.
class PelkoLifeResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
