#pragma once

#include "app/core/point.h"
#include "render/animation.h"

#include <cstdint>

namespace pq {

// The records of the support zones; all times in 8-ms ticks.

// A ring around a caster: fixed where the caster stood, or following it.
struct SupportRing {
    int32_t caster = 0;
    int32_t skill = 0;
    Point<int16_t> position;
    int16_t radius_x = 0;
    int16_t radius_y = 0;
    int32_t elapsed = 0;
    int32_t lifetime = 0;
    bool follows = false;
    Animation animation;
};

// A character marked as the monsters' lure.
struct SupportMark {
    int32_t skill = 0;
    int32_t ticks_left = 0;
};

// One of the waves sent out to both sides when a character is newly marked.
struct SupportWave {
    Point<int16_t> origin;
    int16_t direction = 1;  // -1 toward the left, +1 toward the right
    int32_t age = 0;
    int32_t delay = 0;
    Animation animation;
};

// A chain thrown from one character to another, or pulled back.
struct SupportLink {
    int32_t from = 0;
    int32_t to = 0;
    int32_t skill = 0;
    int32_t count = 0;
    int32_t travel = 0;
    int32_t hold = 0;
    bool returning = false;
};

// A pillar standing where a character was.
struct SupportPillar {
    Point<int16_t> position;
    int32_t ticks_left = 0;
    Animation animation;
};

}  // namespace pq
