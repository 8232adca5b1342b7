/*
 * Checks what Combat shows for events reported to it: boss warnings, heals and moves of
 * characters, grapple ropes and critical reports. The cases call a show or apply method, step
 * Combat with update(), which adds 8 ms to the fake clock per call, and read the lists and the
 * camera state that result. The camera belongs to the shared Stage, so a shake outlives the call
 * that made it. In the critical cases the hit and the report name the same mob 5 and damage 10.
 */
#include "combat_fixture.h"

namespace pq::test {
namespace {

using P = Point<int16_t>;

class CombatDisplays : public CombatFixture {
protected:
    // Lands the player's own hit of damage 10 on mob 5.
    void land_hit() {
        AttackResult r;
        r.attacker = player.get_oid();
        r.hit_count = 1;
        r.targets[5] = {{10, false}};
        combat.queue_effects(player, combat.get_move(0), r);
        // Steps until the hit has landed, for at most 300 updates (2400 ms). The loop stops right
        // after the landing update, and the late-report case counts from there.
        for (int i = 0; i < 300 && combat.get_queued_hits() > 0; ++i)
            update();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(combat.get_queued_hits(), 0u);
    }

    // Needs at least one number on show, since back() of an empty list is undefined.
    const DamageNumber& last_number() const { return combat.get_damage_numbers().back(); }
};

TEST_F(CombatDisplays, AWarningLastsItsStepsAndAMissingOneShowsNothing) {
    struct Case {
        int32_t mob;
        int32_t ms;
        int32_t steps;  // 0: no warning
    };
    // Times are cut to whole 8 ms steps: 10 ms gives 1, 800 ms gives 100. MOB has no warning art,
    // so even 800 ms shows nothing.
    for (const Case& c : {Case{BOSS, 10, 1}, Case{BOSS, 800, 100}, Case{BOSS, 0, 0}, Case{MOB, 800, 0}}) {
        // Clears the shake of the case before, so the 0 expected below speaks for this call alone.
        Stage::get().get_camera().shake(0, 0, 0);
        combat.show_boss_warning(c.mob, P(10, 20), c.ms);
        if (c.steps == 0) {
            EXPECT_TRUE(combat.get_warnings().empty()) << c.mob << " " << c.ms;
            EXPECT_EQ(Stage::get().get_camera().get_shake_remaining(), 0) << c.mob << " " << c.ms;
            continue;
        }
        ASSERT_EQ(combat.get_warnings().size(), 1u);
        EXPECT_EQ(combat.get_warnings().front().position, P(10, 20));
        // With one step this is update(0), which runs nothing, so the single update() below must
        // end the warning.
        update(c.steps - 1);
        EXPECT_EQ(combat.get_warnings().size(), 1u) << c.ms;
        update();
        EXPECT_TRUE(combat.get_warnings().empty()) << c.ms;
    }
}

TEST_F(CombatDisplays, AWarningShakesAtMost3000Ms) {
    combat.show_boss_warning(BOSS, P(0, 0), 5000);
    EXPECT_EQ(Stage::get().get_camera().get_shake_strength(), 5);
    EXPECT_EQ(Stage::get().get_camera().get_shake_remaining(), 3000);
    // The later call replaces the 3000 ms still left, even though its own time is shorter.
    combat.show_boss_warning(BOSS, P(0, 0), 1000);
    EXPECT_EQ(Stage::get().get_camera().get_shake_remaining(), 1000);
    Stage::get().get_camera().shake(0, 0, 0);
}

TEST_F(CombatDisplays, AHealShowsItsNumberOnOthersOnlyAndItsDrainOnAnyone) {
    OtherChar& other = spawn_char(30, 40);
    struct Case {
        Char* target;
        int32_t skill;
        size_t numbers;
        size_t effects;
    };
    // Of these skills only CUSTOM_DOME has drain art, so skill 0 and CUSTOM_STRIKE add no effect.
    for (const Case& c : {Case{&player, CUSTOM_DOME, 0, 1}, Case{&other, CUSTOM_DOME, 1, 1}, Case{&other, 0, 1, 0},
                          Case{&other, CUSTOM_STRIKE, 1, 0}}) {
        // Three cases share one character whose lists keep growing, so each case compares against
        // its own starting sizes.
        const size_t numbers = c.target->get_damage_numbers().size();
        const size_t effects = c.target->get_effects().size();
        combat.show_char_heal(c.target->get_oid(), 50, c.skill);
        EXPECT_EQ(c.target->get_damage_numbers().size() - numbers, c.numbers) << c.target->get_oid() << " " << c.skill;
        EXPECT_EQ(c.target->get_effects().size() - effects, c.effects) << c.target->get_oid() << " " << c.skill;
    }
    combat.show_char_heal(31, 50, CUSTOM_DOME);  // nobody there
}

TEST_F(CombatDisplays, AMoveTurnsOnlyForTheSideKinds) {
    struct Case {
        uint8_t kind;
        bool right_before;
        bool right_after;
    };
    // Kind 3 turns left and kind 4 right. Both start facing the other way, so a missing turn would
    // show.
    for (const Case& c : {Case{3, true, false}, Case{4, false, true}, Case{1, true, true}, Case{0, false, false}}) {
        OtherChar& other = spawn_char(30, 40);
        other.set_direction(c.right_before);
        // Both positions are equal, so a turn can only come from the kind.
        combat.show_char_move(30, CUSTOM_LEAP, 1, c.kind, P(40, 0), P(40, 0));
        EXPECT_EQ(other.is_facing_right(), c.right_after) << int{c.kind};
        chars.remove(30);
    }
    combat.show_char_move(player.get_oid(), CUSTOM_LEAP, 1, 3, P(0, 0), P(0, 0));  // the player is not moved here
    EXPECT_TRUE(player.is_facing_right());
}

TEST_F(CombatDisplays, AGrappleRopeIsReplacedAndEndsNearItsTarget) {
    OtherChar& other = spawn_char(30, -40);
    // A move that ends where it starts makes no rope.
    combat.show_char_move(30, CUSTOM_GRAPPLE, 1, 0, P(-40, 0), P(-40, 0));
    EXPECT_TRUE(combat.get_char_grapples().empty());
    combat.show_char_move(30, CUSTOM_GRAPPLE, 1, 0, P(-40, 0), P(70, 0));
    ASSERT_EQ(combat.get_char_grapples().size(), 1u);
    EXPECT_EQ(combat.get_char_grapples().front().steps, 50);  // 110 px
    combat.show_char_move(30, CUSTOM_GRAPPLE, 1, 0, P(-40, 0), P(200, 0));
    ASSERT_EQ(combat.get_char_grapples().size(), 1u);
    EXPECT_EQ(combat.get_char_grapples().front().target, P(200, 0));
    update();
    EXPECT_EQ(combat.get_char_grapples().size(), 1u);
    // 16 px before the target already counts as arrived.
    other.set_position(P(184, 0));
    update();
    EXPECT_TRUE(combat.get_char_grapples().empty());
    // A rope whose character leaves goes too.
    combat.show_char_move(30, CUSTOM_GRAPPLE, 1, 0, P(-40, 0), P(-300, 0));
    chars.remove(30);
    update();
    EXPECT_TRUE(combat.get_char_grapples().empty());
}

TEST_F(CombatDisplays, AReportBeforeTheHitMakesItACriticalOfTheServersValue) {
    spawn(5, 60);
    combat.apply_crit_report(5, 10, 99);
    EXPECT_EQ(combat.get_pending_crits().size(), 1u);
    land_hit();
    EXPECT_EQ(last_number().get_kind(), DamageNumber::CRITICAL);
    EXPECT_EQ(last_number().get_digits(), "99");
    EXPECT_TRUE(combat.get_pending_crits().empty());
    EXPECT_TRUE(combat.get_unconfirmed_hits().empty());
}

TEST_F(CombatDisplays, AReportAfterTheHitAddsACriticalNumberUnlessItsValueIs0) {
    spawn(5, 60);
    // The second round needs the first to have left no unconfirmed hit or pending critical behind.
    for (const int32_t value : {99, 0}) {
        land_hit();
        EXPECT_EQ(last_number().get_kind(), DamageNumber::NORMAL);
        ASSERT_EQ(combat.get_unconfirmed_hits().size(), 1u);
        const size_t numbers = combat.get_damage_numbers().size();
        combat.apply_crit_report(5, 10, value);
        EXPECT_TRUE(combat.get_unconfirmed_hits().empty()) << value;
        EXPECT_TRUE(combat.get_pending_crits().empty()) << value;
        EXPECT_EQ(combat.get_damage_numbers().size(), numbers + (value > 0 ? 1 : 0)) << value;
        if (value > 0) {
            EXPECT_EQ(last_number().get_kind(), DamageNumber::CRITICAL);
            EXPECT_EQ(last_number().get_digits(), "99");
        }
    }
}

TEST_F(CombatDisplays, AReport249UpdatesAfterItsHitIsNotPaired) {
    spawn(5, 60);
    // After 248 updates the hit still waits and takes the report. One update later it has expired,
    // so the report stays pending for a hit to come.
    for (const int late : {248, 249}) {
        land_hit();
        update(late);
        combat.apply_crit_report(5, 10, 99);
        EXPECT_EQ(combat.get_pending_crits().size(), late == 249 ? 1u : 0u) << late;
        EXPECT_TRUE(combat.get_unconfirmed_hits().empty()) << late;
        combat.get_pending_crits().clear();
    }
}

}  // namespace
}  // namespace pq::test
