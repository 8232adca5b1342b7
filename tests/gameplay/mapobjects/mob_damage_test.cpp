/*
 * Checks how an attack becomes damage lines on a mob, and how a mob reacts to damage. Each mob's
 * level and defence are written into its image before mount(). damage_roll then gives the range
 * and the chances, and calculate_damage draws one line per hit from it, capped and reduced by
 * level. The skill pool is shared by the whole process and switches the damage mode, so it is
 * saved before each test and put back afterwards.
 */
#include "gameplay/mapobjects/mob.h"
#include "gameplay/mapobjects/mob_damage.h"

#include "character/player/skill_pool.h"
#include "mob_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pq {
namespace {

using test::MobFixture;

class MobDamage : public MobFixture {
protected:
    void SetUp() override {
        MobFixture::SetUp();
        saved_pool = get_skill_pool();
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT, so an entry inserted by a test cannot reach
        // the next one.
        get_skill_pool() = saved_pool;
        MobFixture::TearDown();
    }

    // A mob of that level and defence, standing on the floor.
    void mob_of(int32_t id, int16_t level, int32_t pdd, bool boss = false) {
        auto& image = images.walker(id, level);
        image["info"]["PDDamage"] = pdd;
        image["info"]["eva"] = 10;
        if (boss)
            image["info"]["boss"] = 1;
    }

    std::vector<SkillPoolEntry> saved_pool;
};

Attack weapon(double lo, double hi, int16_t level, int32_t kind = Attack::WEAPON) {
    Attack attack;
    attack.damagetype = kind;
    attack.mindamage = lo;
    attack.maxdamage = hi;
    attack.accuracy = 1000;
    attack.playerlevel = level;
    // Fifty lines per call give the range checks a broad sample.
    attack.hitcount = 50;
    return attack;
}

TEST_F(MobDamage, Rolls) {
    struct Case {
        const char* name;
        int32_t id;  // the mob: level, PDDamage, boss
        int16_t level;
        int32_t pdd;
        bool boss;
        int16_t defence_down;  // status 0x2 value, 0 none
        bool custom_class;
        Attack attack;
        // The roll (lo, hi; hit and critical chances); lines after reduction.
        double lo;
        double hi;
        // A negative value means the hit chance is not compared. The line_min of 1 in those rows
        // still rules out missed lines, which are 0.
        float hit;
        float critical;
        int32_t line_min;
        int32_t line_max;
    };
    // Accuracy 0 and a critical chance of 1 show that fixed damage ignores both: its row expects
    // hit 1 and critical 0.
    Attack fixed = weapon(0, 0, 10, Attack::FIXED);
    fixed.fixdamage = 100;
    fixed.critical = 1.0f;
    fixed.accuracy = 0;
    Attack blind = weapon(100, 200, 20);
    blind.accuracy = 0;
    // The roll stays at 2e7, then each line is cut to 9999999, and 85 % of that is 8499999.
    // Reducing first would give 17000000 and end at the cap instead.
    Attack capped = weapon(2e7, 2e7, 1);
    Attack any_crit = weapon(100, 200, 20);
    any_crit.critical = 1.0f;
    any_crit.accuracy = 0;
    // Against PDD 50 the roll is 100 - 0.6 * 50 = 70 to 200 - 0.5 * 50 = 175. With the defence
    // halved to 25 it is 85 to 187.5. In custom-class mode the factor is 100 / (100 + 50), so the
    // lines run from 66 to 133 with no level reduction on top.
    const Case cases[] = {
        {"fixed 100 on level 10: 83 on every line", 100100, 10, 0, false, 0, false, fixed, 100, 100, 1.0f, 0.0f, 83,
         83},
        {"100..200 vs PDD 50 five levels down", 100101, 15, 50, false, 0, false, weapon(100, 200, 20), 70, 175,
         -1.0f, 0.0f, 1, 175},
        {"status 0x2 at 50 halves the defence", 100102, 15, 50, false, 50, false, weapon(100, 200, 20), 85, 187.5,
         -1.0f, 0.0f, 1, 187},
        {"a roll below 1 becomes 1", 100103, 1, 0, false, 0, false, weapon(0.2, 0.5, 1), 1, 1, -1.0f, 0.0f, 1, 1},
        {"the cap applies before the reduction", 100104, 1, 0, false, 0, false, capped, 2e7, 2e7, -1.0f, 0.0f,
         8499999, 8499999},
        {"accuracy 0 still hits one line in a hundred", 100105, 15, 50, false, 0, false, blind, 70, 175, 0.01f, 0.0f,
         0, 175},
        {"custom-class mode never misses or crits", 100106, 15, 50, false, 0, true, any_crit, 100.0 * 100 / 150,
         200.0 * 100 / 150, 1.0f, 0.0f, 66, 133},
        {"a boss of level 100 takes 70 %", 100107, 100, 0, true, 0, false, fixed, 100, 100, 1.0f, 0.0f, 70, 70},
        {"an unknown kind rolls as a weapon attack", 100108, 15, 50, false, 0, false, weapon(100, 200, 20, 7), 70,
         175, -1.0f, 0.0f, 1, 175},
    };
    for (const Case& c : cases)
        mob_of(c.id, c.level, c.pdd, c.boss);
    mount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from the saved pool, so the custom-class entry of one row does not
        // change the mode of the next.
        get_skill_pool() = saved_pool;
        if (c.custom_class)
            get_skill_pool().insert(get_skill_pool().begin(), SkillPoolEntry{10001});
        const auto mob = make(c.id);
        if (c.defence_down != 0)
            mob->apply_status(Mob::DEFENCE_DOWN, 0, {{Mob::DEFENCE_DOWN, c.defence_down, 1, 10}});
        const DamageRoll roll = mob->damage_roll(c.attack);
        EXPECT_DOUBLE_EQ(roll.lo, c.lo);
        EXPECT_DOUBLE_EQ(roll.hi, c.hi);
        if (c.hit >= 0.0f) {
            EXPECT_FLOAT_EQ(roll.hit, c.hit);
        }
        EXPECT_FLOAT_EQ(roll.critical, c.critical);
        const std::vector<DamageLine> lines = mob->calculate_damage(c.attack);
        ASSERT_EQ(lines.size(), c.attack.hitcount);
        for (const DamageLine& line : lines) {
            EXPECT_FALSE(line.second);
            EXPECT_GE(line.first, c.line_min);
            EXPECT_LE(line.first, c.line_max);
        }
    }
}

