#pragma once

#include "net/packet_handler.h"

namespace pq {

// An NPC changes its pose (260).
class NpcActionHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
