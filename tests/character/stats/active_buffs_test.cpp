/*
 * Applies single buffs to a character's stats and checks what changes. Flat buffs alter a total
 * and its recorded delta at once, percentage buffs wait until the totals are closed, and booster
 * and stance replace their previous value. ActiveBuffs is const throughout, so the results gather
 * in the CharStats passed to apply_buff.
 */
#include <gtest/gtest.h>

#include "balance_archives.h"
#include "character/stats/active_buffs.h"

namespace pq {
namespace {

CharStats stats_with(int32_t str, int32_t maxhp) {
    CharStatsRecord record;
    record.stats[static_cast<std::size_t>(BasicStat::JOB)] = 100;
    record.stats[static_cast<std::size_t>(BasicStat::STR)] = str;
    record.stats[static_cast<std::size_t>(BasicStat::MAXHP)] = maxhp;
    CharStats stats(record);
    stats.init_totals();
    return stats;
}

using ActiveBuffsTest = test::BalanceArchives;

TEST_F(ActiveBuffsTest, FlatBuffsAddToTotalAndDelta) {
    const ActiveBuffs buffs;
    struct Case { int32_t id; EquipStat stat; int16_t value; int32_t total; int32_t delta; bool attack_buff; };
    const Case cases[] = {
        {22, EquipStat::ATTACK, 20, 120, 20, true},
        {22, EquipStat::ATTACK, -30, 70, -30, false},
        {24, EquipStat::MAGIC, 15, 115, 15, true},
        {23, EquipStat::DEFENSE, 40, 140, 40, false},
        {25, EquipStat::MAGIC_DEFENSE, 5, 105, 5, false},
        {30, EquipStat::SPEED, 30, 130, 30, false},
        {30, EquipStat::SPEED, 60, 140, 60, false},  // capped at once, the delta is not
        {31, EquipStat::JUMP, 10, 110, 10, false},
    };
    for (const auto& c : cases) {
        CharStats stats = stats_with(50, 1000);
        // Speed and jump already start at 100 after the reset, while the other totals used here
        // start at 0. Adding 100 to those gives each row the same base: attack 100 - 30 = 70.
        if (c.stat != EquipStat::SPEED && c.stat != EquipStat::JUMP) stats.add_value(c.stat, 100);
        buffs.apply_buff(stats, buff_stat(c.id), c.value);
        EXPECT_EQ(stats.get_total(c.stat), c.total) << c.id << " " << c.value;
        EXPECT_EQ(stats.get_buff_value(c.stat), c.delta) << c.id << " " << c.value;
        EXPECT_EQ(stats.has_attack_buff(), c.attack_buff) << c.id << " " << c.value;
    }
}

TEST_F(ActiveBuffsTest, PercentageBuffsApplyWhenTotalsClose) {
    const ActiveBuffs buffs;
    CharStats stats = stats_with(50, 1000);
    buffs.apply_buff(stats, buff_stat(36), 60);
    buffs.apply_buff(stats, buff_stat(37), 10);
    buffs.apply_buff(stats, buff_stat(3), 10);
    // The percentages are stored until close_totals: 60 % on 1000 HP then gives 1600, and 10 % on
    // 50 STR gives 55. The buff value stays 0, because it records flat additions.
    EXPECT_EQ(stats.get_total(EquipStat::MAXHP), 1000);  // not before the close
    stats.close_totals();
    EXPECT_EQ(stats.get_total(EquipStat::MAXHP), 1600);
    EXPECT_EQ(stats.get_total(EquipStat::STR), 55);
    EXPECT_EQ(stats.get_buff_value(EquipStat::MAXHP), 0);
}

TEST_F(ActiveBuffsTest, BoosterAndStanceOverwrite) {
    const ActiveBuffs buffs;
    CharStats stats = stats_with(50, 1000);
    // 300 is 256 + 44, so 44 remains. The next buff sets 2 rather than adding to it, and stance
    // likewise ends at 25 % instead of 105 %.
    buffs.apply_buff(stats, buff_stat(34), 300);
    EXPECT_EQ(stats.get_attack_speed(), 44);  // the low byte
    buffs.apply_buff(stats, buff_stat(34), 2);
    EXPECT_EQ(stats.get_attack_speed(), 2);
    buffs.apply_buff(stats, buff_stat(4), 80);
    buffs.apply_buff(stats, buff_stat(4), 25);
    EXPECT_FLOAT_EQ(stats.get_stance_chance(), 0.25f);
}

TEST_F(ActiveBuffsTest, IdsWithoutEffectChangeNothing) {
    const ActiveBuffs buffs;
    CharStats stats = stats_with(50, 1000);
    for (int32_t id : {0, 5, 21, 33, 69, 70, -1}) {
        buffs.apply_buff(stats, buff_stat(id), 500);
    }
    stats.close_totals();
    // The reference goes through the same reset and close, so a difference in any total can only
    // come from the buffs.
    const CharStats untouched = [] {
        CharStats s = stats_with(50, 1000);
        s.close_totals();
        return s;
    }();
    for (std::size_t id = 0; id < EQUIP_STAT_COUNT; ++id) {
        EXPECT_EQ(stats.get_total(static_cast<EquipStat>(id)), untouched.get_total(static_cast<EquipStat>(id))) << id;
    }
    // Attack speed and stance are not among the totals compared above and need their own checks.
    EXPECT_EQ(stats.get_attack_speed(), 0);
    EXPECT_FLOAT_EQ(stats.get_stance_chance(), 0.0f);
}

}  // namespace
}  // namespace pq
