#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 421. A heal number (and a drain animation) over another
// character.
class QuillHealHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
