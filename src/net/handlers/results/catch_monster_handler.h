#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 251. The outcome of catching a monster.
class CatchMonsterHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
