// The figures a move writes into the attack record, and whether it can be
// used now.
#include "skill_fixture.h"

#include "gameplay/combat/attack.h"
#include "gameplay/combat/skill/regular_attack.h"

#include "../../support/inert_move.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using Node = NxWriter::Node;

// A prepared close attack of 100..200 with a box of its own.
Attack prepared(int32_t type = Attack::CLOSE) {
    Attack attack;
    attack.type = type;
    attack.mindamage = 100.0;
    attack.maxdamage = 200.0;
    // The order is left, right, top, bottom. The box differs from those in the skill nodes, so a
    // test can tell whether a move replaced it.
    attack.range = Rectangle<int16_t>(-10, 10, -20, 0);
    return attack;
}

class SkillStats : public test::SkillFixture {
protected:
    Player player_with(int32_t id, int32_t level) {
        Player player;
        // The level given here selects the level node that apply_stats reads for this player.
        player.get_skills().set_skill(id, level, 20, 0);
        return player;
    }
};

// The field found in the level node decides the kind of damage: fixdamage gives FIXED, mad gives
// MAGIC_DAMAGE and damage gives WEAPON. All three start from the same prepared close attack.
TEST_F(SkillStats, DamageKinds) {
    skill(9002001)["level"]["1"]["fixdamage"] = 77;
    skill(9002002)["level"]["1"]["mad"] = 20;
    Node& weapon = skill(9002003)["level"]["1"];
    weapon["damage"] = 150;
    weapon["mobCount"] = 3;
    weapon["attackCount"] = 2;
    weapon["bulletCount"] = 5;
    mount_skills();

    Player fixed = player_with(9002001, 1);
    Attack attack = prepared();
    Skill(9002001).apply_stats(fixed, attack);
    EXPECT_EQ(attack.damagetype, Attack::FIXED);
    EXPECT_EQ(attack.fixdamage, 77);

    Player magic = player_with(9002002, 1);
    magic.get_stats().set_total(EquipStat::INT, 500);
    magic.get_stats().set_total(EquipStat::MAGIC, 1000);
    // apply_stats writes into the record it is given, so each case starts from a fresh one;
    // otherwise figures of the previous skill could pass for new ones.
    attack = prepared();
    Skill(9002002).apply_stats(magic, attack);
    EXPECT_EQ(attack.damagetype, Attack::MAGIC_DAMAGE);
    // The record came in as CLOSE, so a magic skill changes the attack's type as well as its
    // damage kind.
    EXPECT_EQ(attack.type, Attack::MAGIC);
    EXPECT_DOUBLE_EQ(attack.maxdamage, 3060.0);
    // The lower bound is nine tenths of the upper one: 3060 * 0.9 = 2754.
    EXPECT_DOUBLE_EQ(attack.mindamage, 2754.0);

    // A server running its own classes: Magic Attack x mad / 100.
    ASSERT_TRUE(replace_skill_pool({SkillPoolEntry{12000, 0, 0, 0, 0}}));
    attack = prepared();
    Skill(9002002).apply_stats(magic, attack);
    // Magic Attack is 1000 and mad is 20, so the upper bound is 1000 * 20 / 100 = 200. INT has no
    // part in this figure.
    EXPECT_DOUBLE_EQ(attack.maxdamage, 200.0);

    Player weapon_user = player_with(9002003, 1);
    attack = prepared();
    Skill(9002003).apply_stats(weapon_user, attack);
    EXPECT_EQ(attack.damagetype, Attack::WEAPON);
    // A damage of 150 is a percentage: the prepared 100 to 200 becomes 150 to 300.
    EXPECT_DOUBLE_EQ(attack.mindamage, 150.0);
    EXPECT_DOUBLE_EQ(attack.maxdamage, 300.0);
    EXPECT_EQ(attack.mobcount, 3);
    EXPECT_EQ(attack.hitcount, 2);
    // The same level node gives a different hit count by attack type: the close attack took
    // attackCount, 2, and the ranged one takes bulletCount, 5.
    attack = prepared(Attack::RANGED);
    Skill(9002003).apply_stats(weapon_user, attack);
    EXPECT_EQ(attack.hitcount, 5);
}

