#pragma once

#include "net/packet_handler.h"

namespace pq {

// A summon's attack (178): another owner's summon plays it; the damage
// numbers show for every owner's, the player's own included.
class SummonAttackHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
