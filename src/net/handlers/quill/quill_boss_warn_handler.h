#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 409. A boss's warning animation at a place, for a time.
class QuillBossWarnHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
