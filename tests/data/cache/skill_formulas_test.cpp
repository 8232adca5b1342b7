/*
 * Checks the free functions that compute combo bonuses, gold damage and skill values for levels
 * above the archive. These tests call the functions with plain values and need no archive or
 * fixture. The last one covers fill_level_template, which changes the numbers inside a level text
 * by the same growth rules that extrapolate_skill_value applies to single values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/cache/skill_formulas.h"

namespace pq {
namespace {

TEST(SkillFormulasTest, ComboBonusPercent) {
    struct Case { int32_t skill; int32_t level; int32_t expected; };
    // The first skill gains 4 per level up to 30, 100 + 4 * 30 = 220, and then 1 per level, so 31
    // gives 221. The second gains 1 per level throughout. Levels below 1 count as 1.
    const Case cases[] = {
        {1111002, 0, 104}, {1111002, -7, 104}, {1111002, 1, 104}, {1111002, 30, 220},
        {1111002, 31, 221}, {11111001, 10, 110}, {11111001, 0, 101}, {11111001, 40, 140},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(combo_bonus_percent(c.skill, c.level), c.expected) << c.skill << " lv " << c.level;
    }
}

TEST(SkillFormulasTest, GoldDamage) {
    struct Case { int32_t amount; int32_t factor; int64_t expected; };
    const Case cases[] = {
        {0, 1000, 1}, {-5, 1000, 1}, {1000, 0, 1},
        {10, 1000, 1000},        // (10 / 10)^e = 1
        {50000, 1000, 5000},     // 5000^e = 5
        {50000, 2000, 10000},
        {10, 1, 1},              // 1000 * 0.001 = 1
        {INT32_MAX, INT32_MAX, 2000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gold_damage(c.amount, c.factor), c.expected) << c.amount << " x " << c.factor;
    }
}

TEST(SkillFormulasTest, GoldDamageFactor) {
    EXPECT_EQ(gold_damage_factor(0), 0);
    EXPECT_EQ(gold_damage_factor(-1), 0);
    EXPECT_EQ(gold_damage_factor(1), 1000);
    EXPECT_EQ(gold_damage_factor(30), 1000);
    // The factor stays at 1000 up to level 30 and rises by 10 from there.
    EXPECT_EQ(gold_damage_factor(31), 1010);
}

TEST(SkillExtrapolationTest, ValuesAboveTheArchive) {
    // The top level's value is top, below tells whether the level under it has the key too, and
    // extra counts the levels above the archive.
    struct Case { const char* what; int32_t skill; const char* key; int32_t top; bool below; int32_t extra; int32_t expected; };
    const Case cases[] = {
        {"grows by one per level", 1001004, "damage", 200, true, 3, 203},
        {"x grows", 1001004, "x", 5, true, 3, 8},
        {"not in the level below", 1001004, "x", 5, false, 3, 5},
        {"no extra level", 1001004, "x", 5, true, 0, 5},
        {"zero never grows", 1001004, "x", 0, true, 5, 0},
        {"costs never grow", 1001004, "mpCon", 20, true, 5, 20},
        {"hp cost never grows", 1001004, "hpCon", 20, true, 5, 20},
        {"chance stops at 100", 1001004, "prop", 98, true, 5, 100},
        {"chance above 100 capped", 1001004, "prop", 120, true, 1, 100},
        {"chance above 100 capped without growth", 1001004, "prop", 120, false, 1, 100},
        {"fixed key", 1001004, "mobCount", 6, true, 9, 6},
        {"negative grows in magnitude", 1001004, "y", -4, true, 3, -7},
        {"special skill x by ten", 4211006, "x", 30, true, 2, 50},
        {"capped skill x", 2311003, "x", 28, true, 5, 30},
        {"fixed skill", 3111002, "x", 10, true, 5, 10},
        {"fixed skill chance capped", 3111002, "prop", 150, true, 5, 100},
        {"fixed skill negative chance", 3111002, "prop", -3, true, 5, 0},
        {"no overflow", 1001004, "x", INT32_MAX, true, 900, INT32_MAX},
        {"no underflow", 1001004, "x", INT32_MIN, true, 900, INT32_MIN},
        {"special skill no overflow", 4211006, "x", INT32_MAX - 5, true, 2, INT32_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extrapolate_skill_value(c.skill, c.key, c.top, c.below, c.extra), c.expected) << c.what;
    }
}

TEST(SkillExtrapolationTest, FilledLevelTemplate) {
    const SkillLevelProperties top = {{"damage", 200}, {"mpCon", 20}, {"mobCount", 3}};
    // A plain copy is enough, because growth only asks whether the level below has the key.
    const SkillLevelProperties below = top;
    struct Case { const char* text; int32_t extra; const char* expected; };
    const Case cases[] = {
        {"Costs 20 MP, deals 200% damage", 2, "Costs 20 MP, deals 202% damage"},
        {"Up to 3 monsters", 4, "Up to 3 monsters"},
        {"Unrelated 77 and 1234567890123", 4, "Unrelated 77 and 1234567890123"},
        {"200200", 1, "200200"},  // one run, value 200200 matches nothing
        {"x200y", 1, "x201y"},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        // A whole run of digits is compared with the top level's values. With one extra level,
        // "x200y" matches damage 200 and becomes "x201y", while 77 matches nothing and stays.
        EXPECT_EQ(fill_level_template(c.text, 1001004, top, below, c.extra), c.expected) << c.text;
    }
    // A property that the level below lacks keeps its number.
    EXPECT_EQ(fill_level_template("deals 200%", 1001004, top, {}, 2), "deals 200%");
    // When one of two matching keys keeps the value, the digits stay.
    const SkillLevelProperties shared = {{"damage", 20}, {"mpCon", 20}};
    // The number 20 could be the damage, which would become 23, or the MP cost, which stays 20.
    // The text does not say which, so it is left alone.
    EXPECT_EQ(fill_level_template("20", 1001004, shared, shared, 3), "20");
}

}  // namespace
}  // namespace pq
