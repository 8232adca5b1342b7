#pragma once

#include "app/core/point.h"

namespace pq {

// How a sound at a map position is heard from the listener: full volume
// within 400 pixels, fading linearly to silence at 1200, panned by the
// horizontal distance only (800 pixels to the side is fully left or right).
struct SoundPlacement {
    bool audible = false;
    float volume = 0.0f;
    float pan = 0.0f;
};

SoundPlacement place_sound(Point<int16_t> listener, Point<int16_t> position);

}  // namespace pq
