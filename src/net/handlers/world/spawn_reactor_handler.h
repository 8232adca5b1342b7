#pragma once

#include "net/packet_handler.h"

namespace pq {

// A reactor appears on the map (279).
class SpawnReactorHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
