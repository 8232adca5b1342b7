#pragma once

#include "net/packet_handler.h"

namespace pq {

// An NPC appears on the map (257).
class SpawnNpcHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
