#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 51. The outcome of a skill book.
class SkillLearnItemResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
