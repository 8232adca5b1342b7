/*
 * Picks a colour for a level gap by testing fixed thresholds in order.
 */
#include "character/level_gap_color.h"

namespace pq {

Color level_gap_color(int16_t gap, float alpha) {
    if (gap <= -5) {
        return {182.0f / 255.0f, 182.0f / 255.0f, 190.0f / 255.0f, alpha};
    }
    // Tested before the limit of 3, which these gaps would pass as well.
    if (gap >= 6) {
        return {1.0f, 120.0f / 255.0f, 120.0f / 255.0f, alpha};
    }
    if (gap >= 3) {
        return {1.0f, 170.0f / 255.0f, 70.0f / 255.0f, alpha};
    }
    return {1.0f, 1.0f, 1.0f, alpha};
}

}  // namespace pq
