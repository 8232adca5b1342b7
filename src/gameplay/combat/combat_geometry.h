#pragma once

// Small measures shared by the combat files.

#include "app/core/point.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pq {

// A wide value held in 16 bits: clamped, never wrapped.
inline int16_t combat_clamp16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

inline double combat_distance(Point<int16_t> a, Point<int16_t> b) {
    return std::hypot(static_cast<double>(b.x() - a.x()), static_cast<double>(b.y() - a.y()));
}

// The distance that orders targets: truncated and compared as an unsigned
// 16-bit value.
inline uint16_t combat_target_distance(Point<int16_t> a, Point<int16_t> b) {
    return static_cast<uint16_t>(static_cast<int64_t>(combat_distance(a, b)));
}

// A point on a map, raised (negative) or lowered by dy.
inline Point<int16_t> combat_offset(Point<int16_t> p, int32_t dx, int32_t dy) {
    return {combat_clamp16(int64_t{p.x()} + dx), combat_clamp16(int64_t{p.y()} + dy)};
}

}  // namespace pq
