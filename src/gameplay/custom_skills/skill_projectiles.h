#pragma once

#include "app/core/point.h"
#include "render/animation.h"

#include <cstdint>

namespace pq {

// An arrow or a lance flying toward a character or a monster; the end
// follows the target while it can be found.
struct SkillProjectile {
    int32_t skill = 0;
    Point<int16_t> start;
    bool target_is_char = false;
    int32_t target_id = 0;
    Point<int16_t> target;
    int32_t step = 0;
    int32_t total = 1;
    Animation art;
};

// A grenade lobbed in an arc onto a fixed point.
struct SkillGrenade {
    int32_t skill = 0;
    Point<int16_t> start;
    Point<int16_t> target;
    int32_t step = 0;
    int32_t total = 1;
    double arc_height = 0.0;
    Animation art;
};

// One shard of a burst, flying on a bent path back to its caster.
struct SkillShard {
    int32_t skill = 0;
    int32_t caster = 0;
    Point<int16_t> start;
    Point<int16_t> end;
    int32_t step = 0;
    int32_t total = 1;
    int32_t delay_ticks = 0;
    float bend = 0.0f;
    Animation art;
};

// Where a flight toward a character or monster ends now.
struct TargetPoint {
    Point<int16_t> point;
    bool found = false;
};

}  // namespace pq
