/*
 * Checks the figures an attack starts with and the reasons a move is refused. The fixture holds
 * stats, inventory, skills and buffs, and view() packs them into the AttackerView that
 * prepare_attack and can_use_move read, so a test changes the state first and asks afterwards. The
 * skill pool and stat_balance_mode are process-wide and are put back after each fixture test. The
 * remaining tests call the small rules for critical hits, speed, bonus, chance and buff slots
 * directly.
 */
#include "character/player/attack_figures.h"

#include "character/inventory/inventory.h"
#include "character/player/buff_slots.h"
#include "character/player/skill_pool.h"
#include "character/social/skill_book.h"
#include "character/stats/char_stats.h"
#include "character/stats/stat_balance_mode.h"
#include "gameplay/combat/skill/move.h"
#include "../../support/inert_move.h"

#include <gtest/gtest.h>

#include <random>

namespace pq {
namespace {

// A character whose damage range is known: level 30, STR 100, DEX 50 and a
// weapon attack of 40 in its totals.
class AttackFiguresTest : public ::testing::Test {
protected:
    // Also called in the middle of a test, so it must bring pool, mode and stats back by itself.
    // It leaves the inventory's items, the skills, the buffs and the state alone.
    void SetUp() override {
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        stat_balance_mode = 0;
        CharStatsRecord record;
        record.set_stat(BasicStat::LEVEL, 30);
        record.set_stat(BasicStat::STR, 100);
        record.set_stat(BasicStat::DEX, 50);
        record.set_stat(BasicStat::HP, 50);
        record.set_stat(BasicStat::MP, 10);
        stats = CharStats(record);
        rebuild(130);
    }
    void TearDown() override {
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        stat_balance_mode = 0;
    }

    // View, stats and inventory must agree on the weapon type, so all three are set here. The
    // attack of 40 goes in between init_totals and close_totals to be part of the closed totals.
    void rebuild(int32_t weapon_type) {
        weapon = weapon_type;
        stats.set_weapon_type(weapon_type);
        stats.init_totals();
        stats.add_value(EquipStat::ATTACK, 40);
        stats.close_totals();
        inventory.recalc_totals(weapon_type);
    }
    // A pool with this entry alone switches prepare_attack to the rules of the custom classes.
    void enter_custom_mode() {
        SkillPoolEntry first;
        first.skill_id = 10000;
        ASSERT_TRUE(replace_skill_pool({first}));
    }
    AttackerView view() const {
        AttackerView v{stats, inventory, skills, buffs};
        v.state = state;
        v.position = {120, -40};
        v.facing_right = false;
        v.weapon_type = weapon;
        v.attack_speed = 4;
        return v;
    }

