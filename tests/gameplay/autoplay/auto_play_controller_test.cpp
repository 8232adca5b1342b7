/*
 * Drives the auto-play controller step by step on a demo map and checks its state, its decision
 * text and the keys it sends. Tests toggle auto-play on, often write a plan, counter or key
 * straight into its fields, call step, then compare. take_sent both reads and empties the key
 * record, so a call with no check around it discards what the setup sent. Auto-play's state, the
 * Stage and the settings record are reached through shared accessors or globals, so loops that
 * enter a map repeatedly toggle off and clear the Stage before the next round.
 */
#include "gameplay/autoplay/auto_play.h"

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "../../support/auto_play_fixture.h"
#include "../../support/process_state.h"
#include "demodata/demo_contributors.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "testserver/packet.h"
#include "ui/windows/hud/auto_play_settings.h"

namespace pq {
namespace {

using AutoPlaySent = std::vector<std::string>;

// Adds a physically held key to the shared fixture. The tests that need assist to last use it,
// since assist counts down again once the key is up.
class AutoPlayController : public test::AutoPlayTest {
protected:
    // A key the person holds on the keyboard, as the UI and the Stage see it.
    void hold_key(int glfw_key, int32_t action, bool pressed) {
        // The UI takes the GLFW key code and the Stage the action it stands for. Both need the
        // same pressed value, so a release has to pass through here as well, or one of them would
        // still see the key down.
        UI::get().send_key(glfw_key, pressed);
        Stage::get().send_key(KeyType::ACTION, action, pressed);
    }
};

TEST_F(AutoPlayController, APressWhileOffIsRecordedWithoutAssist) {
    enter();
    press(KeyType::ACTION, KeyAction::LEFT);
    press(KeyType::SKILL, 1001004);
    AutoPlay& play = autoplay();
    EXPECT_TRUE(play.player_keys[KeyAction::LEFT]);
    // An action key is stored as a down flag, but a skill key as a step counter that starts at
    // SKILL_KEY_STEPS. Releasing the skill key sets the counter to 0 at once instead of letting it
    // run out.
    EXPECT_EQ(play.player_skill_keys[1001004], AutoPlay::SKILL_KEY_STEPS);
    EXPECT_EQ(play.assist_steps, 0);
    release(KeyType::SKILL, 1001004);
    EXPECT_EQ(play.player_skill_keys[1001004], 0);
    EXPECT_FALSE(play.is_player_in_control());
}

// The first press starts assist and drops what auto-play was doing: its keys, the climb and both
// step counters. A press during assist skips that clean-up and sets the count back to 375.
TEST_F(AutoPlayController, TheFirstPressWhileOnHandsOverAndLaterOnesOnlyRestart) {
    enter();
    AutoPlay& play = autoplay();
    play.toggle();
    play.set_key(KeyAction::RIGHT, true);
    play.set_key(KeyAction::UP, true);
    play.climb.active = true;
    play.jump_down_steps = 9;
    play.key_release_steps = 4;
    take_sent();

    // The person presses UP, which auto-play also holds: only RIGHT is let go.
    press(KeyType::ACTION, KeyAction::UP);
    // No release goes out for UP: the person now holds it, and a U- would cut off their own press.
    // Auto-play still clears its own held flag for it.
    EXPECT_EQ(take_sent(), (AutoPlaySent{"R-"}));
    EXPECT_FALSE(play.held_keys[KeyAction::RIGHT]);
    EXPECT_FALSE(play.held_keys[KeyAction::UP]);
    EXPECT_FALSE(play.climb.active);
    EXPECT_EQ(play.jump_down_steps, 0);
    EXPECT_EQ(play.key_release_steps, 0);
    EXPECT_EQ(play.assist_steps, 375);
    EXPECT_TRUE(play.is_player_in_control());

    step(10);
    // DOWN and the climb are set during assist to show that the second press leaves them alone.
    // Were the handover repeated, a release of DOWN would be sent and the climb cancelled.
    play.set_key(KeyAction::DOWN, true);
    play.climb.active = true;
    take_sent();
    press(KeyType::ACTION, KeyAction::LEFT);
    EXPECT_TRUE(take_sent().empty());
    EXPECT_TRUE(play.held_keys[KeyAction::DOWN]);
    EXPECT_TRUE(play.climb.active);
    EXPECT_EQ(play.assist_steps, 375);
}

TEST_F(AutoPlayController, AHeldActionKeyKeepsAssistAndASkillPressLasts125Steps) {
    enter();
    AutoPlay& play = autoplay();
    play.toggle();
    hold_key(GLFW_KEY_LEFT, KeyAction::LEFT, true);
    // 1000 steps are far more than the 375 of assist, so the count can stay full here only because
    // the held key renews it.
    step(1000);
    EXPECT_EQ(play.assist_steps, 375);
    hold_key(GLFW_KEY_LEFT, KeyAction::LEFT, false);
    step(374);
    EXPECT_EQ(play.assist_steps, 1);
    // The text is written before the count drops: the 374th step starts at 2, reports 2 and leaves
    // 1. The next step takes it to 0 and ends assist.
    EXPECT_EQ(play.decision, "assist: the player is in control (2 ticks left)");
    step();
    EXPECT_EQ(play.assist_steps, 0);
    EXPECT_FALSE(play.is_player_in_control());

    press(KeyType::SKILL, 1001004);
    // The skill press holds the count at 375 for 124 steps, and the 125th is the first to lower
    // it. With 374 more, assist ends 499 steps after the press.
    step(124);
    EXPECT_EQ(play.assist_steps, 375);
    step();
    EXPECT_EQ(play.assist_steps, 374);
    step(374);
    EXPECT_EQ(play.assist_steps, 0);
}

TEST_F(AutoPlayController, TheKeyPrimitivesSendOnlyChanges) {
    enter();
    AutoPlay& play = autoplay();
    play.toggle();
    play.set_key(KeyAction::JUMP, true);
    play.set_key(KeyAction::JUMP, true);
    // JUMP is the exception to sending changes: each press goes out even while the key is already
    // held. The arrow keys below are sent once and then stay quiet.
    EXPECT_EQ(take_sent(), (AutoPlaySent{"J+", "J+"}));
    play.set_key(KeyAction::LEFT, true);
    play.set_key(KeyAction::LEFT, true);
    EXPECT_EQ(take_sent(), (AutoPlaySent{"L+"}));
    // The player's own record shows LEFT up: the press goes again.
    player().send_action(KeyAction::LEFT, false);
    play.set_key(KeyAction::LEFT, true);
    EXPECT_EQ(take_sent(), (AutoPlaySent{"L+"}));
    play.set_key(KeyAction::RIGHT, false);
    EXPECT_TRUE(take_sent().empty());
    play.release_keys();
    // One release per held key, although JUMP was pressed twice and LEFT sent twice. RIGHT was
    // never down, so nothing is sent for it.
    EXPECT_EQ(take_sent(), (AutoPlaySent{"J-", "L-"}));

    // The person holds the attack key: auto-play leaves it alone.
    press(KeyType::ACTION, KeyAction::ATTACK);
    take_sent();
    // Neither the press nor the release may go out here. A release from auto-play would end the
    // attack the person is still holding.
    play.set_attack_key(true);
    play.set_attack_key(false);
    EXPECT_TRUE(take_sent().empty());
    release(KeyType::ACTION, KeyAction::ATTACK);
    play.set_attack_key(true);
    EXPECT_EQ(take_sent(), (AutoPlaySent{"A+"}));
}

TEST_F(AutoPlayController, ChatLinesComeOnlyFromToggleAndResetKeepsEnabled) {
    enter();
    std::vector<std::string> lines = chat_texts();
    AutoPlay& play = autoplay();
    play.toggle();
    step(3);
    // A planning step leaves the countdown at 2 and the next two take it to 1 and 0, so planning
    // runs on steps 1, 4, 7 and so on.
    EXPECT_EQ(play.plan_countdown, 0);  // due again on step 4
    play.set_key(KeyAction::RIGHT, true);
    take_sent();
    play.reset();
    EXPECT_EQ(take_sent(), (AutoPlaySent{"R-"}));
    EXPECT_TRUE(play.is_enabled());
    // Reset discards the platform graph and the next step builds it again. That same step plans at
    // once, which is why the countdown then reads 2 and not a value carried over from before.
    EXPECT_FALSE(play.graph.is_built());
    step();
    EXPECT_TRUE(play.graph.is_built());
    EXPECT_EQ(play.plan_countdown, 2);
    play.toggle();
    EXPECT_FALSE(play.is_enabled());
    // Two lines are expected after those present on entry, one for each toggle. The reset in
    // between adds none.
    lines.push_back("[AutoPlay] On - searching the map for monsters. Type @autoplay again to stop.");
    lines.push_back("[AutoPlay] Off.");
    EXPECT_EQ(chat_texts(), lines);
    // Off: nothing runs.
    const int32_t countdown = play.plan_countdown;
    step(5);
    EXPECT_EQ(play.plan_countdown, countdown);
}

TEST_F(AutoPlayController, ASwordClosesInOnItsPlatformButABowDoesNot) {
    for (const auto& [weapon, closes] : {std::pair{1302000, true}, std::pair{1452000, false}}) {
        enter(100000000, weapon);
        step(30);
        const Point<int16_t> p = player().get_position();
        spawn_mob(5, static_cast<int16_t>(p.x() + 150), p.y());
        AutoPlay& play = autoplay();
        play.toggle();
        step();
        // The step above has just planned and left the countdown at 2, so the plan written here is
        // still in place on the next step. With the countdown at 0, that step would plan again and
        // could overwrite it.
        play.plan.move = 0;
        play.plan.first_mob = 5;
        // The first step chased the mob: its walk is let go.
        play.release_keys();
        take_sent();
        step();
        // The decision names the plan after the branch; the regular attack
        // is held either way.
        const std::string branch = closes ? "fight, closing in: " : "fight: ";
        EXPECT_EQ(play.decision, branch + describe_plan(play.plan)) << weapon;
        EXPECT_EQ(take_sent(), closes ? (AutoPlaySent{"A+", "R+"}) : AutoPlaySent{"A+"}) << weapon;
        EXPECT_EQ(play.near_oid, 5) << weapon;
        // Auto-play can stay enabled across a Stage clear, as the log test below relies on. Left
        // on here, the next weapon's toggle would switch it off.
        play.toggle();
        Stage::get().clear();
    }
}

TEST_F(AutoPlayController, WithoutAMonsterItWaitsWithLeftAndRightUp) {
    enter();
    step(30);
    AutoPlay& play = autoplay();
    play.toggle();
    play.set_key(KeyAction::LEFT, true);
    take_sent();
    step();
    EXPECT_EQ(play.decision, "wait: no reachable monster (0 ignored)");
    // RIGHT was already up, so waiting sends just the one release.
    EXPECT_EQ(take_sent(), (AutoPlaySent{"L-"}));
    EXPECT_FALSE(player().is_key_down(KeyAction::LEFT));
    EXPECT_FALSE(player().is_key_down(KeyAction::RIGHT));
    EXPECT_FALSE(play.is_live_target(0));
    EXPECT_FALSE(play.is_live_target(77));
}

// After ten seconds of waiting a monster comes on the perch: the climb
// toward it starts, rather than being blocked as a stalled move.
TEST_F(AutoPlayController, AMonsterAfterALongWaitIsChasedByItsEdge) {
    enter(demo::AUTOPLAY_FIELD_MAP);
    step(30);
    player().respawn({1600, 0}, false);
    AutoPlay& play = autoplay();
    play.toggle();
    // 1250 steps are the ten seconds, at 8 ms a step. By the same measure the 375 steps of assist
    // last 3 s and the 125 of a skill press 1 s.
    step(1250);
    ASSERT_EQ(play.decision, "wait: no reachable monster (0 ignored)");
    spawn_mob(1, 2000, -450);
    // Planning comes round every three steps, so three are enough for the new monster to be
    // noticed wherever the countdown stands.
    step(3);
    EXPECT_EQ(play.target_oid, 1);
    EXPECT_EQ(play.decision, "climb up ladder x 1870");
    EXPECT_TRUE(play.climb.active);
    EXPECT_TRUE(play.blocked_edges.empty());
}

// Off and on again forgets the move that was under way: with the monster
// gone, the first step waits, and nothing walks back to the ladder, holds
// down for a drop or counts down a ladder exit.
TEST_F(AutoPlayController, OffAndOnForgetsAStartedClimbDropOrLadderExit) {
    struct Case {
        const char* what;
        std::function<void(AutoPlay&)> start;
    };
    const std::vector<Case> cases = {
        {"a climb toward the perch",
         [this](AutoPlay& play) {
             spawn_mob(1, 2000, -450);
             step(3);
             // A failed ASSERT inside this lambda leaves the lambda alone, not the test, so the
             // checks in the loop below would still run.
             ASSERT_EQ(play.decision, "climb up ladder x 1870");
             ASSERT_TRUE(play.climb.active);
             stage().get_mobs().kill(1, 0);
             // The update lets the kill take effect before auto-play is switched on again. A
             // monster still present would be chased, and the expected wait would not come.
             stage().get_mobs().update(stage().get_physics());
         }},
        {"a drop", [](AutoPlay& play) { play.jump_down_steps = 6; }},
        {"a ladder exit", [](AutoPlay& play) { play.key_release_steps = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(demo::AUTOPLAY_FIELD_MAP);
        step(30);
        player().respawn({1600, 0}, false);
        AutoPlay& play = autoplay();
        play.toggle();
        c.start(play);
        play.toggle();
        play.toggle();
        // Drops the releases sent when auto-play was switched off, so the empty record checked
        // below speaks for the restarted step alone.
        take_sent();
        step();
        EXPECT_EQ(play.decision, "wait: no reachable monster (0 ignored)");
        EXPECT_TRUE(take_sent().empty());
        EXPECT_FALSE(play.climb.active);
        EXPECT_EQ(play.jump_down_steps, 0);
        EXPECT_EQ(play.key_release_steps, 0);
        // Past the slide of the walk that was let go, the player stands.
        step(30);
        const int16_t x = player().get_position().x();
        step(60);
        EXPECT_EQ(player().get_position().x(), x);
        EXPECT_FALSE(player().is_climbing());
        play.toggle();
        Stage::get().clear();
    }
}

TEST_F(AutoPlayController, AttacksFaceTheNearestMobOrThePlannedCharacter) {
    enter();
    step(30);
    const Point<int16_t> p = player().get_position();
    // Most calls start from the facing opposite to the expected one, so a face_target that did
    // nothing would be noticed.
    const auto face_from = [&](bool right) {
        player().face_direction(right);
        Stage::get().get_combat().face_target();
        return player().is_facing_right();
    };
    // Aiming with nothing in reach keeps the facing.
    EXPECT_FALSE(face_from(false));
    EXPECT_TRUE(face_from(true));
    // Right: 100 px; left: 60 px and 40 px up, which counts 140.
    spawn_mob(1, static_cast<int16_t>(p.x() + 100), p.y());
    // Height counts double: 60 + 2 * 40 = 140, which loses to the 100 on the right. The third mob
    // gives 60 + 2 * 10 = 80 and wins. A plain sum would tie the first two at 100.
    spawn_mob(2, static_cast<int16_t>(p.x() - 60), static_cast<int16_t>(p.y() - 40));
    EXPECT_TRUE(face_from(false));
    // Left at 60 px and 10 px up counts 80.
    spawn_mob(3, static_cast<int16_t>(p.x() - 60), static_cast<int16_t>(p.y() - 10));
    EXPECT_FALSE(face_from(true));

    // The record the settings packet fills turns aiming off: the arrows rule.
    PacketDispatcher dispatcher;
    register_handlers(dispatcher);
    // 200 does not fit a signed byte and becomes -56, so its threshold reads as the lower bound
    // 10. Taken as unsigned it would read as 90.
    const testserver::Packet settings = std::move(testserver::Packet(406).i8(0).i8(1).i8(0).i8(static_cast<int8_t>(200)));
    const std::vector<int8_t> bytes(settings.body().begin(), settings.body().end());
    dispatcher.dispatch(bytes.data(), bytes.size());
    EXPECT_FALSE(AutoPlay::aim());
    EXPECT_TRUE(AutoPlay::use_skills());
    EXPECT_EQ(AutoPlay::hp_threshold(), 10);
    EXPECT_EQ(AutoPlay::mp_threshold(), 10);
    player().send_action(KeyAction::RIGHT, true);
    // The nearest mob is still on the left, so turning right shows that the held arrow decides
    // while aiming is off.
    EXPECT_TRUE(face_from(false));
    player().send_action(KeyAction::RIGHT, false);

    // A PvP plan's facing wins while auto-play is on and not assisting.
    auto_play_settings.aim = true;
    AutoPlay& play = autoplay();
    play.toggle();
    play.plan.pvp_target = 9;
    play.plan.facing_right = true;
    bool right = false;
    EXPECT_TRUE(play.get_planned_facing(right));
    EXPECT_TRUE(face_from(false));
    // During assist the plan gives no facing, so aiming falls back to the nearest mob, the one on
    // the left at 80.
    play.assist_steps = 5;
    EXPECT_FALSE(play.get_planned_facing(right));
    EXPECT_FALSE(face_from(true));
}

TEST_F(AutoPlayController, ThresholdsAreReadFromTheRecordWithin10To90) {
    const struct {
        int16_t hp;
        int16_t mp;
        int16_t hp_threshold;
        int16_t mp_threshold;
    } cases[] = {{0, 200, 10, 90}, {50, 30, 50, 30}, {-5, 91, 10, 90}, {10, 90, 10, 90}};
    // The limits apply on reading, so values outside 10 to 90 can sit in the record: -5 reads as
    // 10 and 91 as 90, while 10 and 90 themselves pass unchanged.
    for (const auto& c : cases) {
        auto_play_settings.hp_percent = c.hp;
        auto_play_settings.mp_percent = c.mp;
        EXPECT_EQ(AutoPlay::hp_threshold(), c.hp_threshold) << c.hp;
        EXPECT_EQ(AutoPlay::mp_threshold(), c.mp_threshold) << c.mp;
    }
}

TEST_F(AutoPlayController, TheLogHoldsOneMapEntryPerMapOnlyWhenAsked) {
    {
        test::ScopedEnv unset("LARKSPIRE_AUTOPLAY_LOG", std::nullopt);
        reset_autoplay_log();
        enter();
        autoplay().toggle();
        step(20);
        EXPECT_FALSE(std::filesystem::exists("autoplay.log"));
        autoplay().toggle();
        Stage::get().clear();
    }
    test::ScopedEnv env("LARKSPIRE_AUTOPLAY_LOG", "1");
    reset_autoplay_log();
    enter(demo::AUTOPLAY_FIELD_MAP);
    autoplay().toggle();
    step(20);
    Stage::get().clear();
    Stage::get().load(100000000, 0);
    // No second toggle is needed: auto-play stays on through the map change and logs the new map
    // during these steps.
    step(20);
    const std::string log = test::read_file("autoplay.log");
    const std::string golden = test::read_file(std::string(PQ_SOURCE_DIR) + "/tests/gameplay/autoplay/autoplay_field.graph");
    // rfind with position 0 matches at the very start only, so the field map's header and its
    // whole graph must open the log.
    EXPECT_EQ(log.rfind("[map 100000002]\n" + golden + "\n", 0), 0u) << log;
    EXPECT_NE(log.find("\n[map 100000000]\nplat 0"), std::string::npos) << log;
    size_t entries = 0;
    for (size_t at = log.find("[map "); at != std::string::npos; at = log.find("[map ", at + 1))
        ++entries;
    // Each map ran for 20 steps, enough for several plannings, yet has a single entry.
    EXPECT_EQ(entries, 2u);
    EXPECT_EQ(log.back(), '\n');
}

}  // namespace
}  // namespace pq