TEST_F(SkillStats, RangeBoxOfTheLevelUnlessAllEqual) {
    Node& boxed = skill(9002004)["level"]["1"];
    boxed["damage"] = 100;
    boxed["lt"] = NxVector{-120, -50};
    boxed["rb"] = NxVector{-20, 10};
    Node& flat = skill(9002005)["level"]["1"];
    flat["damage"] = 100;
    // Both corners are the same point, so the box has no extent. Such a box counts as none, and
    // the attack keeps the range it came with.
    flat["lt"] = NxVector{7, 7};
    flat["rb"] = NxVector{7, 7};
    frames(skill(9002004)["ball"], 1);
    frames(skill(9002005)["ball"], 1);
    mount_skills();

    Attack attack = prepared();
    Skill(9002004).apply_stats(player_with(9002004, 1), attack);
    // The corners (-120, -50) and (-20, 10) are regrouped by axis: left and right first, then top
    // and bottom.
    EXPECT_EQ(attack.range, Rectangle<int16_t>(-120, -20, -50, 10));
    attack = prepared();
    Skill(9002005).apply_stats(player_with(9002005, 1), attack);
    EXPECT_EQ(attack.range, prepared().range);
}

TEST_F(SkillStats, BulletOfTheSkill) {
    for (int level = 1; level <= 4; ++level)
        skill(1000)["level"][std::to_string(level)]["damage"] = 100;
    frames(skill(1000)["ball"], 1);
    skill(9002006)["level"]["1"]["damage"] = 100;
    frames(skill(9002006)["ball"], 1);
    mount_skills();
    const Skill riding(1000);

    // With nothing carried, the level of skill 1000 picks the bullet, and level 4 has none. In the
    // last row a carried 2070000 is kept, although level 2 would otherwise give 4000000.
    const struct {
        int32_t level;
        int32_t carried;
        int32_t expected;
    } cases[] = {{1, 0, 4000019}, {2, 0, 4000000}, {3, 0, 4000016}, {4, 0, 0}, {2, 2070000, 2070000}};
    for (const auto& c : cases) {
        Attack attack = prepared();
        attack.bullet = c.carried;
        riding.apply_stats(player_with(1000, c.level), attack);
        EXPECT_EQ(attack.bullet, c.expected) << c.level << " " << c.carried;
    }
    Attack attack = prepared();
    Skill(9002006).apply_stats(player_with(9002006, 1), attack);
    // Any bullet id here has to come from the skill: one with a ball of its own puts its own id in
    // the record, unlike skill 1000 above, which also has a ball.
    EXPECT_EQ(attack.bullet, 9002006);
}

TEST_F(SkillStats, SavageBlowIsAlwaysClose) {
    Node& level = skill(4201005)["level"]["1"];
    // mad would normally make the move magic, and the record comes in as RANGED; this skill has to
    // end as CLOSE against both. Its range of 250 must not stretch hrange either.
    level["mad"] = 30;
    level["range"] = 250;
    mount_skills();
    Attack attack = prepared(Attack::RANGED);
    Skill(4201005).apply_stats(player_with(4201005, 1), attack);
    EXPECT_EQ(attack.type, Attack::CLOSE);
    EXPECT_FLOAT_EQ(attack.hrange, 1.0f);
}

TEST_F(SkillStats, RegularAttackFigures) {
    const Player player;
    const RegularAttack regular;
    Attack close = prepared();
    // Values a regular attack never has, so the checks fail unless apply_stats overwrites all
    // three.
    close.hitcount = 9;
    close.mobcount = 9;
    close.skill = 1234;
    regular.apply_stats(player, close);
    EXPECT_EQ(close.hitcount, 1);
    EXPECT_EQ(close.mobcount, 1);
    EXPECT_EQ(close.skill, 0);
    EXPECT_EQ(close.damagetype, Attack::WEAPON);
    // A close attack takes its reach from the player's afterimage, while the ranged one below
    // keeps the range it was prepared with.
    EXPECT_EQ(close.range, player.get_afterimage().get_range());

    Attack ranged = prepared(Attack::RANGED);
    regular.apply_stats(player, ranged);
    EXPECT_EQ(ranged.range, prepared().range);
}

class SkillCanUse : public test::SkillFixture {
protected:
    // A weapon kind is the leading three digits of the item id: 1452000 / 10000 = 145.
    static constexpr int32_t BOW = 145;
    static constexpr int32_t SWORD = 130;
    static constexpr int32_t CLAW = 147;
};

