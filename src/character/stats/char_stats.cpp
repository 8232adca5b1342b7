/*
 * Rebuilds the player's totals and derives the damage range from them. init_totals copies the base
 * values and resets the gathered bonuses; flat additions then pass the cap at once, while
 * percentages only add up in percentages_. close_totals applies those sums and computes the
 * damage, so it must run last and once per init_totals: a second run would add accuracy and the
 * percentages again. scale_damage_taken works from the finished defense totals.
 */
#include "character/stats/char_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "character/stats/random_between.h"
#include "character/stats/stat_balance_mode.h"
#include "character/stats/stat_tables.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr int32_t kDefaultHitSpread = 10;

// One cache shared by hit_spread and reset_hit_spread. An empty optional means not read yet, so a
// configured spread of 0 is kept like any other value.
std::optional<int32_t>& kept_hit_spread() {
    static std::optional<int32_t> spread;
    return spread;
}

// A float or wide result stored in 32 bits without overflowing.
int32_t clamp_to_int32(double value) {
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // NaN would pass through clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp(value, kLow, kHigh));
}

}  // namespace

int32_t hit_spread() {
    auto& spread = kept_hit_spread();
    if (!spread) {
        const NxNode node = nx_etc["QuillBalance.img"]["hitSpread"];
        spread = node.exists() ? static_cast<int32_t>(node.get_integer()) : kDefaultHitSpread;
    }
    return *spread;
}

void reset_hit_spread() { kept_hit_spread().reset(); }

CharStats::CharStats() = default;

CharStats::CharStats(const CharStatsRecord& record)
    : name_(record.name),
      pet_ids_(record.pet_ids),
      job_(static_cast<uint16_t>(record.stats[index(BasicStat::JOB)])),
      exp_(record.exp),
      mapid_(record.map_id),
      portal_(record.portal),
      basic_stats_(record.stats),
      gender_(record.female ? 1 : 0),
      rank_{record.rank, record.rank_trend},
      job_rank_{record.rank2, record.rank2_trend} {
    // Gives the totals their base values before any rebuild; the damage range stays 0 until
    // close_totals.
    init_totals();
}

// The job lives both in the basic statistics and in job_, which picks the primary and secondary
// statistic for damage, so the two are updated together.
void CharStats::change_job(uint16_t id) {
    basic_stats_[index(BasicStat::JOB)] = id;
    job_.change_job(id);
}

void CharStats::set_custom_stats(int32_t stat_points, const CustomValues& points, const CustomValues& gain,
                                 const CustomValues& value, int32_t limit) {
    stat_points_ = stat_points;
    custom_points_ = points;
    custom_gain_ = gain;
    custom_value_ = value;
    custom_limit_ = limit;
    has_custom_stats_ = true;
}

void CharStats::set_pvp_record(int32_t kills, int32_t deaths) {
    pvp_kills_ = kills;
    pvp_deaths_ = deaths;
}

Rectangle<int16_t> CharStats::get_range() const {
    return Rectangle<int16_t>(static_cast<int16_t>(-attack_range_), -5, -50, 50);
}

bool CharStats::has_attack_buff() const {
    return get_buff_value(EquipStat::ATTACK) > 0 || get_buff_value(EquipStat::MAGIC) > 0;
}

// An unlisted weapon type gives 0, which takes the primary statistic out of the damage in
// close_totals and leaves the secondary one.
float CharStats::get_weapon_multiplier() const {
    switch (weapon_type_) {
        case 130: return 4.0f;
        case 131:
        case 132:
        case 137:
        case 138: return 4.4f;
        case 133:
        case 146:
        case 147:
        case 149: return 3.6f;
        case 140: return 4.6f;
        case 141:
        case 142:
        case 148: return 4.8f;
        case 143:
        case 144: return 5.0f;
        case 145: return 3.4f;
        default: return 0.0f;
    }
}

void CharStats::init_totals() {
    totals_[index(EquipStat::STR)] = get_stat(BasicStat::STR);
    totals_[index(EquipStat::DEX)] = get_stat(BasicStat::DEX);
    totals_[index(EquipStat::INT)] = get_stat(BasicStat::INT);
    totals_[index(EquipStat::LUK)] = get_stat(BasicStat::LUK);
    totals_[index(EquipStat::MAXHP)] = get_stat(BasicStat::MAXHP);
    totals_[index(EquipStat::MAXMP)] = get_stat(BasicStat::MAXMP);
    // Relies on ATTACK to HANDS being consecutive in EquipStat (6 to 12); a statistic inserted
    // between them would be cleared here too.
    for (auto id = index(EquipStat::ATTACK); id <= index(EquipStat::HANDS); ++id) {
        totals_[id] = 0;
    }
    totals_[index(EquipStat::SPEED)] = 100;
    totals_[index(EquipStat::JUMP)] = 100;
    buff_deltas_.fill(0);
    percentages_.fill(0.0f);
    max_damage_ = 0;
    min_damage_ = 0;
    attack_speed_ = 0;
    attack_range_ = 400;
    // Zero stands for no mastery set: close_totals then uses 0.1, whereas set_mastery stores its
    // argument plus 0.5.
    mastery_ = 0;
    crit_chance_ = 0;
    crit_damage_ = 0.5f;
    damage_bonus_ = 0;
    display_extra_1_ = 0;
    display_extra_2_ = 0;
    attack_modifier_ = 0;
    stance_chance_ = 0;
    damage_reduction_ = 0;
}

