#pragma once

#include <cstdint>

#include "app/core/point.h"
#include "character/look/stance.h"

namespace pq {

// What equipment effects need to know of the character for one draw; the
// character fills it from its position, state and look.
struct EffectDrawContext {
    Point<int16_t> position;
    bool prone = false;         // the look's stance is prone
    bool climbing = false;      // on a ladder or a rope
    bool still = false;         // standing or sitting
    bool facing_right = false;
    Stance stance = Stance::STAND1;
    uint8_t frame = 0;          // the look's current stance frame
};

}  // namespace pq
