#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's pet comes out or goes back (168).
class SpawnPetHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
