#pragma once

#include <cstdint>

#include "app/core/point.h"
#include "app/core/rectangle.h"

namespace pq {

// The figures of one attack: the player prepares them, the move adds its own,
// and the attack resolution turns them into hits.
struct Attack {
    enum Type : int32_t { CLOSE = 0, RANGED = 1, MAGIC = 2 };
    // damagetype FIXED: fixdamage replaces the damage range.
    enum DamageType : int32_t { WEAPON = 0, MAGIC_DAMAGE = 1, FIXED = 2 };

    int32_t type = CLOSE;
    int32_t damagetype = WEAPON;
    double mindamage = 0.0;
    double maxdamage = 0.0;
    float critical = 0.0f;
    float critical_damage = 0.0f;
    float modifier = 0.0f;
    int32_t accuracy = 0;
    int32_t fixdamage = 0;
    int16_t playerlevel = 0;
    uint8_t hitcount = 0;
    uint8_t mobcount = 0;
    uint8_t speed = 0;
    uint8_t stance = 0;
    int32_t skill = 0;
    int32_t bullet = 0;
    Point<int16_t> origin;
    Rectangle<int16_t> range;
    float hrange = 1.0f;  // multiplies the left offset of the range
    bool toleft = false;
};

}  // namespace pq
