/*
 * Turns a buff's 16-bit value into changes on CharStats, with whole percents becoming fractions:
 * 10 is passed on as 0.1.
 */
#include "character/stats/active_buff.h"

namespace pq {

void PelkoWarriorBuff::apply_to(CharStats& stats, int16_t value) const {
    const float percent = static_cast<float>(value) / 100.0f;
    for (EquipStat stat : {EquipStat::STR, EquipStat::DEX, EquipStat::INT, EquipStat::LUK}) {
        stats.add_percent(stat, percent);
    }
}

void BoosterBuff::apply_to(CharStats& stats, int16_t value) const {
    // Keeps the low byte only: 6 stays 6, while -2 becomes 254.
    stats.set_attack_speed(static_cast<uint8_t>(value & 0xFF));
}

void StanceBuff::apply_to(CharStats& stats, int16_t value) const {
    stats.set_stance_chance(static_cast<float>(value) / 100.0f);
}

}  // namespace pq
