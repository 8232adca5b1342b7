#pragma once

#include <cstdint>

namespace pq {

// What a mob takes of a rolled damage for its level: 100 - p percent with
// p = max(level, 0) / 5 + 10 for a boss (at most 30) or + 15 otherwise (at
// most 45), truncated and at least 1; damage <= 0 is returned unchanged.
int32_t reduce_by_level(int32_t damage, bool boss, int16_t level);

// The figures one damage roll draws from: the range of a line before the
// critical factor, the hit and critical chances, and the level reduction.
struct DamageRoll {
    double lo = 0.0;
    double hi = 0.0;
    float hit = 0.0f;
    float critical = 0.0f;
    float critical_factor = 1.5f;
    // Lines go through reduce_by_level(reduce_boss, reduce_level).
    bool reduce = false;
    bool reduce_boss = false;
    int16_t reduce_level = 0;
};

}  // namespace pq
