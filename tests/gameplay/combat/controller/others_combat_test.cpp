/*
 * Plays what other characters do (attack results, skills and aims) and the player's own aims, and
 * checks the resulting numbers, poses, aim points and packets. A pushed attack result is looked at
 * after an update(), while aims, skills and mob damage show at once. An aim counts down in steps
 * of 8 ms and then fires or ends, so the tests step exactly as far as its length. Characters, mobs
 * and aims live on between the passes of a loop, which is why the loops remove them before reusing
 * an id.
 */
#include "combat_fixture.h"

#include "character/look/stance.h"

#include <algorithm>
#include <climits>

namespace pq::test {
namespace {

// Whether the body holds the 4-byte little-endian value.
bool carries(const std::vector<uint8_t>& body, int32_t value) {
    // Unsigned, so that the shifts below are plain bit operations for negative values too.
    const auto v = static_cast<uint32_t>(value);
    const uint8_t bytes[] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                             static_cast<uint8_t>(v >> 24)};
    // The bytes are found at any offset, so a hit tells that the value occurs, not in which field.
    return std::search(body.begin(), body.end(), std::begin(bytes), std::end(bytes)) != body.end();
}

class OthersCombat : public CombatFixture {
protected:
    // Another character's result without targets.
    static AttackResult result_of(int32_t attacker, int32_t skill, bool to_left) {
        AttackResult r;
        r.attacker = attacker;
        r.skill = skill;
        r.level = 1;
        r.speed = 7;
        r.hit_count = 1;
        r.to_left = to_left;
        return r;
    }

