#pragma once

#include <cstdint>

namespace pq {

// A monster of a monster battle takes at most this weapon and magic defence
// into the rolls against it.
inline constexpr uint16_t BATTLE_MAX_DEFENCE = 20;

// Outside the custom-class mode a defence d is taken off each hit's range:
// DEFENCE_OFF_LOW_END x d off its low end, DEFENCE_OFF_HIGH_END x d off its
// high end. In the custom-class mode a hit keeps 100 / (d + 100) of itself.
inline constexpr double DEFENCE_OFF_LOW_END = 0.6;
inline constexpr double DEFENCE_OFF_HIGH_END = 0.5;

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
