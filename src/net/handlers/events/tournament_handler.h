#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 315. The tournament's state, as a chat line.
class TournamentHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
