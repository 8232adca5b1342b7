// Which strategies a Skill picks from the shape of its node, and the paths
// of skill nodes.
#include "skill_fixture.h"

#include "data/nx/nx_files.h"
#include "character/look/stance.h"
#include "gameplay/combat/skill/regular_attack.h"
#include "net/handlers/login/login_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <typeindex>

namespace pq {
namespace {

using Node = NxWriter::Node;

class SkillStrategies : public test::SkillFixture {};

// The image is the id without its last four digits, padded to three, and the name is the id padded
// to seven. So 1004 is 000.img and 0001004, while 21110002 already has eight digits and is left as
// it is.
TEST_F(SkillStrategies, SkillNodePathsPadTheJobAndTheName) {
    const struct {
        int32_t id;
        const char* image;
        const char* name;
    } cases[] = {
        {1004, "000.img", "0001004"},
        {21110002, "2111.img", "21110002"},
        {2121007, "212.img", "2121007"},
    };
    // Each node carries its own id as the marker, so a path that leads to the wrong skill fails as
    // clearly as one that leads nowhere.
    for (const auto& c : cases)
        skills.root()[c.image]["skill"][c.name]["marker"] = c.id;
    mount_skills();
    for (const auto& c : cases)
        EXPECT_EQ(skill_node(c.id)["marker"].get_integer(), c.id) << c.id;
}

struct StrategyCase {
    const char* name;
    int32_t id;
    // Fills the skill's node before the archive is mounted. An empty builder leaves the choice to
    // the id alone.
    std::function<void(Node&)> build;
    // std::type_info cannot be copied into a table, so the expected classes are held as
    // std::type_index.
    std::type_index use;
    std::type_index hit;
    std::type_index action;
    std::type_index bullet;
};

TEST_F(SkillStrategies, NodeShapesChooseTheStrategies) {
    const std::type_index no_use = typeid(NoUseEffect), no_hit = typeid(NoHitEffect), no_action = typeid(NoAction),
                          regular_bullet = typeid(RegularBullet);
    const StrategyCase cases[] = {
        {"CharLevel effect wins over effect0", 9000101,
         [](Node& s) {
             // Both shapes are present on purpose: the case passes only if CharLevel is looked at
             // before effect0.
             frames(s["CharLevel"]["10"]["effect"], 1);
             frames(s["effect0"], 1);
         },
         typeid(ByLevelUseEffect), no_hit, no_action, regular_bullet},
        {"effect0 gives the multi effect", 9000102, [](Node& s) { frames(s["effect0"], 1); },
         typeid(MultiUseEffect), no_hit, no_action, regular_bullet},
        {"bitmap effect/0 with effect/1 is single", 9000103,
         [](Node& s) {
             // frames() puts the bitmap directly at effect/0, which makes effect itself an
             // animation; the extra effect/1 must not turn it into a two-handed one.
             frames(s["effect"], 1);
             frames(s["effect"]["1"], 1);
         },
         typeid(SingleUseEffect), no_hit, no_action, regular_bullet},
        {"effect/1 without a bitmap effect/0 is two-handed", 9000104,
         [](Node& s) {
             // Here effect/0 is a node holding frames and no bitmap, so 0 and 1 are two
             // animations, one for each hand.
             frames(s["effect"]["0"], 1);
             frames(s["effect"]["1"], 1);
         },
         typeid(TwoHandedUseEffect), no_hit, no_action, regular_bullet},
        {"4111006 borrows Flying", 4111006, [](Node&) {}, typeid(BorrowedUseEffect), no_hit, no_action,
         regular_bullet},
        {"1001003 is the iron body", 1001003, [](Node&) {}, typeid(IronBodyUseEffect), no_hit, no_action,
         regular_bullet},
        {"nothing at all", 9000105, [](Node&) {}, no_use, no_hit, no_action, regular_bullet},
        {"hit/0 only is single", 9000106, [](Node& s) { frames(s["hit"]["0"], 1); }, no_use,
         typeid(SingleHitEffect), no_action, regular_bullet},
        {"hit/1 only is none", 9000107, [](Node& s) { frames(s["hit"]["1"], 1); }, no_use, no_hit, no_action,
         regular_bullet},
        {"hit/0 and hit/1 are two-handed", 9000108,
         [](Node& s) {
             frames(s["hit"]["0"], 1);
             frames(s["hit"]["1"], 1);
         },
         no_use, typeid(TwoHandedHitEffect), no_action, regular_bullet},
        {"CharLevel hit with both hands", 9000109,
         [](Node& s) {
             // CharLevel decides for the levelled kind and hit/1 for the two-handed one; together
             // they give the combined strategy. The next case drops the plain hits and gets the
             // one-handed form.
             frames(s["CharLevel"]["10"]["hit"]["0"], 1);
             frames(s["hit"]["0"], 1);
             frames(s["hit"]["1"], 1);
         },
         no_use, typeid(ByLevelTwoHHitEffect), no_action, regular_bullet},
        {"CharLevel hit", 9000110, [](Node& s) { frames(s["CharLevel"]["10"]["hit"]["0"], 1); }, no_use,
         typeid(ByLevelHitEffect), no_action, regular_bullet},
        {"level/1/hit", 9000111, [](Node& s) { frames(s["level"]["1"]["hit"]["0"], 1); }, no_use,
         typeid(BySkillLevelHitEffect), no_action, regular_bullet},
        {"an attack without action texts", 9001001, [](Node& s) { s["level"]["1"]["damage"] = 150; }, no_use,
         no_hit, typeid(RegularAction), regular_bullet},
        {"an attack with level/1/action", 9001002,
         [](Node& s) {
             // Damage in level/1 makes the skill an attack. The case before has only that and
             // falls back to the regular action; the action text added here takes its place.
             s["level"]["1"]["damage"] = 150;
             s["level"]["1"]["action"] = "swingO1";
         },
         no_use, no_hit, typeid(ByLevelAction), regular_bullet},
        {"action/0", 9000112, [](Node& s) { s["action"]["0"] = "swingO1"; }, no_use, no_hit,
         typeid(SingleAction), regular_bullet},
        {"action/0 and action/1", 9000113,
         [](Node& s) {
             s["action"]["0"] = "swingO1";
             s["action"]["1"] = "swingT1";
         },
         no_use, no_hit, typeid(TwoHandedAction), regular_bullet},
        {"ball", 9000114, [](Node& s) { frames(s["ball"], 2); }, no_use, no_hit, no_action, typeid(SingleBullet)},
        {"ball and level/1/ball", 9000115,
         [](Node& s) {
             // With a ball in both places, the one under the level wins over the common one.
             frames(s["ball"], 2);
             frames(s["level"]["1"]["ball"], 2);
         },
         no_use, no_hit, no_action, typeid(BySkillLevelBullet)},
    };
    // Every node is written before the single mount, so all cases share one archive and each needs
    // an id of its own.
    for (const auto& c : cases)
        c.build(skill(c.id));
    mount_skills();
    for (const auto& c : cases) {
        const Skill move(c.id);
        // typeid gives the dynamic class only for a reference to a polymorphic object. Binding the
        // results first also keeps the calls out of the typeid operand.
        const auto& use = move.use_effect();
        const auto& hit = move.hit_effect();
        const auto& action = move.action();
        const auto& bullet = move.bullet();
        EXPECT_EQ(std::type_index(typeid(use)), c.use) << c.name;
        EXPECT_EQ(std::type_index(typeid(hit)), c.hit) << c.name;
        EXPECT_EQ(std::type_index(typeid(action)), c.action) << c.name;
        EXPECT_EQ(std::type_index(typeid(bullet)), c.bullet) << c.name;
        // The two queries have to agree with the chosen classes in every case, so a new strategy
        // or a new case is checked against them as well.
        EXPECT_EQ(move.uses_regular_action(), c.action == typeid(RegularAction)) << c.name;
        EXPECT_EQ(move.has_own_projectile(), c.bullet != regular_bullet) << c.name;
    }
}

TEST_F(SkillStrategies, BorrowedEffectIsFlyingBehindTheUser) {
    skill(4111006)["effect"]["z"] = 5;  // not a use-effect shape; its z is never read
    // The only frames written in this test, 7 pixels wide, so that width below can only come from
    // Flying.
    frames(effects.root()["BasicEff.img"]["Flying"], 3, 7);
    mount_skills();
    mount_effects();
    const Skill move(4111006);
    // A cast to a reference throws std::bad_cast when another strategy was chosen, which fails the
    // test before the members are read.
    const auto& borrowed = dynamic_cast<const BorrowedUseEffect&>(move.use_effect());
    EXPECT_EQ(borrowed.effect().z, -1);
    EXPECT_EQ(borrowed.effect().animation.get_dimensions().x(), 7);
}

TEST_F(SkillStrategies, RegularActionCopiesTheLooksStanceIntoTheAttack) {
    skill(9001003)["level"]["1"]["damage"] = 150;
    mount_skills();
    Player player;
    player.get_skills().set_skill(9001003, 1, 1, 0);
    const Skill move(9001003);
    ASSERT_TRUE(move.uses_regular_action());
    Attack attack;
    // A value the look is not expected to have, so the comparison fails if apply_stats leaves the
    // stance alone.
    attack.stance = 99;
    move.apply_stats(player, attack);
    EXPECT_EQ(attack.stance, static_cast<uint8_t>(player.get_look().get_stance()));
}

TEST_F(SkillStrategies, LoadBallTakesTheFirstSubAnimationOnly) {
    Node& flat = skill(9000116)["ball"];
    // The frames lie directly under ball here, while the nested form below has one more level,
    // with an animation each under 0 and 1. Both have to load.
    frames(flat, 3, 4);
    Node& nested = skill(9000117)["ball"];
    frames(nested["0"], 2, 5);
    frames(nested["1"], 4, 9);
    mount_skills();
    const Player player;
    const Animation direct = Skill(9000116).get_bullet(player, 0);
    EXPECT_EQ(direct.get_dimensions().x(), 4);
    const Animation first = load_ball(skill_node(9000117)["ball"]);
    // Width 5 is ball/0; 9 would mean that the second animation was taken. The move's own bullet
    // goes through the same rule below.
    EXPECT_EQ(first.get_dimensions().x(), 5);
    EXPECT_EQ(Skill(9000117).get_bullet(player, 0).get_dimensions().x(), 5);
}

// A character holding that weapon (no weapon archive: its kind comes from its id).
Player armed(int32_t weapon) {
    CharEntry entry;
    entry.stats.name = "Archer";
    // Slot 11 holds the weapon. The stance is picked from it, so the other slots can stay empty.
    entry.look.equips[11] = weapon;
    return Player(entry);
}

TEST_F(SkillStrategies, RegularActionPicksTheWeaponsStance) {
    using S = Stance;
    // The attack types are 0 for close, 1 for ranged and 2 for magic. Several stances may be right
    // for one row, so the check is for membership and not for one value.
    const struct {
        int32_t weapon;
        int32_t attack_type;
        std::vector<S> stances;
    } cases[] = {
        {1452000, 1, {S::SHOOT1}},                // a bow shoots a ranged attack
        {1452000, 0, {S::SWINGT1, S::SWINGT3}},   // and swings it when close
        {1452000, 2, {S::SWINGT1, S::SWINGT3}},   // magic always takes the degenerate stance
        {1302000, 0, {S::STABO1, S::STABO2, S::SWINGO1, S::SWINGO2, S::SWINGO3}},
        {1302000, 2, {S::NONE}},
    };
    const RegularAttack regular;
    for (const auto& c : cases) {
        // A new character for each row, so that a stance left by the previous row cannot pass the
        // check.
        Player player = armed(c.weapon);
        regular.apply_action(player, c.attack_type);
        const S stance = player.get_look().get_stance();
        EXPECT_NE(std::find(c.stances.begin(), c.stances.end(), stance), c.stances.end())
            << c.weapon << " type " << c.attack_type << " gave " << static_cast<int>(stance);
    }
}

}  // namespace
}  // namespace pq
