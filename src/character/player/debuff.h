#pragma once

#include <cstdint>

namespace pq {

// The strongest percent the server may send for each debuff; anything
// outside 1 to this limit counts as DEBUFF_DEFAULT_PERCENT.
inline constexpr int32_t WEAKEN_MAX_PERCENT = 79;
inline constexpr int32_t SLOW_MAX_PERCENT = 100;
inline constexpr int32_t DEBUFF_DEFAULT_PERCENT = 30;

// The multiplier a debuff of that strength leaves: (100 - percent) / 100.
float debuff_factor(int32_t value, int32_t max_percent);

// Applies a new grant of a debuff to its running end time (steady clock,
// nanoseconds) and factor. A grant without a duration changes nothing. The
// end only moves later; the factor is replaced when the old debuff has run
// out or the new one is stronger, so a weaker grant never softens a running
// one.
void extend_debuff(int32_t value, int32_t duration_ms, int32_t max_percent, int64_t now_ns, int64_t& end_ns,
                   float& factor);

}  // namespace pq
