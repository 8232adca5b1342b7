#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 316. The tournament's match table arrived.
class TournamentMatchTableHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
