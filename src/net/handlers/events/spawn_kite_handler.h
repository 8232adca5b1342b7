#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 271. A kite appears, as a chat line.
class SpawnKiteHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
