#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 105. A guild union or family member reached a level, as a chat line.
class NotifyLevelUpHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
