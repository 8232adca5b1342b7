#pragma once

#include "app/core/point.h"
#include "render/animation.h"
#include "render/text.h"

#include <cstdint>

namespace pq {

// A door of a custom skill: one end while it waits for the second, or two
// linked ends that its owner and the owner's party may enter.
struct SkillDoor {
    enum Kind : int8_t { WAITING = 1, LINKED = 2 };

    int32_t owner = 0;
    int32_t skill = 0;
    int32_t party = 0;  // members of this party may enter when above 0
    int8_t kind = WAITING;
    Point<int16_t> first_end;
    Point<int16_t> second_end;
    int32_t ticks_left = 0;
    Animation door_art;
    Animation wait_art;
};

// The mana a character drained, rising over it.
struct SiphonText {
    static constexpr int32_t TICKS = 112;
    static constexpr int32_t RISE = 30;

    Text text;
    Point<int16_t> position;
    int32_t ticks_left = TICKS;

    // Pixels risen so far: 30 over the text's 112 ticks.
    int32_t rise() const { return (TICKS - ticks_left) * RISE / TICKS; }
};

}  // namespace pq
