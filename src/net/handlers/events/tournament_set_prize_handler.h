#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 317. The tournament's prizes were set; nothing when they were not.
class TournamentSetPrizeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
