#pragma once

#include <cstdint>

#include "app/core/point.h"

namespace pq {

// A mob touching the player or hitting it with one of its attacks.
struct MobAttack {
    int32_t kind = 0;
    int32_t watk = 0;
    int32_t matk = 0;
    int32_t mobid = 0;
    int32_t oid = 0;
    Point<int16_t> origin;
    bool valid = false;
    bool magic = false;
    uint8_t index = 255;  // 255: plain body contact
};

// What a touch did to the player, for the damage packet.
struct MobAttackResult {
    int32_t damage = 0;
    int32_t mobid = 0;
    int32_t oid = 0;
    bool direction = false;  // the player stands at or right of the mob
};

}  // namespace pq
