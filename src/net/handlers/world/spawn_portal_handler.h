#pragma once

#include "net/packet_handler.h"

namespace pq {

// The town end of a door appears, moves or goes (67).
class SpawnPortalHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
