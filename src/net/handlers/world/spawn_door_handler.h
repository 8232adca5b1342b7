#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's door appears on the map (275).
class SpawnDoorHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
