#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 318. The tournament's UEW state, as a chat line.
class TournamentUEWHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
