/*
 * Checks how Combat times and repeats moves: the move cache, the attack pose and delay, held
 * moves, skill echoes, pushed results and the choice of air jump. Time passes only through
 * update(), 8 ms per call, so limits are tested on the exact step before and after they take
 * effect. Player and Combat share the state behind an attack: the pose sits in the player, the
 * delay in Combat, and both must be over before a held move repeats.
 */
#include "combat_fixture.h"

#include "ui/widgets/key_mapping.h"

namespace pq::test {
namespace {

class CombatStep : public CombatFixture {};

TEST_F(CombatStep, TheRegularAttackIsMoveZeroAndEachSkillIsMadeOnce) {
    SpecialMove& regular = combat.get_move(0);
    EXPECT_EQ(regular.get_id(), 0);
    EXPECT_FALSE(regular.is_skill());
    // Asking for move 0 adds nothing to the skill cache.
    EXPECT_EQ(combat.get_cached_skills(), 0u);
    SpecialMove& first = combat.get_move(CUSTOM_STRIKE);
    SpecialMove& second = combat.get_move(CUSTOM_STRIKE);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.get_id(), CUSTOM_STRIKE);
    EXPECT_EQ(combat.get_cached_skills(), 1u);
}

TEST_F(CombatStep, AHeldAttackPoseEndsOnStep91) {
    player.send_action(KeyAction::ATTACK, true);
    player.set_attacking(true);
    update(90);
    EXPECT_TRUE(player.is_attack_locked());
    // The pose outlasts 90 updates (720 ms) and ends in the 91st; the count is back at 0 after the
    // 92nd.
    EXPECT_EQ(combat.get_attack_hold_steps(), 90);
    update();
    EXPECT_FALSE(player.is_attack_locked());
    update();
    EXPECT_EQ(combat.get_attack_hold_steps(), 0);
}

TEST_F(CombatStep, AHeldMoveRepeatsOnlyWithoutAttackDelayAndPose) {
    spawn(5, 60);
    combat.hold_move(CUSTOM_STRIKE);
    ASSERT_EQ(combat.get_held_move(), CUSTOM_STRIKE);
    combat.use_move(CUSTOM_STRIKE);
    ASSERT_EQ(combat.get_attack_count(), 1);
    const int16_t delay = combat.get_attack_delay_left();
    // 900 ms are 112.5 steps of 8 ms, cut to 112.
    ASSERT_EQ(delay, 112);  // 900 ms at factor 1
    update(delay - 1);
    EXPECT_EQ(combat.get_attack_count(), 1);
    // The delay has run out, but the attack pose still holds.
    player.set_attacking(true);
    // The first of these three updates uses up the last delay step, so only the pose can still
    // stop the repeat.
    update(3);
    EXPECT_EQ(combat.get_attack_count(), 1);
    player.set_attacking(false);
    update();
    EXPECT_EQ(combat.get_attack_count(), 2);
    combat.release_move(CUSTOM_STRIKE);
    EXPECT_EQ(combat.get_held_move(), 0);
    // 200 updates outlast the 112-step delay, so a move still held would have had time to repeat.
    update(200);
    EXPECT_EQ(combat.get_attack_count(), 2);
}

TEST_F(CombatStep, HoldingANonAttackChangesNothing) {
    combat.hold_move(CUSTOM_BUFF);
    EXPECT_EQ(combat.get_held_move(), 0);
    combat.hold_move(CUSTOM_STRIKE);
    // A refused hold also leaves the move held before it in place.
    combat.hold_move(CUSTOM_BUFF);
    EXPECT_EQ(combat.get_held_move(), CUSTOM_STRIKE);
}

TEST_F(CombatStep, TheEchoOfAMoveAppliedWithin90StepsShowsNoSecondEffect) {
    combat.use_move(CUSTOM_BUFF);
    const size_t shown = player.get_effects().size();
    ASSERT_GE(shown, 1u);
    combat.show_skill_echo(CUSTOM_BUFF);
    // Neither echo, at step 0 or at step 89, may add to the effects that use_move() showed itself.
    update(89);
    combat.show_skill_echo(CUSTOM_BUFF);
    EXPECT_EQ(player.get_effects().size(), shown);
    // Another move's echo shows; so does this one's after 90 steps.
    combat.show_skill_echo(CUSTOM_JUMP);
    EXPECT_EQ(player.get_effects().size(), shown + 1);
    // This is the 90th update since the move was used, where the echo counts as new again.
    update();
    combat.show_skill_echo(CUSTOM_BUFF);
    EXPECT_EQ(player.get_effects().size(), shown + 2);
}

TEST_F(CombatStep, TheAttackDelaySurvivesAMapChange) {
    spawn(5, 60);
    combat.use_move(0);
    ASSERT_EQ(combat.get_attack_count(), 1);
    update(10);
    combat.clear();
    EXPECT_EQ(combat.get_attack_delay_left(), 102);
    // Drops the pose so that only the 102 steps left of the 112 can refuse the second attack.
    player.set_attacking(false);
    combat.use_move(0);
    EXPECT_EQ(combat.get_attack_count(), 1);
}

TEST_F(CombatStep, AResultPushedBetweenUpdatesRunsInTheNext) {
    spawn(5, 60);
    spawn_char(30, -40);
    AttackResult result;
    result.attacker = 30;
    result.speed = 7;  // an attack-speed factor of 1
    result.hit_count = 1;
    result.targets[5] = {{12, false}};
    combat.push_attack_result(result);
    EXPECT_TRUE(combat.get_damage_numbers().empty());
    update();
    EXPECT_EQ(combat.get_damage_numbers().size(), 1u);
}

TEST_F(CombatStep, AHitOfAShownResultDueAt8LandsInThatUpdateAt9InTheNext) {
    spawn(5, 60);
    spawn_char(30, -40);
    for (const int delay : {8, 9}) {
        // Mounts an archive in which CUSTOM_SLOW has this hit delay; the speed factor of 1 keeps
        // it unscaled.
        write_skills(delay);
        AttackResult result;
        result.attacker = 30;
        result.speed = 7;  // an attack-speed factor of 1
        result.skill = CUSTOM_SLOW;
        result.hit_count = 1;
        result.targets[5] = {{12, false}};
        combat.push_attack_result(result);
        update();
        // The pushed result is queued and the clock moved on by 8 ms within one update: a hit due
        // at 8 lands at once, one due at 9 waits for the update at 16.
        EXPECT_EQ(combat.get_queued_hits(), delay == 8 ? 0u : 1u) << delay;
        update();
        EXPECT_EQ(combat.get_queued_hits(), 0u) << delay;
    }
}

TEST_F(CombatStep, AnAirJumpUsesTheCustomSkillThenTheLearnedOneThenTheKnights) {
    struct Case {
        bool custom_mode;
        int32_t thief_level;
        int32_t expected;
    };
    // The custom skill wins even though 4111006 is learned too. With that at level 0, the last
    // case falls back to 13101003, which the fixture never teaches.
    for (const Case c : {Case{true, 1, CUSTOM_JUMP}, Case{false, 1, 4111006}, Case{false, 0, 13101003}}) {
        set_pool(c.custom_mode);
        player.change_skill(4111006, c.thief_level, 20, 0);
        EXPECT_EQ(player.get_air_jump_skill(), c.custom_mode ? CUSTOM_JUMP : 0);
        // A fresh Combat starts with an empty cache, so a count of 1 proves that no other skill
        // was tried.
        Combat local{player, chars, mobs, reactors, physics};
        player.get_physics_object().on_ground = false;
        player.request_air_jump();
        local.update();
        EXPECT_TRUE(local.has_move(c.expected)) << c.expected;
        EXPECT_EQ(local.get_cached_skills(), 1u) << c.expected;
        // Lands the player and steps it before the next case asks for another air jump.
        player.get_physics_object().on_ground = true;
        player.update(physics);
    }
}

}  // namespace
}  // namespace pq::test
