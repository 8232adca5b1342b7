#pragma once

#include "render/color.h"

#include <cstdint>

namespace pq {

// The colour of a level by its distance from the player's level (gap = the
// other level minus the player's): grey at -5 and below, orange from 3 to 5,
// red from 6, white otherwise; opacity alpha. Name tags and mob level labels
// share it.
Color level_gap_color(int16_t gap, float alpha);

}  // namespace pq
