#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 425, the open boss. Mode 0: the boss clock shown on the
// map; mode 1: the player's result of a defeated boss, shown once in a fresh
// result window that replaces any earlier one. Other modes are ignored.
class QuillOpenBossHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