TEST_F(MobDamage, TheLevelReduction) {
    // A normal mob takes 85 % at level 1 and 75 % at level 50, and from level 150 on the share
    // stays at 55 %.
    EXPECT_EQ(reduce_by_level(100, false, 1), 85);
    EXPECT_EQ(reduce_by_level(100, false, 50), 75);
    EXPECT_EQ(reduce_by_level(100, false, 150), 55);
    EXPECT_EQ(reduce_by_level(100, false, 3000), 55);
    EXPECT_EQ(reduce_by_level(100, true, 100), 70);
    EXPECT_EQ(reduce_by_level(100, true, 500), 70);
    // 55 % of 1 would truncate to 0, but a line that hit keeps at least 1. A miss of 0 stays 0.
    EXPECT_EQ(reduce_by_level(1, false, 150), 1);
    EXPECT_EQ(reduce_by_level(0, false, 1), 0);
    // 2147483647 * 85 does not fit in 32 bits, so the product needs a wider type. The result is
    // truncated from 1825361099.95.
    EXPECT_EQ(reduce_by_level(2147483647, false, 1), 1825361099);
}

TEST_F(MobDamage, AHitOfThePushedValueKnocksBackOneLessDoesNot) {
    images.walker(100100)["info"]["pushed"] = 30;
    mount();
    const auto pushed = make(100100, 1, Mob::STAND);
    pushed->apply_damage(30, false);
    EXPECT_EQ(pushed->get_stance(), Mob::HIT);
    // The mob stood facing right, so the hit also turned it.
    EXPECT_FALSE(pushed->is_facing_right());

    const auto kept = make(100100, 1, Mob::STAND);
    kept->apply_damage(29, false);
    EXPECT_NE(kept->get_stance(), Mob::HIT);

    const auto other = make(100100, 0, Mob::STAND);  // not ours to move
    other->apply_damage(500, false);
    EXPECT_NE(other->get_stance(), Mob::HIT);
}

TEST_F(MobDamage, TheMonumentTakesNothingWithoutASiege) {
    images.walker(Mob::MONUMENT);
    mount();
    const auto monument = make(Mob::MONUMENT);
    const std::vector<DamageLine> lines = monument->calculate_damage(weapon(100, 200, 20));
    // The monument still returns one line per hit, each 0 and not critical, rather than an empty
    // list.
    EXPECT_EQ(lines, std::vector<DamageLine>(50, DamageLine(0, false)));
}

}  // namespace
}  // namespace pq
