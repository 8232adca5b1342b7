#pragma once

#include "net/packet_handler.h"

namespace pq {

// A pet of the player or of another character moved (170).
class MovePetHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
