#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 58. The answer to the gender choice; nothing to do.
class SetGenderHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