void CharStats::set_total(EquipStat stat, int32_t value) { totals_[index(stat)] = cap_equip_stat(stat, value); }

void CharStats::add_value(EquipStat stat, int32_t value) {
    // A double holds the sum of two 32-bit integers exactly, so an overflow is clamped instead of
    // wrapping before the cap applies.
    set_total(stat, clamp_to_int32(static_cast<double>(get_total(stat)) + value));
}

void CharStats::add_buff(EquipStat stat, int32_t value) {
    add_value(stat, value);
    // Records the whole value even if the cap cut the total, so the buff share can exceed what the
    // total gained.
    buff_deltas_[index(stat)] = clamp_to_int32(static_cast<double>(buff_deltas_[index(stat)]) + value);
}

// Percentages add rather than compound: two bonuses of 0.1 make 0.2, and the total changes only in
// close_totals.
void CharStats::add_percent(EquipStat stat, float percent) { percentages_[index(stat)] += percent; }

void CharStats::close_totals() {
    const auto dex = static_cast<float>(get_total(EquipStat::DEX));
    const auto luk = static_cast<float>(get_total(EquipStat::LUK));
    auto& accuracy = totals_[index(EquipStat::ACCURACY)];
    // Uses DEX and LUK before their percentages are applied: DEX 100 and LUK 50 add 80 + 25 = 105.
    accuracy = clamp_to_int32(static_cast<double>(accuracy) + std::trunc(dex * 0.8f + luk * 0.5f));

    const auto level = static_cast<uint16_t>(get_stat(BasicStat::LEVEL));
    if (stat_balance_mode == 1) {
        // The integer division raises the bonus in steps of ten levels: level 57 gives 5 * 2 = 10,
        // so 0.1, and levels below 10 give none.
        const float raise = static_cast<float>((level / 10) * 2) / 100.0f;
        if (raise != 0.0f) {
            for (EquipStat stat : {EquipStat::MAXHP, EquipStat::MAXMP, EquipStat::DEFENSE, EquipStat::MAGIC_DEFENSE}) {
                percentages_[index(stat)] += raise;
            }
        }
    } else if (stat_balance_mode == 2) {
        crit_chance_ += static_cast<float>(level / 10) / 100.0f;
    }

    // Every total goes through set_total, even without a bonus, because the base values and the
    // accuracy above were written directly, past the cap.
    for (std::size_t id = 0; id < EQUIP_STAT_COUNT; ++id) {
        const int32_t total = totals_[id];
        const float bonus = std::trunc(static_cast<float>(total) * percentages_[id]);
        set_total(static_cast<EquipStat>(id), clamp_to_int32(static_cast<double>(total) + bonus));
    }

    const EquipStat primary = job_.get_primary(weapon_type_);
    const EquipStat secondary = job_.get_secondary(weapon_type_);
    // With a primary total of 100, multiplier 4, secondary 20, attack 50 and no bonus or mastery,
    // a is 400 and factor 0.5: the maximum is 420 * 0.5 = 210 and the minimum (36 + 20) * 0.5 =
    // 28.
    const float a = std::trunc(static_cast<float>(get_total(primary)) * get_weapon_multiplier());
    const auto s = static_cast<float>(get_total(secondary));
    const float factor = static_cast<float>(get_total(EquipStat::ATTACK)) / 100.0f + damage_bonus_;
    const float mastery = mastery_ > 0.0f ? mastery_ : 0.1f;
    max_damage_ = clamp_to_int32(std::trunc((a + s) * factor));
    min_damage_ = clamp_to_int32(std::trunc((a * 0.9f * mastery + s) * factor));
}

int32_t CharStats::scale_damage_taken(int32_t damage, uint8_t kind) const {
    if (damage <= 0) {
        return 0;
    }
    // Held one below the largest value because spread + 1 below would otherwise overflow.
    const int32_t spread = std::min(hit_spread(), std::numeric_limits<int32_t>::max() - 1);
    const int32_t defense = std::max(0, get_total(kind == 1 ? EquipStat::MAGIC_DEFENSE : EquipStat::DEFENSE));
    const int32_t roll = spread > 0 ? random_between(-spread, spread + 1) : 0;
    // Damage 200 against defense 100 with a roll of 10 gives 1.1 * 200 * 100 / 200 = 110. Defense
    // is floored at 0 above, so the divisor is at least 100.
    const double scaled = (roll + 100.0) / 100.0 * damage * 100.0 / (static_cast<double>(defense) + 100.0);
    return std::max(1, clamp_to_int32(std::round(scaled)));
}

int64_t CharStats::apply_percent_bonus(int32_t value, int32_t percent) {
    // Widening before the multiplication lets even two maximal arguments fit in 64 bits. The
    // division drops the remainder: 15 with 10 percent is 1650 / 100 = 16.
    return static_cast<int64_t>(std::max(value, 0)) * (100 + static_cast<int64_t>(std::max(percent, 0))) / 100;
}

}  // namespace pq
