/*
 * Checks the character stats from the record they are built from through to the damage figures
 * derived from them. Most tests go through rebuilt, which resets the totals, lets the test add
 * values and percentages, and closes the totals so that caps, balance bonuses and the damage range
 * take effect. Some balance values are read from Etc.nx once and then kept, so a test must mount
 * its node before the first use and reset the value to read another.
 */
#include <gtest/gtest.h>

#include <set>

#include "balance_archives.h"
#include "character/stats/char_stats.h"

namespace pq {
namespace {

// Defaults for a level 30 character of job 100; a test changes just the fields its case depends
// on.
struct Base {
    uint16_t job = 100;
    int32_t level = 30;
    int32_t str = 4, dex = 4, intl = 4, luk = 4;
    int32_t hp = 50, maxhp = 1000, mp = 5, maxmp = 500;
};

CharStatsRecord make_record(const Base& b) {
    CharStatsRecord r;
    r.name = "Hazel";
    r.female = true;
    r.pet_ids = {7, 0, 9};
    r.stats[static_cast<std::size_t>(BasicStat::LEVEL)] = b.level;
    r.stats[static_cast<std::size_t>(BasicStat::JOB)] = b.job;
    r.stats[static_cast<std::size_t>(BasicStat::STR)] = b.str;
    r.stats[static_cast<std::size_t>(BasicStat::DEX)] = b.dex;
    r.stats[static_cast<std::size_t>(BasicStat::INT)] = b.intl;
    r.stats[static_cast<std::size_t>(BasicStat::LUK)] = b.luk;
    r.stats[static_cast<std::size_t>(BasicStat::HP)] = b.hp;
    r.stats[static_cast<std::size_t>(BasicStat::MAXHP)] = b.maxhp;
    r.stats[static_cast<std::size_t>(BasicStat::MP)] = b.mp;
    r.stats[static_cast<std::size_t>(BasicStat::MAXMP)] = b.maxmp;
    r.stats[static_cast<std::size_t>(BasicStat::FAME)] = 12;
    r.exp = 123456789012;
    r.map_id = 100000000;
    r.portal = 3;
    return r;
}

// One stat rebuild with the given additions between the reset and the close.
template <typename Additions>
CharStats rebuilt(const Base& base, int32_t weapon, Additions additions) {
    // The order matters: additions made before init_totals would be lost in the reset, and those
    // made after close_totals would miss the percentages and caps. The weapon type may be set
    // first because the reset keeps it.
    CharStats stats(make_record(base));
    stats.set_weapon_type(weapon);
    stats.init_totals();
    additions(stats);
    stats.close_totals();
    return stats;
}

CharStats rebuilt(const Base& base, int32_t weapon = 0) {
    return rebuilt(base, weapon, [](CharStats&) {});
}

using CharStatsTest = test::BalanceArchives;

TEST_F(CharStatsTest, BuiltFromTheRecord) {
    const CharStats stats(make_record({}));
    EXPECT_EQ(stats.get_name(), "Hazel");
    EXPECT_EQ(stats.get_gender(), 1);
    EXPECT_EQ(stats.get_pet_ids(), (std::vector<int64_t>{7, 0, 9}));
    EXPECT_EQ(stats.get_exp(), 123456789012);
    EXPECT_EQ(stats.get_mapid(), 100000000);
    EXPECT_EQ(stats.get_portal(), 3);
    EXPECT_EQ(stats.get_stat(BasicStat::FAME), 12);
    EXPECT_EQ(stats.get_job().get_id(), 100);
    EXPECT_EQ(stats.get_job().get_level(), 1);
    // The totals start as the reset leaves them.
    EXPECT_EQ(stats.get_total(EquipStat::MAXHP), 1000);
    EXPECT_EQ(stats.get_total(EquipStat::SPEED), 100);
    EXPECT_EQ(stats.get_total(EquipStat::JUMP), 100);
    EXPECT_EQ(stats.get_total(EquipStat::ATTACK), 0);
    EXPECT_FLOAT_EQ(stats.get_crit_damage(), 0.5f);
    const Rectangle<int16_t> range = stats.get_range();
    EXPECT_EQ(range.left(), -400);
    EXPECT_EQ(range.right(), -5);
    EXPECT_EQ(range.top(), -50);
    EXPECT_EQ(range.bottom(), 50);
    EXPECT_EQ(stats.get_custom_gain(), (CharStats::CustomValues{1, 1, 2, 2, 1, 4}));
    EXPECT_EQ(stats.get_custom_value(), (CharStats::CustomValues{0, 0, 0, 0, 5, 150}));
    EXPECT_EQ(stats.get_custom_limit(), 90);
    EXPECT_FALSE(stats.has_custom_stats());

    // A default-constructed object has not been through the reset, so speed is 0 instead of 100,
    // yet the custom limit and gains already have their defaults.
    const CharStats empty;
    EXPECT_EQ(empty.get_name(), "");
    EXPECT_EQ(empty.get_total(EquipStat::SPEED), 0);
    EXPECT_FLOAT_EQ(empty.get_crit_damage(), 0.0f);
    EXPECT_EQ(empty.get_custom_limit(), 90);
    EXPECT_EQ(empty.get_custom_gain()[5], 4);
}

TEST_F(CharStatsTest, SetStatLeavesTheJobChangeJobDoesNot) {
    CharStats stats(make_record({}));
    // set_stat writes the number alone, so the stat and the job object disagree until change_job
    // updates both.
    stats.set_stat(BasicStat::JOB, 900);
    EXPECT_EQ(stats.get_stat(BasicStat::JOB), 900);
    EXPECT_EQ(stats.get_job_name(), "Adventurer");
    EXPECT_EQ(stats.get_job().get_id(), 100);
    stats.change_job(910);
    EXPECT_EQ(stats.get_stat(BasicStat::JOB), 910);
    EXPECT_EQ(stats.get_job_name(), "GM");
}

TEST_F(CharStatsTest, CustomStatsAndPvpRecord) {
    CharStats stats(make_record({}));
    stats.set_custom_stats(3, {1, 2, 3, 4, 5, 6}, {2, 2, 2, 2, 2, 2}, {9, 9, 9, 9, 9, 9}, 75);
    stats.set_pvp_record(4, 2);
    EXPECT_TRUE(stats.has_custom_stats());
    EXPECT_EQ(stats.get_stat_points(), 3);
    EXPECT_EQ(stats.get_custom_points()[3], 4);
    EXPECT_EQ(stats.get_custom_limit(), 75);
    EXPECT_EQ(stats.get_pvp_kills(), 4);
    EXPECT_EQ(stats.get_pvp_deaths(), 2);
    // The rebuild leaves them alone.
    stats.init_totals();
    // The fourth entry of the first list is 4; custom points are not totals, so the reset does not
    // touch them.
    EXPECT_EQ(stats.get_custom_points()[3], 4);
}

TEST_F(CharStatsTest, BalanceModes) {
    struct Case { uint8_t mode; int32_t level; int32_t maxhp; int32_t defense; float crit; };
    // Bonuses count full tens of levels: level 25 has two, so mode 1 gives 4 % (1000 to 1040, 100
    // to 104) and mode 2 gives 0.02 critical chance.
    const Case cases[] = {
        {1, 9, 1000, 100, 0.0f},   // below ten levels: nothing
        {1, 10, 1020, 102, 0.0f},  // +2 %
        {1, 25, 1040, 104, 0.0f},  // +4 %
        {2, 25, 1000, 100, 0.02f}, // +1 % critical per ten levels
        {2, 9, 1000, 100, 0.0f},
        {3, 50, 1000, 100, 0.0f},  // unknown modes do nothing
        {0, 50, 1000, 100, 0.0f},
    };
    for (const auto& c : cases) {
        stat_balance_mode = c.mode;
        Base base;
        base.level = c.level;
        const CharStats stats = rebuilt(base, 0, [](CharStats& s) {
            s.add_value(EquipStat::DEFENSE, 100);
            s.add_value(EquipStat::MAGIC_DEFENSE, 100);
        });
        // The mode is a uint8_t, which a stream would print as a character, hence the conversion
        // to int.
        EXPECT_EQ(stats.get_total(EquipStat::MAXHP), c.maxhp) << int{c.mode} << " " << c.level;
        // The base has 500 max MP against 1000 max HP, so the same percentage keeps MP at half the
        // HP figure.
        EXPECT_EQ(stats.get_total(EquipStat::MAXMP), c.maxhp / 2) << int{c.mode} << " " << c.level;
        EXPECT_EQ(stats.get_total(EquipStat::DEFENSE), c.defense) << int{c.mode} << " " << c.level;
        EXPECT_EQ(stats.get_total(EquipStat::MAGIC_DEFENSE), c.defense) << int{c.mode} << " " << c.level;
        EXPECT_FLOAT_EQ(stats.get_crit_chance(), c.crit) << int{c.mode} << " " << c.level;
    }
}

TEST_F(CharStatsTest, ClosingTotals) {
    struct Case {
        const char* what;
        EquipStat stat;
        int32_t add;
        float percent;
        int32_t expected;
    };
    // Percentages come before caps: speed 100 x 1.5 = 150 is cut to 140. DEX 10 and LUK 3 give 9
    // accuracy, and they join before the percentage: 11 + 9 = 20, and half as much again is 30.
    // HANDS would double but stops at 999999.
    const Case cases[] = {
        {"percentage of a total", EquipStat::ATTACK, 101, 0.25f, 126},
        {"negative total stays", EquipStat::ATTACK, -5, 0.0f, -5},
        {"speed capped", EquipStat::SPEED, 50, 0.0f, 140},
        {"speed capped after percentage", EquipStat::SPEED, 0, 0.5f, 140},
        {"speed below the cap", EquipStat::SPEED, 20, 0.0f, 120},
        {"jump capped", EquipStat::JUMP, 30, 0.0f, 123},
        {"other totals capped high", EquipStat::HANDS, 999999, 1.0f, 999999},
        {"accuracy gets DEX and LUK", EquipStat::ACCURACY, 0, 0.0f, 9},
        {"accuracy percentage after DEX and LUK", EquipStat::ACCURACY, 11, 0.5f, 30},
    };
    for (const auto& c : cases) {
        Base base;
        base.dex = 10;
        base.luk = 3;
        const CharStats stats = rebuilt(base, 0, [&c](CharStats& s) {
            s.add_value(c.stat, c.add);
            s.add_percent(c.stat, c.percent);
        });
        EXPECT_EQ(stats.get_total(c.stat), c.expected) << c.what;
    }
}

TEST_F(CharStatsTest, SpeedCapFromTheBalanceNode) {
    struct Case { int64_t cap; int32_t expected; };
    for (const Case c : {Case{0, 0}, Case{180, 150}, Case{120, 120}}) {
        // The cap is kept after its first read, so without this reset the later rows would still
        // see the first one. A cap of 0 is a real value that brings speed down to 0, and 180
        // leaves 100 + 50 = 150 alone.
        reset_speed_cap();
        mount_balance({{"moveSpeedCapPct", c.cap}});
        const CharStats stats = rebuilt({}, 0, [](CharStats& s) { s.add_value(EquipStat::SPEED, 50); });
        EXPECT_EQ(stats.get_total(EquipStat::SPEED), c.expected) << c.cap;
    }
}

TEST_F(CharStatsTest, DamageRange) {
    struct Case {
        const char* what;
        uint16_t job;
        int32_t weapon;
        int32_t attack;
        float mastery;  // passed to set_mastery; < 0 for none
        float bonus;
        int32_t max;
        int32_t min;
    };
    // STR 100, DEX 40, INT 60, LUK 30.
    const Case cases[] = {
        {"no weapon: warrior uses DEX only", 100, 0, 50, -1, 0, 20, 20},
        {"no weapon: magician uses LUK only", 230, 0, 100, -1, 0, 30, 30},
        {"one-handed sword, mastery 0", 100, 130, 100, -1, 0, 440, 76},
        {"one-handed sword, mastery 0.6", 100, 130, 100, 0.1f, 0, 440, 256},
        {"damage bonus adds to the factor", 100, 130, 100, -1, 1.0f, 880, 152},
        {"bow: DEX first, STR second", 300, 145, 100, -1, 0, 236, 112},
        {"unknown weapon type multiplies by 0", 100, 134, 100, -1, 0, 40, 40},
    };
    for (const auto& c : cases) {
        Base base;
        base.job = c.job;
        base.str = 100;
        base.dex = 40;
        base.intl = 60;
        base.luk = 30;
        const CharStats stats = rebuilt(base, c.weapon, [&c](CharStats& s) {
            s.add_value(EquipStat::ATTACK, c.attack);
            // Rows with -1 skip the call, so they test the mastery that the reset leaves.
            if (c.mastery >= 0) s.set_mastery(c.mastery);
            s.set_damage_bonus(c.bonus);
        });
        EXPECT_EQ(stats.get_max_damage(), c.max) << c.what;
        EXPECT_EQ(stats.get_min_damage(), c.min) << c.what;
    }
}

TEST_F(CharStatsTest, WeaponMultipliers) {
    struct Case { int32_t weapon; float multiplier; };
    const Case cases[] = {
        {130, 4.0f}, {131, 4.4f}, {138, 4.4f}, {133, 3.6f}, {149, 3.6f}, {140, 4.6f},
        {142, 4.8f}, {148, 4.8f}, {143, 5.0f}, {145, 3.4f}, {0, 0.0f},   {170, 0.0f},
    };
    CharStats stats;
    for (const auto& c : cases) {
        // The multiplier follows from the weapon type alone, so one object without a record serves
        // all rows; types without a multiplier of their own give 0.
        stats.set_weapon_type(c.weapon);
        EXPECT_FLOAT_EQ(stats.get_weapon_multiplier(), c.multiplier) << c.weapon;
    }
}

TEST_F(CharStatsTest, DamageTakenWithoutSpread) {
    // A spread of 0 removes the random part, which makes exact results possible. It has to be
    // mounted before the first hit is scaled.
    mount_balance({{"hitSpread", 0}});
    struct Case { int32_t damage; uint8_t kind; int32_t defense; int32_t magic_defense; int32_t expected; };
    // Damage shrinks to damage x 100 / (100 + defence): 1000 against 300 is 250. Kind 0 is reduced
    // by defence and kind 1 by magic defence. A hit above 0 costs at least 1, while 0 or less
    // stays 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0},        {-20, 1, 0, 0, 0},     {1, 0, 10000, 0, 1},  {1000, 0, 0, 0, 1000},
        {1000, 0, 100, 0, 500}, {1000, 1, 100, 0, 1000}, {1000, 1, 0, 300, 250},
        {1000, 0, -50, 0, 1000},  // negative defence counts as none
        {3, 0, 100, 0, 2},        // 1.5 rounds away from zero
    };
    for (const auto& c : cases) {
        const CharStats stats = rebuilt({}, 0, [&c](CharStats& s) {
            s.add_value(EquipStat::DEFENSE, c.defense);
            s.add_value(EquipStat::MAGIC_DEFENSE, c.magic_defense);
        });
        EXPECT_EQ(stats.scale_damage_taken(c.damage, c.kind), c.expected)
            << c.damage << " kind " << int{c.kind} << " def " << c.defense;
    }
}

TEST_F(CharStatsTest, DamageTakenSpreadsTenPercentByDefault) {
    // Without a balance node the default spread applies, and with no defence 1000 may land between
    // 900 and 1100. More than five distinct values in 400 draws shows that the result really
    // varies.
    const CharStats stats = rebuilt({});
    std::set<int32_t> seen;
    for (int i = 0; i < 400; ++i) {
        const int32_t taken = stats.scale_damage_taken(1000, 0);
        ASSERT_GE(taken, 900);
        ASSERT_LE(taken, 1100);
        seen.insert(taken);
    }
    EXPECT_GT(seen.size(), 5u);
}

TEST_F(CharStatsTest, PercentBonusForTheStatsWindow) {
    struct Case { int32_t value; int32_t percent; int64_t expected; };
    // A negative percentage is ignored and a negative value gives 0. The bonus is cut to a whole
    // number, so 33 % of 3 (0.99) adds nothing. Doubling the largest int32_t needs the 64-bit
    // result.
    const Case cases[] = {
        {200, 50, 300}, {200, -50, 200}, {-7, 50, 0}, {3, 33, 3}, {2147483647, 100, 4294967294},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharStats::apply_percent_bonus(c.value, c.percent), c.expected) << c.value << " " << c.percent;
    }
}

}  // namespace
}  // namespace pq