    CharStats stats;
    Inventory inventory;
    SkillBook skills;
    BuffSlots buffs;
    uint8_t state = 4;
    int32_t weapon = 130;
};

TEST_F(AttackFiguresTest, PlainCloseAttackCarriesThePlayersFigures) {
    // Without this, a damage range of zero would satisfy the comparisons below.
    ASSERT_GT(stats.get_max_damage(), 0);
    const Attack attack = prepare_attack(view(), false);
    EXPECT_EQ(attack.type, Attack::CLOSE);
    EXPECT_DOUBLE_EQ(attack.maxdamage, stats.get_max_damage());
    EXPECT_DOUBLE_EQ(attack.mindamage, stats.get_min_damage());
    EXPECT_FLOAT_EQ(attack.critical_damage, 1.5f);
    EXPECT_EQ(attack.accuracy, stats.get_total(EquipStat::ACCURACY));
    EXPECT_EQ(attack.playerlevel, 30);
    EXPECT_EQ(attack.origin, (Point<int16_t>{120, -40}));
    EXPECT_TRUE(attack.toleft);
    EXPECT_EQ(attack.speed, 4);
    EXPECT_FLOAT_EQ(attack.hrange, 1.0f);
    EXPECT_EQ(attack.bullet, 0);
}

TEST_F(AttackFiguresTest, KindOfAttackByStanceWeaponAndAmmunition) {
    struct Case {
        const char* name;
        int32_t weapon;
        uint8_t state;
        bool skill;
        bool stars;
        bool custom;
        int32_t type;
        bool degenerate;
        int32_t bullet;
    };
    // Degenerate cases deal a tenth of the damage range: a claw or bow that ends up as a close
    // attack, and a swung staff. A prone claw (state 10) strikes close yet still reports its
    // stars. The custom classes stay ranged without ammunition, where the claw reports bullet 0
    // and the bow 2060000.
    const Case cases[] = {
        {"prone claw with stars", 147, 10, false, true, false, Attack::CLOSE, true, 2070000},
        {"claw with stars", 147, 4, false, true, false, Attack::RANGED, false, 2070000},
        {"claw without stars", 147, 4, false, false, false, Attack::CLOSE, true, 0},
        {"claw without stars, custom classes", 147, 4, false, false, true, Attack::RANGED, false, 0},
        {"bow without arrows, custom classes", 145, 4, false, false, true, Attack::RANGED, false, 2060000},
        {"bow without arrows", 145, 4, false, false, false, Attack::CLOSE, true, 0},
        {"wand skill", 137, 4, true, false, false, Attack::MAGIC, false, 0},
        {"staff swing", 138, 4, false, false, false, Attack::CLOSE, true, 0},
        {"sword", 130, 4, false, false, false, Attack::CLOSE, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the custom pool of the case before. SetUp does not empty the inventory, hence the
        // next line, and the stars must be in before rebuild recalculates the inventory totals.
        SetUp();
        inventory = Inventory();
        if (c.stars) {
            inventory.add_item(InventoryType::USE, 3, 2070000, false, 0, 500, "", 0);
        }
        rebuild(c.weapon);
        state = c.state;
        if (c.custom) {
            enter_custom_mode();
        }
        const Attack attack = prepare_attack(view(), c.skill);
        EXPECT_EQ(attack.type, c.type);
        EXPECT_EQ(attack.bullet, c.bullet);
        if (c.custom) {
            // The range comes from the weapon attack total; no critical hits.
            EXPECT_DOUBLE_EQ(attack.maxdamage, 40.0);
            // Nine tenths of the attack total: 0.9 * 40 = 36.
            EXPECT_DOUBLE_EQ(attack.mindamage, 36.0);
            EXPECT_FLOAT_EQ(attack.critical, 0.0f);
        } else {
            const double divisor = c.degenerate ? 10.0 : 1.0;
            EXPECT_DOUBLE_EQ(attack.maxdamage, stats.get_max_damage() / divisor);
            EXPECT_DOUBLE_EQ(attack.mindamage, stats.get_min_damage() / divisor);
        }
    }
}

TEST_F(AttackFiguresTest, ComboOrbsRaiseTheRange) {
    // The level behind the percentage stands in the skill book; the buff names the skill.
    skills.set_skill(1111002, 10, 30, 0);
    buffs.set(buff_stat(44), Buff{44, 3, 1111002, 0});
    const Attack attack = prepare_attack(view(), false);
    // Level 10: 10 * 4 + 100 = 140 percent.
    EXPECT_DOUBLE_EQ(attack.maxdamage, stats.get_max_damage() * 140.0 / 100.0);
}

TEST(CriticalClampTest, ChanceAboveTheCapMovesIntoTheDamage) {
    struct Case {
        float chance;
        float expected_chance;
        float expected_damage;
    };
    // What exceeds 0.9 is added to the damage: 1.1 - 0.9 = 0.2, and 1.5 + 0.2 = 1.7. A negative
    // chance is raised to 0 and takes nothing from the damage.
    for (const Case& c : {Case{1.1f, 0.9f, 1.7f}, Case{0.9f, 0.9f, 1.5f}, Case{0.3f, 0.3f, 1.5f},
                          Case{-0.2f, 0.0f, 1.5f}}) {
        float chance = c.chance;
        float damage = 1.5f;
        clamp_critical(chance, damage);
        EXPECT_FLOAT_EQ(chance, c.expected_chance) << c.chance;
        EXPECT_NEAR(damage, c.expected_damage, 1e-6) << c.chance;
    }
}

TEST(AttackSpeedTest, BonusNeverGoesBelowTwo) {
    struct Case {
        bool weapon;
        int8_t speed;
        int8_t booster;
        int8_t bonus;
        int8_t expected;
    };
    // The booster is added and the bonus subtracted: 6 + 0 - 2 = 4. Without a weapon the speed is
    // 0.
    const Case cases[] = {
        {true, 4, -2, 1, 2},  // 1, raised to 2 by the bonus rule
        {true, 4, -2, 0, 2},
        {true, 3, -2, 0, 1},  // without a bonus nothing holds it
        {true, 6, 0, 2, 4},
        {false, 6, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attack_speed(c.weapon, c.speed, c.booster, c.bonus), c.expected)
            << int(c.speed) << " " << int(c.booster) << " " << int(c.bonus);
    }
}

TEST(AttackBonusTest, LevelBonusAndWeaken) {
    EXPECT_NEAR(attack_bonus(59, 2, false, 1.0f), 0.10f, 1e-6);
    // The factor applies to the bonus as well: 1.10 * 0.7 - 1 = -0.23, where adding the two
    // changes would give -0.20.
    EXPECT_NEAR(attack_bonus(59, 2, true, 0.7f), -0.23f, 1e-6);
    EXPECT_FLOAT_EQ(attack_bonus(59, 1, false, 1.0f), 0.0f);
    // A factor outside (0, 1) is no debuff.
    EXPECT_NEAR(attack_bonus(59, 2, true, 1.0f), 0.10f, 1e-6);
    // Taken as a factor, 0 would wipe out all damage: 1.10 * 0 - 1 = -1.
    EXPECT_NEAR(attack_bonus(59, 2, true, 0.0f), 0.10f, 1e-6);
}

// A move that answers with a fixed code and records what it was asked.
class FakeMove : public test::InertMove {
public:
    FakeMove(int32_t id, bool attack, bool skill) : id_(id), attack_(attack), skill_(skill) {}
    bool is_attack() const override { return attack_; }
    bool is_skill() const override { return skill_; }
    int32_t get_id() const override { return id_; }
    // Answers 3 whatever it is given. The refusals tested below are 4, 5 and 6, so a 3 shows that
    // the question got as far as the move.
    int32_t can_use(int32_t level, int32_t, const Job&, int32_t hp, int32_t, int16_t) const override {
        asked_level = level;
        asked_hp = hp;
        return 3;
    }
    mutable int32_t asked_level = -1;
    mutable int32_t asked_hp = -1;

private:
    int32_t id_;
    bool attack_;
    bool skill_;
};

TEST_F(AttackFiguresTest, CanUseMoveReasons) {
    const FakeMove attack_skill(2001004, true, true);
    const FakeMove regular(0, true, false);
    const FakeMove riding(1000, false, true);
    struct Case {
        const char* name;
        const FakeMove* move;
        uint8_t state;
        bool stunned;
        bool cooldown;
        int32_t expected;
    };
    // 6 is a state that forbids the move, 5 a cooldown and 4 a missing item. Lying prone (10)
    // stops a skill but not the regular attack, which a ladder (14) does stop.
    const Case cases[] = {
        {"stunned", &regular, 4, true, false, 6},
        {"dead", &regular, 18, false, false, 6},
        {"skill while prone", &attack_skill, 10, false, false, 6},
        {"regular attack while prone", &regular, 10, false, false, 3},
        {"attack on a ladder", &regular, 14, false, false, 6},
        {"attack on a rope", &attack_skill, 16, false, false, 6},
        {"cooling down", &attack_skill, 4, false, true, 5},
        {"riding without the item", &riding, 4, false, false, 4},
        {"the move decides", &attack_skill, 4, false, false, 3},
    };
    for (const Case& c : cases) {
        // The stun of an earlier case would otherwise refuse the later ones too.
        buffs = BuffSlots();
        if (c.stunned) {
            buffs.set(buff_stat(40), Buff{40, 1, 123, 1000});
        }
        state = c.state;
        EXPECT_EQ(can_use_move(view(), *c.move, c.cooldown), c.expected) << c.name;
    }
    // Checks what is handed on to the move: the level from the skill book and the HP from the
    // stats. State and buffs must let the move through, or can_use is not reached.
    skills.set_skill(2001004, 7, 20, 0);
    state = 4;
    buffs = BuffSlots();
    can_use_move(view(), attack_skill, false);
    EXPECT_EQ(attack_skill.asked_level, 7);
    EXPECT_EQ(attack_skill.asked_hp, 50);
}

TEST_F(AttackFiguresTest, RidingNeedsTheItemOfItsLevel) {
    const FakeMove riding(1000, false, true);
    // Level 2 of this skill asks for item 4000000. Knowing the skill is not enough: the answer
    // stays 4 until one such item is in the inventory.
    skills.set_skill(1000, 2, 3, 0);
    EXPECT_EQ(can_use_move(view(), riding, false), 4);
    inventory.add_item(InventoryType::ETC, 1, 4000000, false, 0, 1, "", 0);
    EXPECT_EQ(can_use_move(view(), riding, false), 3);
}

TEST(RandomExceedsTest, EdgesOfTheProbability) {
    std::mt19937 engine(7);
    for (int i = 0; i < 1000; ++i) {
        // The comparison is strict: no draw between 0 and 1 exceeds 1, and each one exceeds a
        // negative probability.
        EXPECT_FALSE(random_exceeds(1.0f, engine));
        EXPECT_TRUE(random_exceeds(-0.01f, engine));
    }
    EXPECT_FALSE(random_exceeds(1.0f));
}

TEST(BuffSlotsTest, EmptySlotNeverReportsItsSkill) {
    BuffSlots slots;
    // Writing through the reference leaves a slot that names a skill but holds no buff, so the
    // search must look at the stat field as well as the skill.
    slots.get(buff_stat(3)).skill = 2001002;  // stat field still 0
    EXPECT_FALSE(slots.has_buff_from_skill(2001002));
    slots.set(buff_stat(3), Buff{3, 10, 2001002, 60000});
    EXPECT_TRUE(slots.has_buff_from_skill(2001002));
    EXPECT_TRUE(slots.has_buff(buff_stat(3)));
    EXPECT_FALSE(slots.has_buff(buff_stat(4)));
}

}  // namespace
}  // namespace pq
