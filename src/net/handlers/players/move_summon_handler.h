#pragma once

#include "net/packet_handler.h"

namespace pq {

// The server moves a summon (177).
class MoveSummonHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
