#pragma once

// Floor shapes for the moving skills, as foothold rows of a generated map
// (GeneratedArchives::footholds). The player stands at x 0 on y 0.

#include "map_ground_archive.h"

#include <cstdint>
#include <vector>

namespace pq::test::floors {

// One floor from left to right at height y; its walls lie 25 px inside.
inline std::vector<FootholdRow> flat(int16_t left = -2000, int16_t right = 2000, int16_t y = 0) {
    return {{"1", left, y, right, y}};
}

// The floor at y 0 up to x, then rise pixels higher.
inline std::vector<FootholdRow> rising(int16_t x, int16_t rise) {
    return {{"1", -2000, 0, x, 0, 0, 2}, {"2", x, static_cast<int16_t>(-rise), 2000, static_cast<int16_t>(-rise), 1}};
}

// The floor at y 0 with nothing between from and to.
inline std::vector<FootholdRow> gap(int16_t from, int16_t to) {
    return {{"1", -2000, 0, from, 0}, {"2", to, 0, 2000, 0}};
}

// The floor at y 0 with a platform from left to right height pixels up.
inline std::vector<FootholdRow> platform_above(int16_t height, int16_t left = -100, int16_t right = 100) {
    return {{"1", -2000, 0, 2000, 0}, {"2", left, static_cast<int16_t>(-height), right, static_cast<int16_t>(-height)}};
}

// The player's platform from -100 to 100 at y 0 over a floor drop pixels
// lower.
inline std::vector<FootholdRow> floor_below(int16_t drop) {
    return {{"1", -100, 0, 100, 0}, {"2", -2000, drop, 2000, drop}};
}

}  // namespace pq::test::floors
