/*
 * Derives both gains from the level, with INT and the skill adding to MP, triples them on a chair,
 * and limits each to what is missing and to its cap.
 */
#include "character/player/regeneration.h"

#include <algorithm>

namespace pq {
namespace {

constexpr int64_t HP_CAP = 100;
constexpr int64_t MP_CAP = 999;
constexpr int64_t CHAIR_MULTIPLIER = 3;

}  // namespace

RegenAmounts regen_amounts(int32_t hp, int32_t max_hp, int32_t mp, int32_t max_mp, int32_t level, int32_t int_total,
                           int32_t mp_skill_level, bool on_chair) {
    // The level is cut to 16 bits, then widened so the products below are computed in 64 bits.
    const int64_t lv = static_cast<int16_t>(level);
    int64_t hp_gain = std::max<int64_t>(lv / 5 + 2, 1);
    int64_t mp_gain = std::max<int64_t>(lv / 5 + int_total / 10 + 3, 1);
    if (mp_skill_level > 0) {
        mp_gain += lv * mp_skill_level / 10;
    }
    if (on_chair) {
        hp_gain *= CHAIR_MULTIPLIER;
        mp_gain *= CHAIR_MULTIPLIER;
    }
    const int64_t hp_missing = static_cast<int64_t>(max_hp) - hp;
    const int64_t mp_missing = static_cast<int64_t>(max_mp) - mp;
    RegenAmounts amounts;
    // Level 50 on a chair gains (50 / 5 + 2) * 3 = 36 HP, but 20 with 20 missing; HP above the
    // maximum gives 0.
    amounts.hp = static_cast<int16_t>(std::clamp<int64_t>(std::min(hp_missing, hp_gain), 0, HP_CAP));
    amounts.mp = static_cast<int16_t>(std::clamp<int64_t>(std::min(mp_missing, mp_gain), 0, MP_CAP));
    return amounts;
}

}  // namespace pq
