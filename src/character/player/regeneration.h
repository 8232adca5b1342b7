#pragma once

#include <cstdint>

namespace pq {

// What one regeneration request asks the server to restore.
struct RegenAmounts {
    int16_t hp = 0;  // 0 to 100
    int16_t mp = 0;  // 0 to 999
};

// Steps counted between two regeneration requests, and the pause after a loss of HP.
inline constexpr int32_t REGEN_PERIOD_STEPS = 300;
inline constexpr int32_t REGEN_PAUSE_STEPS = 90;

// The amounts of one request. Computed in 32 bits: a missing HP of 32768 or
// more must not wrap negative and silence the request.
RegenAmounts regen_amounts(int32_t hp, int32_t max_hp, int32_t mp, int32_t max_mp, int32_t level, int32_t int_total,
                           int32_t mp_skill_level, bool on_chair);

}  // namespace pq
