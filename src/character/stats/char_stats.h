#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/rectangle.h"
#include "character/stats/basic_stat.h"
#include "net/handlers/login/char_stats_record.h"
#include "character/stats/equip_stat.h"
#include "character/stats/job.h"

namespace pq {

// The statistics of the player's own character: what the server sends, the
// totals of the equipment statistics after equipment, passive skills, buffs
// and percentage bonuses, and the values derived from them. The player's stat
// rebuild runs set_weapon_type, init_totals, the additions, then close_totals.
class CharStats {
public:
    static constexpr std::size_t CUSTOM_STAT_COUNT = 6;
    using CustomValues = std::array<int32_t, CUSTOM_STAT_COUNT>;

    CharStats();
    explicit CharStats(const CharStatsRecord& record);

    // Server values.
    int32_t get_stat(BasicStat stat) const { return basic_stats_[index(stat)]; }
    int64_t get_exp() const { return exp_; }
    int32_t get_mapid() const { return mapid_; }
    uint8_t get_portal() const { return portal_; }
    const std::string& get_name() const { return name_; }
    const std::vector<int64_t>& get_pet_ids() const { return pet_ids_; }
    const Job& get_job() const { return job_; }
    const std::string& get_job_name() const { return job_.get_name(); }
    uint8_t get_gender() const { return gender_; }
    // The overall and job rank of the character record with its movement
    // ('+', '-', '=', or 0 when the record carried no ranking); nothing
    // changes them afterwards.
    struct Rank {
        int32_t rank = 0;
        char movement = 0;
    };
    Rank get_rank() const { return rank_; }
    Rank get_job_rank() const { return job_rank_; }

    // Stores the value only: no rebuild, and the job stays as it is.
    void set_stat(BasicStat stat, int32_t value) { basic_stats_[index(stat)] = value; }
    void change_job(uint16_t id);
    void set_exp(int64_t exp) { exp_ = exp; }
    void set_mapid(int32_t id) { mapid_ = id; }
    void set_portal(uint8_t portal) { portal_ = portal; }
    void set_custom_stats(int32_t stat_points, const CustomValues& points, const CustomValues& gain,
                          const CustomValues& value, int32_t limit);
    void set_pvp_record(int32_t kills, int32_t deaths);

    // Totals and derived values.
    int32_t get_total(EquipStat stat) const { return totals_[index(stat)]; }
    int32_t get_buff_value(EquipStat stat) const { return buff_deltas_[index(stat)]; }
    float get_percentage(EquipStat stat) const { return percentages_[index(stat)]; }
    int32_t get_max_damage() const { return max_damage_; }
    int32_t get_min_damage() const { return min_damage_; }
    int32_t get_weapon_type() const { return weapon_type_; }
    float get_mastery() const { return mastery_; }
    float get_crit_chance() const { return crit_chance_; }
    float get_crit_damage() const { return crit_damage_; }
    float get_damage_bonus() const { return damage_bonus_; }
    float get_attack_modifier() const { return attack_modifier_; }
    float get_stance_chance() const { return stance_chance_; }
    float get_damage_reduction() const { return damage_reduction_; }
    uint8_t get_attack_speed() const { return attack_speed_; }
    // The reach of the regular attack, in front of the character.
    Rectangle<int16_t> get_range() const;
    bool has_attack_buff() const;
    float get_weapon_multiplier() const;
    // Two values the stats window shows; nothing sets them.
    float get_display_extra_1() const { return display_extra_1_; }
    float get_display_extra_2() const { return display_extra_2_; }
    // Percentages by which the stats window scales the damage range; always 0.
    int32_t get_max_damage_percent() const { return 0; }
    int32_t get_min_damage_percent() const { return 0; }

    // Custom statistics and the PvP record (stats window).
    int32_t get_stat_points() const { return stat_points_; }
    const CustomValues& get_custom_points() const { return custom_points_; }
    const CustomValues& get_custom_gain() const { return custom_gain_; }
    const CustomValues& get_custom_value() const { return custom_value_; }
    int32_t get_custom_limit() const { return custom_limit_; }
    bool has_custom_stats() const { return has_custom_stats_; }
    int32_t get_pvp_kills() const { return pvp_kills_; }
    int32_t get_pvp_deaths() const { return pvp_deaths_; }

    // The rebuild, in call order.
    void set_weapon_type(int32_t type) { weapon_type_ = type; }
    void init_totals();
    void add_value(EquipStat stat, int32_t value);
    void set_mastery(float mastery) { mastery_ = mastery + 0.5f; }
    void set_damage_bonus(float bonus) { damage_bonus_ = bonus; }
    void set_damage_reduction(float reduction) { damage_reduction_ = reduction; }
    void add_buff(EquipStat stat, int32_t value);
    void add_percent(EquipStat stat, float percent);
    void set_attack_speed(uint8_t speed) { attack_speed_ = speed; }
    void set_stance_chance(float chance) { stance_chance_ = chance; }
    void close_totals();

    // Stores a total through its cap (Speed through speed_cap()).
    void set_total(EquipStat stat, int32_t value);
    // A hit on the player scaled by the defence of its kind (0 weapon, 1
    // magic) and the balance spread; 0 for no damage, else at least 1.
    int32_t scale_damage_taken(int32_t damage, uint8_t kind) const;
    // max(value, 0) x (100 + max(percent, 0)) / 100.
    static int64_t apply_percent_bonus(int32_t value, int32_t percent);

private:
    static std::size_t index(BasicStat stat) { return static_cast<std::size_t>(stat); }
    static std::size_t index(EquipStat stat) { return static_cast<std::size_t>(stat); }

    std::string name_;
    std::vector<int64_t> pet_ids_;
    Job job_;
    int64_t exp_ = 0;
    int32_t mapid_ = 0;
    uint8_t portal_ = 0;
    std::array<int32_t, BASIC_STAT_COUNT> basic_stats_{};
    std::array<int32_t, EQUIP_STAT_COUNT> totals_{};
    std::array<int32_t, EQUIP_STAT_COUNT> buff_deltas_{};
    std::array<float, EQUIP_STAT_COUNT> percentages_{};
    int32_t max_damage_ = 0;
    int32_t min_damage_ = 0;
    uint8_t attack_speed_ = 0;
    int16_t attack_range_ = 0;
    int32_t weapon_type_ = 0;
    float mastery_ = 0;
    float crit_chance_ = 0;
    float crit_damage_ = 0;
    float damage_bonus_ = 0;
    float display_extra_1_ = 0;
    float attack_modifier_ = 0;
    float stance_chance_ = 0;
    float display_extra_2_ = 0;
    float damage_reduction_ = 0;
    uint8_t gender_ = 0;
    Rank rank_;
    Rank job_rank_;
    int32_t stat_points_ = 0;
    CustomValues custom_points_{};
    CustomValues custom_gain_ = {1, 1, 2, 2, 1, 4};
    CustomValues custom_value_ = {0, 0, 0, 0, 5, 150};
    int32_t custom_limit_ = 90;
    bool has_custom_stats_ = false;
    int32_t pvp_kills_ = 0;
    int32_t pvp_deaths_ = 0;
};

// The spread of damage taken, in percent either way: the integer node
// hitSpread of Etc.nx QuillBalance.img when it exists, else 10. Read at the
// first call and kept.
int32_t hit_spread();
// Forgets the kept spread so the next hit_spread() reads the archive again (tests).
void reset_hit_spread();

}  // namespace pq
