#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 252. The outcome of capturing a monster with an item.
class CatchMonsterWithItemHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
