#pragma once

#include "app/core/point.h"
#include "render/animation.h"

#include <cstdint>

namespace pq {

// A sword planted at a centre that keeps its character within a square of
// the radius, with an optional bubble shield.
struct SkillAnchor {
    int32_t character = 0;
    int32_t skill = 0;
    Point<int16_t> centre;
    int16_t radius = 0;
    int32_t ticks_left = 0;
    int32_t bubble = 0;
    int32_t bubble_max = 0;
    Animation sword;
    Animation bubble_art;
};

// A chain from a character to a monster or another character; the owner is
// pulled back when it strays beyond the length.
struct SkillTether {
    int32_t owner = 0;
    int32_t skill = 0;
    bool target_is_char = false;
    int32_t target_id = 0;
    int16_t length = 0;
    int16_t pull_speed_max = 0;
    int16_t anchored_percent = 0;
    int32_t ticks_left = 0;
    Point<int16_t> target;
    bool target_found = false;
};

// A scorch mark left on the floor by a dragged anchor.
struct DragTrail {
    static constexpr int32_t LIFE = 312;

    int32_t key = 0;
    int16_t left = 0;
    int16_t right = 0;
    int16_t y = 0;
    int32_t life = LIFE;
    int32_t age = 0;
};

}  // namespace pq
