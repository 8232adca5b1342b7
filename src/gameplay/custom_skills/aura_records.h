#pragma once

#include "gameplay/custom_skills/frame_strip.h"

#include <cstdint>

namespace pq {

// The marks a custom skill put on one monster or character, in steps left.
// A snow counter of 0 or more counts the steps since a snow burst began;
// -1 means none runs.
struct StatusMarks {
    int32_t chill = 0;
    int32_t stun = 0;
    int32_t freeze = 0;
    int32_t lance = 0;
    int32_t snow = -1;

    // Nothing left to show: every mark over and no burst running.
    bool is_spent() const { return chill <= 0 && stun <= 0 && freeze <= 0 && lance <= 0 && snow < 0; }
};

// One aura around a character.
struct AuraEntry {
    int32_t skill_id = 0;
    int32_t ticks_left = 0;
};

// The crystals that circle one character.
struct CrystalSet {
    int32_t skill_id = 0;
    int32_t count = 0;
    int32_t threshold = 0;
    int32_t ticks_left = 0;
};

// A skill's aura art: "aura" behind the character, "auraFront" in front.
struct AuraArt {
    FrameStrip back;
    FrameStrip front;
};

}  // namespace pq
