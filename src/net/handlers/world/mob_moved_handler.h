#pragma once

#include "app/core/point.h"
#include "character/player/movement.h"
#include "net/packet_handler.h"

#include <cstdint>
#include <vector>

namespace pq {

// A relayed monster move: the path from the start point, then the attack
// that the action names, aimed at (dy << 8) | dx.
struct MobMove {
    int32_t oid = 0;
    uint8_t action = 0;
    int16_t aim = 0;
    Point<int16_t> start;
    std::vector<Movement> movements;
};

MobMove read_mob_move(PacketReader& reader);

// A monster that another client controls moved, and maybe attacks (239).
class MobMovedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
