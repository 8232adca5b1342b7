/*
 * Writes a small skill archive, applies passive skills to freshly built character stats and
 * compares the resulting totals. The fixture mounts the archive before each test, and apply() then
 * replays the rebuild steps in the order the buffs depend on: job and HP record, weapon, totals,
 * equipment MaxHP, skills. A test names a job, a weapon code and a list of skill ids with levels,
 * so a wrong branch, a wrong weapon or a missing level can be told from the totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/string_utils.h"
#include "balance_archives.h"
#include "character/stats/passive_buffs.h"

namespace pq {
namespace {

struct SkillLevel {
    int32_t id;
    int32_t level;
    // Doubles hold every int32 value exactly, so the extreme masteries below reach the archive
    // unrounded.
    std::vector<std::pair<const char*, double>> keys;
};

// Level data of the passive skills; the same for every test (skill records
// and archives are process-wide).
const std::vector<SkillLevel>& skill_levels() {
    static const std::vector<SkillLevel> levels = {
        {1100000, 20, {{"mastery", 10}, {"x", 5}}},
        {3100000, 15, {{"mastery", 15}, {"x", 2}}},
        {3120005, 20, {{"mastery", 20}, {"x", 9}}},
        {1320006, 10, {{"x", 50}, {"damage", 200}}},
        {1120004, 30, {{"x", 300}}},
        {12, 1, {{"x", 3}, {"y", 4}, {"z", 5}}},
        {3000000, 8, {{"x", 11}}},
        {3110000, 5, {{"speed", 12}}},
        {4000000, 3, {{"x", 6}, {"y", 7}}},
        {1000000, 1, {{"x", 99}}},
        // Hostile masteries at the ends of the int32 range.
        {1100000, 29, {{"mastery", -2147483648.0}}},
        {1100000, 30, {{"mastery", 2147483647}}},
    };
    return levels;
}

class PassiveBuffsTest : public test::BalanceArchives {
protected:
    void SetUp() override {
        BalanceArchives::SetUp();
        NxWriter skill;
        for (const auto& entry : skill_levels()) {
            // Skill 1100000 at level 20 lands at 110.img/skill/1100000/level/20; id 12 needs both
            // paddings and lands at 000.img/skill/0000012/level/1.
            auto& node = skill.root()[zero_pad(entry.id / 10000, 3) + ".img"]["skill"][zero_pad(entry.id, 7)]["level"]
                                     [std::to_string(entry.level)];
            for (const auto& [key, value] : entry.keys) {
                // Whole numbers become integer nodes and fractions real ones. All values in the
                // table above are whole, so they are stored as integers.
                if (value == static_cast<int64_t>(value)) {
                    node[key] = static_cast<int64_t>(value);
                } else {
                    node[key] = value;
                }
            }
        }
        mount(skill, "Skill.nx", nx_skill);
    }
    void TearDown() override {
        // Drops the global node before the base class tears down, in the reverse order of SetUp.
        nx_skill = NxNode();
        BalanceArchives::TearDown();
    }

    // A rebuild up to the passive skills: totals reset, the given HP and
    // equipment MaxHP, then each skill in order.
    CharStats apply(uint16_t job, int32_t weapon, const std::vector<std::pair<int32_t, int32_t>>& skills,
                    int32_t hp = 100) const {
        CharStatsRecord record;
        record.stats[static_cast<std::size_t>(BasicStat::JOB)] = job;
        record.stats[static_cast<std::size_t>(BasicStat::HP)] = hp;
        record.stats[static_cast<std::size_t>(BasicStat::MAXHP)] = 900;
        CharStats stats(record);
        stats.set_weapon_type(weapon);
        // Resets the totals, so the equipment MaxHP must be added after it. The maximum is then
        // 900 + 100 = 1000 before a skill looks at the HP share.
        stats.init_totals();
        stats.add_value(EquipStat::MAXHP, 100);
        for (const auto& [id, level] : skills) buffs.apply_buff(stats, id, level);
        return stats;
    }

    PassiveBuffs buffs;
};

TEST_F(PassiveBuffsTest, WeaponMastery) {
    struct Case { const char* what; uint16_t job; int32_t weapon; float mastery; int32_t accuracy; };
    // Level 20 holds mastery 10 and x 5: (10 x 5 + 10) / 100 = 0.6, and x goes to accuracy. When
    // job or weapon does not fit, both parts must stay out.
    const Case cases[] = {
        {"spear or polearm fighter with a two-handed sword", 110, 140, 0.6f, 5},
        {"one-handed sword", 111, 130, 0.6f, 5},
        {"wrong weapon", 110, 131, 0.0f, 0},
        {"no weapon", 110, 0, 0.0f, 0},
        {"another branch", 120, 140, 0.0f, 0},
        {"before the advancement", 100, 140, 0.0f, 0},
    };
    for (const auto& c : cases) {
        const CharStats stats = apply(c.job, c.weapon, {{1100000, 20}});
        EXPECT_FLOAT_EQ(stats.get_mastery(), c.mastery) << c.what;
        EXPECT_EQ(stats.get_total(EquipStat::ACCURACY), c.accuracy) << c.what;
    }
}

TEST_F(PassiveBuffsTest, HigherMasteryWins) {
    // Masteries 15 and 20 give 0.85 and 1.1. Only the mastery is a maximum: the accuracy 2 of the
    // first skill and the attack 9 of the second both count.
    const CharStats in_order = apply(312, 145, {{3100000, 15}, {3120005, 20}});
    EXPECT_FLOAT_EQ(in_order.get_mastery(), 1.1f);
    EXPECT_EQ(in_order.get_total(EquipStat::ACCURACY), 2);
    EXPECT_EQ(in_order.get_total(EquipStat::ATTACK), 9);

    const CharStats only_first = apply(312, 145, {{3100000, 15}});
    EXPECT_FLOAT_EQ(only_first.get_mastery(), 0.85f);

    const CharStats reversed = apply(312, 145, {{3120005, 20}, {3100000, 15}});
    EXPECT_FLOAT_EQ(reversed.get_mastery(), 1.1f);  // the lower one does not replace it
    EXPECT_EQ(reversed.get_total(EquipStat::ACCURACY), 2);
}

TEST_F(PassiveBuffsTest, MasteryAtTheEndsOfTheInt32RangeDoesNotOverflow) {
    // Five times the largest int32 does not fit an int32, so the product has to be formed in a
    // wider or floating type.
    EXPECT_FLOAT_EQ(apply(110, 140, {{1100000, 30}}).get_mastery(), (5.0f * 2147483647.0f + 10.0f) / 100.0f);
    // Far below any mastery: the mastery stays unset.
    EXPECT_FLOAT_EQ(apply(110, 140, {{1100000, 29}}).get_mastery(), 0.0f);
}

TEST_F(PassiveBuffsTest, BerserkBelowTheHpShare) {
    struct Case { int32_t hp; float bonus; };
    // x 50 means half of the 1000 MaxHP: 500 still qualifies, 501 does not. The damage value 200
    // becomes a bonus of 2.0.
    for (const Case c : {Case{500, 2.0f}, Case{501, 0.0f}, Case{1, 2.0f}}) {
        const CharStats stats = apply(132, 143, {{1320006, 10}}, c.hp);
        EXPECT_FLOAT_EQ(stats.get_damage_bonus(), c.bonus) << c.hp;
    }
}

TEST_F(PassiveBuffsTest, AchillesStoresAReductionThatNoDamageReads) {
    mount_balance({{"hitSpread", 0}});
    const CharStats plain = apply(112, 130, {});
    // The x of 300 counts in thousandths, hence 0.3 below.
    const CharStats guarded = apply(112, 130, {{1120004, 30}});
    EXPECT_FLOAT_EQ(guarded.get_damage_reduction(), 0.3f);
    for (int32_t damage : {1, 250, 1000}) {
        EXPECT_EQ(guarded.scale_damage_taken(damage, 0), plain.scale_damage_taken(damage, 0)) << damage;
    }
}

TEST_F(PassiveBuffsTest, ConditionlessBuffs) {
    const CharStats blessed = apply(0, 0, {{12, 1}});
    EXPECT_EQ(blessed.get_total(EquipStat::ATTACK), 3);
    EXPECT_EQ(blessed.get_total(EquipStat::MAGIC), 4);
    // The key z feeds two totals, accuracy and avoidability.
    EXPECT_EQ(blessed.get_total(EquipStat::ACCURACY), 5);
    EXPECT_EQ(blessed.get_total(EquipStat::AVOID), 5);

    EXPECT_EQ(apply(300, 0, {{3000000, 8}}).get_total(EquipStat::ACCURACY), 11);
    // The speed total starts at 100, so 12 from the skill gives 112.
    EXPECT_EQ(apply(311, 145, {{3110000, 5}}).get_total(EquipStat::SPEED), 112);
    const CharStats nimble = apply(410, 147, {{4000000, 3}});
    EXPECT_EQ(nimble.get_total(EquipStat::ACCURACY), 6);
    EXPECT_EQ(nimble.get_total(EquipStat::AVOID), 7);
}

TEST_F(PassiveBuffsTest, UnknownSkillsAndMissingLevelsAddNothing) {
    // 1000000 has level data but no registered effect.
    const CharStats unknown = apply(100, 130, {{1000000, 1}});
    EXPECT_EQ(unknown.get_total(EquipStat::ACCURACY), 0);
    // A level without data reads every key as 0: mastery (0 x 5 + 10) / 100.
    const CharStats missing = apply(110, 140, {{1100000, 21}});
    EXPECT_FLOAT_EQ(missing.get_mastery(), 0.1f);
    EXPECT_EQ(missing.get_total(EquipStat::ACCURACY), 0);
}

}  // namespace
}  // namespace pq
