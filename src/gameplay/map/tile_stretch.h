#pragma once

#include <cstdint>

namespace pq {

// A picture repeated across the view never costs more copies than pictures of
// this many pixels would: a hostile 1x1 picture would otherwise ask for a
// quad per screen pixel.
inline constexpr int32_t MIN_TILE_STEP = 16;

// How many times a repeat of that many pixels is stretched so that it steps
// at least MIN_TILE_STEP: 1 for a large enough (or empty) one. Stretching by
// a whole number keeps the repeating pattern, only larger.
constexpr int16_t tile_stretch(int32_t step) {
    if (step <= 0 || step >= MIN_TILE_STEP) {
        return 1;
    }
    return static_cast<int16_t>((MIN_TILE_STEP + step - 1) / step);
}

}  // namespace pq
