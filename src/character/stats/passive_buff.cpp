/*
 * Carries out the effects of passive skills on a CharStats that is being rebuilt. A caller asks
 * is_applicable first and then runs apply_to with the same level node, which supplies the amounts.
 * Most effects add to a total, so applying one twice counts it twice.
 */
#include "character/stats/passive_buff.h"

#include <cmath>


namespace pq {

int32_t level_int(const NxNode& level, const char* key) { return level[key].to_int32(); }

float level_real(const NxNode& level, const char* key) { return static_cast<float>(level[key].get_real()); }

bool ConditionlessBuff::is_applicable(const CharStats&, const NxNode&) const { return true; }

void AngelBlessingBuff::apply_to(CharStats& stats, const NxNode& level) const {
    stats.add_value(EquipStat::ATTACK, level_int(level, "x"));
    stats.add_value(EquipStat::MAGIC, level_int(level, "y"));
    stats.add_value(EquipStat::ACCURACY, level_int(level, "z"));
    stats.add_value(EquipStat::AVOID, level_int(level, "z"));
}

void AccuracyBuff::apply_to(CharStats& stats, const NxNode& level) const {
    stats.add_value(EquipStat::ACCURACY, level_int(level, "x"));
}

void NimbleBodyBuff::apply_to(CharStats& stats, const NxNode& level) const {
    stats.add_value(EquipStat::ACCURACY, level_int(level, "x"));
    stats.add_value(EquipStat::AVOID, level_int(level, "y"));
}

void ThrustBuff::apply_to(CharStats& stats, const NxNode& level) const {
    stats.add_value(EquipStat::SPEED, level_int(level, "speed"));
}

void AchillesBuff::apply_to(CharStats& stats, const NxNode& level) const {
    // Here x counts thousandths, not percent: 150 becomes 0.15.
    stats.set_damage_reduction(level_real(level, "x") / 1000.0f);
}

bool BerserkBuff::is_applicable(const CharStats& stats, const NxNode& level) const {
    const float share = level_real(level, "x") / 100.0f;
    // The limit is rounded down to whole HP: x = 50 with a MaxHP of 1001 gives 500, and HP 500
    // still qualifies. It uses the MaxHP total as it stands at this call, so later additions to
    // MaxHP do not move the limit.
    const double limit = std::trunc(static_cast<float>(stats.get_total(EquipStat::MAXHP)) * share);
    return stats.get_stat(BasicStat::HP) <= limit;
}

void BerserkBuff::apply_to(CharStats& stats, const NxNode& level) const {
    stats.set_damage_bonus(level_real(level, "damage") / 100.0f);
}

// A level value of 10 makes wanted 60, so 0.6 is compared with the current mastery and 0.1 is
// passed to set_mastery.
void raise_mastery(CharStats& stats, const NxNode& level) {
    // In 64 bits: the archive's value may be any int32.
    const int64_t wanted = int64_t{5} * level_int(level, "mastery") + 10;
    const float mastery = static_cast<float>(wanted) / 100.0f;
    if (mastery > stats.get_mastery()) {
        stats.set_mastery(mastery - 0.5f);
    }
}

}  // namespace pq