    // Updates until the first bullet flies; its aim point.
    Point<int16_t> first_bullet_target() {
        // The limit of 200 steps makes a bullet that never flies fail the check below instead of
        // hanging the test.
        for (int i = 0; i < 200 && combat.get_bullets().empty(); ++i)
            update();
        EXPECT_FALSE(combat.get_bullets().empty());
        // front() on an empty list is undefined, so a failed wait returns a default point.
        return combat.get_bullets().empty() ? Point<int16_t>() : combat.get_bullets().front().target_point;
    }
};

// No code of its own: it gives the tests of aims their own suite name with the same helpers.
class Aims : public OthersCombat {};

TEST_F(OthersCombat, AResultOfAnUnknownAttackerIsDropped) {
    spawn(5, 60);
    // Nobody with id 77 is spawned, while the target mob is there, so only the attacker can be the
    // reason for the drop.
    AttackResult result = result_of(77, 0, false);
    result.targets[5] = {{12, false}};
    combat.push_attack_result(result);
    update();
    EXPECT_TRUE(combat.get_damage_numbers().empty());
    EXPECT_EQ(combat.get_queued_hits(), 0u);
}

TEST_F(OthersCombat, AnAimWithoutAimTimeLasts68Steps) {
    spawn_char(30, -40);
    combat.show_char_aim(30, CUSTOM_CHAIN, 1, 0);
    ASSERT_EQ(combat.get_aims().size(), 1u);
    EXPECT_FALSE(combat.get_aims().front().own);
    EXPECT_EQ(combat.get_aims().front().steps, 68);
    EXPECT_TRUE(chars.get_char(30)->is_facing_right());
    // After 67 steps the aim still stands; the 68th ends it.
    update(67);
    EXPECT_EQ(combat.get_aims().size(), 1u);
    update();
    EXPECT_TRUE(combat.get_aims().empty());
    // A second aim of the same caster replaces the first.
    combat.show_char_aim(30, CUSTOM_CHAIN, 1, 1);
    combat.show_char_aim(30, CUSTOM_CHAIN, 1, 1);
    EXPECT_EQ(combat.get_aims().size(), 1u);
    // Nobody there: nothing.
    combat.show_char_aim(31, CUSTOM_CHAIN, 1, 1);
    EXPECT_EQ(combat.get_aims().size(), 1u);
}

TEST_F(OthersCombat, TheAttackConsumesItsAimAndIsNotPosedAgainInTheAimStance) {
    const auto stab = static_cast<uint8_t>(Stance::STABO1);
    // With an aim the character keeps the stance the aim gave it; without one it takes the stance
    // named in the result.
    for (const bool aimed : {true, false}) {
        combat.clear();
        OtherChar& other = spawn_char(30, -40);
        if (aimed) {
            combat.show_char_aim(30, CUSTOM_CHAIN, 1, 0);
            ASSERT_EQ(other.get_look().get_stance(), Stance::SWINGO1);
        }
        AttackResult result = result_of(30, CUSTOM_CHAIN, false);
        // Must differ from the aim's SWINGO1, or the two outcomes could not be told apart.
        result.stance = stab;
        combat.push_attack_result(result);
        update();
        EXPECT_TRUE(combat.get_aims().empty()) << aimed;
        EXPECT_EQ(other.get_look().get_stance(), aimed ? Stance::SWINGO1 : Stance::STABO1) << aimed;
        chars.remove(30);
    }
}

TEST_F(OthersCombat, MobDamageOfOthersShowsOnlyAPositiveHitOnAPresentMob) {
    spawn(5, 60);
    struct Case {
        int32_t oid;
        int32_t damage;
        size_t numbers;
    };
    // The numbers add up over the cases, so the one valid hit has to come last. Mob 9 is not
    // there.
    for (const Case& c : {Case{5, 0, 0}, Case{5, -3, 0}, Case{9, 40, 0}, Case{5, 40, 1}}) {
        combat.show_mob_damage(c.oid, c.damage, DamageNumber::NORMAL);
        EXPECT_EQ(combat.get_damage_numbers().size(), c.numbers) << c.oid << " " << c.damage;
    }
}

TEST_F(OthersCombat, ACharactersSkillTurnsOnlyWithAFacingAndTeleportsPlayTheirArt) {
    struct Case {
        int8_t facing;
        int32_t skill;
        bool right_after;
        size_t effects;
    };
    // A facing of -1 keeps the direction and 0 turns the character left. It starts out facing
    // right, so only a turn to the left can be seen.
    for (const Case& c : {Case{-1, CUSTOM_STRIKE, true, 0}, Case{0, CUSTOM_STRIKE, false, 0},
                          Case{-1, 2101002, true, 1}, Case{-1, CUSTOM_BLINK, true, 1}, Case{1, CUSTOM_BUFF, true, 1}}) {
        OtherChar& other = spawn_char(30, -40);
        other.set_direction(true);
        combat.show_char_skill(30, c.skill, 1, 0, c.facing);
        EXPECT_EQ(other.is_facing_right(), c.right_after) << c.skill;
        EXPECT_EQ(other.get_effects().size(), c.effects) << c.skill;
        chars.remove(30);
    }
    // There is nothing to compare here; the call just has to return without touching a missing
    // character.
    combat.show_char_skill(31, 2101002, 1, 0, 1);  // nobody there
}

TEST_F(OthersCombat, AnAimedSkillWithoutTargetsOnAPvpMapAimsAtTheNearestCharacter) {
    // The attacker at x 100 faces left: its range runs from -100 to 100.
    struct Case {
        int32_t skill;
        bool pvp;
        bool other_near;
        Point<int16_t> expected;
    };
    // With nobody at 40 the nearest character in range is the player at x 0. Off a PvP map
    // characters are not looked for, and the bullet flies to the end of the range, 100 - 200 =
    // -100.
    for (const Case& c : {Case{CUSTOM_NEAR, true, true, {40, -30}}, Case{CUSTOM_NEAR, true, false, {0, -30}},
                          Case{CUSTOM_NEAR, false, true, {-100, -26}}, Case{CUSTOM_CHAIN, true, true, {40, -30}}}) {
        // A bullet left from the last pass would otherwise be taken for the first one of this
        // pass.
        combat.clear();
        player.pvp_enabled = c.pvp;
        spawn_char(30, 100);
        spawn_char(32, -150);  // outside the range
        if (c.other_near)
            spawn_char(31, 40);
        combat.push_attack_result(result_of(30, c.skill, true));
        // This skill throws a hook and no bullet, so its aim point is read from another list.
        if (c.skill == CUSTOM_CHAIN) {
            update();
            ASSERT_EQ(combat.get_hooks().size(), 1u);
            EXPECT_EQ(combat.get_hooks().front().target, c.expected);
        } else {
            EXPECT_EQ(first_bullet_target(), c.expected) << c.pvp << c.other_near;
        }
        for (const int32_t oid : {30, 31, 32})
            chars.remove(oid);
    }
}

TEST_F(Aims, TheAimPacketIsByteExact) {
    combat.use_move(CUSTOM_FAR);
    ASSERT_EQ(combat.get_aims().size(), 1u);
    EXPECT_TRUE(combat.get_aims().front().own);
    EXPECT_EQ(combat.get_aims().front().steps, 10);  // 80 ms at speed factor 1
    const auto bodies = of(received(), 93);
    ASSERT_EQ(bodies.size(), 1u);
    // The whole packet is compared, starting with the opcode 93 as two bytes, low byte first.
    const std::vector<uint8_t> expected = {93, 0, 0x7B, 0x27, 0, 0, 1, 0, 7, 0};
    EXPECT_EQ(bodies.front(), expected);
}

TEST_F(Aims, AnAimTimeBeyond32BitsIsHeld) {
    combat.use_move(CUSTOM_LONG_AIM);
    ASSERT_EQ(combat.get_aims().size(), 1u);
    // The time is held at the largest value. Wrapped to a negative number it could not count down
    // properly.
    EXPECT_EQ(combat.get_aims().front().steps, INT32_MAX);
}

TEST_F(Aims, AnOwnAimBlocksOtherMovesUntilItFires) {
    combat.use_move(CUSTOM_FAR);
    // Read after the aim has begun, so that only the second move could change it.
    const int32_t before = combat.get_attack_count();
    combat.use_move(0);
    EXPECT_EQ(combat.get_attack_count(), before);
}

TEST_F(Aims, AFarAimLocksTheFarthestTargetAndKeepsItUnless40PxFartherIsFound) {
    // Since carries() matches at any offset, ids this large keep small counts and coordinates from
    // being mistaken for them.
    constexpr int32_t LOCKED = 70001;
    constexpr int32_t LATER = 70002;
    struct Case {
        int16_t later_x;
        int32_t hit;
    };
    // The locked mob stands at 200. One at 230 is just 30 px farther and is ignored; one at 260 is
    // 60 px farther and takes over.
    const std::vector<Case> cases = {{230, LOCKED}, {260, LATER}};
    for (const Case& c : cases) {
        spawn(LOCKED, 200);
        spawn(70003, 60);
        combat.use_move(CUSTOM_FAR);
        ASSERT_EQ(combat.get_aims().size(), 1u);
        EXPECT_EQ(combat.get_aims().front().mob_target, LOCKED);
        spawn(LATER, c.later_x);
        // The aim lasts 10 steps, so it fires within this call, after the later mob has appeared.
        update(10);
        EXPECT_TRUE(combat.get_aims().empty());
        mobs.clear();
        // Lets the attack and its delays run out, or the next pass could not start its aim.
        update(200);
    }
    const auto attacks = of(received(), 44);
    ASSERT_EQ(attacks.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Both ids are checked, so a packet that lists both mobs fails as well.
        const int32_t missed = cases[i].hit == LOCKED ? LATER : LOCKED;
        EXPECT_TRUE(carries(attacks[i], cases[i].hit)) << cases[i].later_x;
        EXPECT_FALSE(carries(attacks[i], missed)) << cases[i].later_x;
    }
}

TEST_F(Aims, AnAimWhoseWeaponChangedEndsWithoutAttacking) {
    spawn(5, 200);
    combat.use_move(CUSTOM_FAR);
    ASSERT_EQ(combat.get_aims().size(), 1u);
    // Changing the type kept in the aim has the same effect as changing the weapon: the two no
    // longer agree when the aim would fire.
    combat.get_aims().front().weapon_type = 0;
    update(10);
    EXPECT_TRUE(combat.get_aims().empty());
    EXPECT_TRUE(of(received(), 44).empty());
}

}  // namespace
}  // namespace pq::test
