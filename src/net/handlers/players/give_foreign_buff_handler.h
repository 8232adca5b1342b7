#pragma once

#include "net/packet_handler.h"

namespace pq {

// Buffs that show on another character: mount, invisibility, orbs, stun and freeze (199).
class GiveForeignBuffHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
