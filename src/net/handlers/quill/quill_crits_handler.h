#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 412. Which of the player's hits were criticals, and by how
// much, so Combat shows their critical numbers.
class QuillCritsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
