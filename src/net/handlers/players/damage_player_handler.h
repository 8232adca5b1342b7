#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character (the player too) takes a hit (192).
class DamagePlayerHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
