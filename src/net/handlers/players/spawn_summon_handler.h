#pragma once

#include "net/packet_handler.h"

namespace pq {

// A summon appears (175): queued with the summons, built at their next
// update. Movements other than 1 and 3 stay in place.
class SpawnSummonHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