TEST_F(SkillCanUse, LevelCostsAndCombo) {
    Node& costly = skill(1099)["level"]["1"];
    costly["hpCon"] = 30;
    costly["mpCon"] = 12;
    // Levels 1 and 2 exist, so level 3 is the first one past the end; like level 0 it is refused
    // with NOT_NOW.
    skill(1099)["level"]["2"]["hpCon"] = 30;
    skill(21100004)["level"]["1"]["damage"] = 100;
    mount_skills();
    const Job beginner(0);

    const Skill move(1099);
    EXPECT_EQ(move.can_use(0, SWORD, beginner, 100, 100, 0), SpecialMove::NOT_NOW);
    EXPECT_EQ(move.can_use(3, SWORD, beginner, 100, 100, 0), SpecialMove::NOT_NOW);
    // The two costs are compared differently. HP must exceed its cost, so that the move cannot use
    // up the last point: 30 fails and 31 passes. MP may equal its cost: 12 is enough for 12.
    EXPECT_EQ(move.can_use(1, SWORD, beginner, 30, 100, 0), SpecialMove::NO_HP);
    EXPECT_EQ(move.can_use(1, SWORD, beginner, 31, 11, 0), SpecialMove::NO_MP);
    EXPECT_EQ(move.can_use(1, SWORD, beginner, 31, 12, 0), SpecialMove::USABLE);

    ASSERT_TRUE(replace_skill_pool({SkillPoolEntry{21100004, skill_class::ACTIVE, 0, 0, 0}}));
    const Skill combo(21100004);
    const Job aran(2110);
    // The combo count is read from the stage and not passed to can_use. The limit is inclusive: 29
    // is refused and 30 passes.
    Stage::get().set_combo(29);
    EXPECT_EQ(combo.can_use(1, 0, aran, 100, 100, 0), SpecialMove::NOT_NOW);
    Stage::get().set_combo(30);
    EXPECT_EQ(combo.can_use(1, 0, aran, 100, 100, 0), SpecialMove::USABLE);
}

TEST_F(SkillCanUse, ClassRowWeaponsAndAmmunition) {
    skill(3001099)["level"]["1"]["damage"] = 100;
    skill(2129999)["level"]["1"]["damage"] = 100;
    mount_skills();
    // With only bit 15 set in the weapon field, kind 145 passes and kind 130 is refused.
    ASSERT_TRUE(replace_skill_pool({SkillPoolEntry{3001099, skill_class::ATTACK, 1u << 15, 1, 0}}));
    const Skill shot(3001099);
    const Job archer(300);
    EXPECT_EQ(shot.can_use(1, BOW, archer, 100, 100, 0), SpecialMove::NO_ITEM);
    EXPECT_EQ(shot.can_use(1, BOW, archer, 100, 100, 1), SpecialMove::USABLE);
    EXPECT_EQ(shot.can_use(1, SWORD, archer, 100, 100, 1), SpecialMove::WRONG_WEAPON);

    // No row, and job 212 is not a beginner's.
    EXPECT_EQ(Skill(2129999).can_use(1, SWORD, Job(212), 100, 100, 1), SpecialMove::NOT_NOW);
}

TEST_F(SkillCanUse, RegularAttackNeedsAmmunitionForShootingWeapons) {
    const RegularAttack regular;
    const Job job;
    // The level passed is 0, which a skill would refuse; a regular attack has no level and goes by
    // weapon and ammunition.
    EXPECT_EQ(regular.can_use(0, BOW, job, 1, 1, 0), SpecialMove::NO_ITEM);
    EXPECT_EQ(regular.can_use(0, SWORD, job, 1, 1, 0), SpecialMove::USABLE);
    EXPECT_EQ(regular.can_use(0, CLAW, job, 1, 1, 0), SpecialMove::NO_ITEM);
    ASSERT_TRUE(replace_skill_pool({SkillPoolEntry{12000, 0, 0, 0, 0}}));
    // Replacing the pool lifts the claw's need for ammunition: the same call gave NO_ITEM just
    // before.
    EXPECT_EQ(regular.can_use(0, CLAW, job, 1, 1, 0), SpecialMove::USABLE);
}

TEST_F(SkillCanUse, PlayerCheckGivesTheMovesOwnAnswer) {
    skill(1098)["level"]["1"]["hpCon"] = 40;
    mount_skills();
    Player player;
    player.get_skills().set_skill(1098, 1, 1, 0);
    player.get_stats().set_stat(BasicStat::HP, 40);
    player.get_stats().set_stat(BasicStat::MP, 40);
    const Skill move(1098);
    // The player supplies its own level, weapon, job and points to the move's check. HP of 40
    // against a cost of 40 is refused, and one more point is enough.
    EXPECT_EQ(player.can_use_move(move), SpecialMove::NO_HP);
    player.get_stats().set_stat(BasicStat::HP, 41);
    EXPECT_EQ(player.can_use_move(move), SpecialMove::USABLE);
}

}  // namespace
}  // namespace pq
