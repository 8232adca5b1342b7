#pragma once

#include "net/packet_handler.h"

namespace pq {

// An NPC leaves the map (258).
class RemoveNpcHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
