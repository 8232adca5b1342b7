#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 282. A hit on a snowball, as a chat line.
class HitSnowballHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
