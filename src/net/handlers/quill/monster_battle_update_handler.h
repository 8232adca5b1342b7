#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 401. The battle collection and team, the team alone, or a request's result.
class MonsterBattleUpdateHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
