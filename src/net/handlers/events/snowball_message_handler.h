#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 283. A snowball team's news, as a chat line.
class SnowballMessageHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
