/*
 * Turns a debuff's percent into a multiplier and merges repeated grants into an end time and
 * factor that the caller owns.
 */
#include "character/player/debuff.h"

#include <algorithm>

namespace pq {

float debuff_factor(int32_t value, int32_t max_percent) {
    const int32_t percent = value >= 1 && value <= max_percent ? value : DEBUFF_DEFAULT_PERCENT;
    return static_cast<float>(100 - percent) / 100.0f;
}

void extend_debuff(int32_t value, int32_t duration_ms, int32_t max_percent, int64_t now_ns, int64_t& end_ns,
                   float& factor) {
    if (duration_ms <= 0) {
        return;
    }
    const float new_factor = debuff_factor(value, max_percent);
    // Must be read before end_ns moves, or a debuff that has run out would look as if it were
    // still running.
    const bool expired = now_ns >= end_ns;
    end_ns = std::max(end_ns, now_ns + static_cast<int64_t>(duration_ms) * 1'000'000);
    if (expired || new_factor < factor) {
        factor = new_factor;
    }
}

}  // namespace pq
