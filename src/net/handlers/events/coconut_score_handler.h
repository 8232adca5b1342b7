#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 286. The coconut game's score, as a chat line.
class CoconutScoreHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
