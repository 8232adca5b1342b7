/*
 * Drives AutoPlay's movement one call at a time and compares the keys it sends. A case places the
 * player, sets fields such as climb, move_cooldown or target_oid directly, calls a method such as
 * route_to, walk_toward, follow_edge or climb_step, and reads the key changes with take_sent. In
 * that list + marks a key going down and - one coming up, and a key already held is not sent
 * again. What an earlier call pressed therefore shapes what a later one sends, which is why some
 * cases release the keys and empty the list in between.
 */
#include "gameplay/autoplay/auto_play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/app_temp_dir.h"
#include "../../support/auto_play_fixture.h"
#include "../../support/process_state.h"
#include "demodata/demo_contributors.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "net/packet_reader.h"
#include "testserver/packet.h"

namespace pq {
namespace {

using RouteKeys = std::vector<std::string>;

// The field's platforms, as its graph numbers them.
constexpr int32_t ROUTE_GROUND = 0;
// These numbers depend on how the graph orders the field's platforms, so a changed layout can
// shift them. The expected decision texts further down spell the same numbers out, as in "route 0
// -> 6".
constexpr int32_t ROUTE_UPPER = 5;
constexpr int32_t ROUTE_PERCH = 6;

// Auto-play switched on over the auto-play field, its graph built, the log
// open; the calls under test run one at a time, without game steps between
// them unless a case steps.
class RouteFollow : public test::AutoPlayTest {
protected:
    // The graph is built by hand because many cases call AutoPlay's methods before any step has
    // run. The skill objects are shared by the whole process, so they are reset here and in
    // TearDown, or one case's anchor would limit the walks of the next. The final take_sent drops
    // whatever switching on has sent.
    void SetUp() override {
        test::AutoPlayTest::SetUp();
        SkillObjectManager::reset();
        enter(demo::AUTOPLAY_FIELD_MAP);
        autoplay().toggle();
        autoplay().graph.build(stage().get_physics().get_fht(), stage().get_mapinfo().get_ladders());
        take_sent();
    }
    void TearDown() override {
        SkillObjectManager::reset();
        test::AutoPlayTest::TearDown();
    }

    // The player at (x, y), without a step in between.
    void place(int16_t x, int16_t y = 0) { player().respawn({x, y}, false); }
    // Finds an edge by its exact start x. The reference points into the graph and holds until the
    // graph is built again. Without a match the failure is recorded, but the case runs on with the
    // platform's first edge.
    const PlatformEdge& edge(int32_t from, EdgeKind kind, int16_t from_x) {
        for (const PlatformEdge& e : autoplay().graph.platforms().at(static_cast<size_t>(from)).edges)
            if (e.kind == kind && e.from_x == from_x)
                return e;
        ADD_FAILURE() << "no such edge from " << from << " at " << from_x;
        return autoplay().graph.platforms().at(static_cast<size_t>(from)).edges.front();
    }
    std::string log_text() const { return test::read_text_file(dir.path() / "autoplay.log"); }
    void anchor_player(int16_t x, int16_t radius) {
        testserver::Packet body(416);
        body.i32(player().get_oid()).i32(10009).point(x, 0).i16(radius).i32(60000).i32(0).i32(10);
        const std::vector<uint8_t>& bytes = body.body();
        // The reader starts two bytes into the packet, at the player's oid, the first value
        // written above.
        PacketReader reader(reinterpret_cast<const int8_t*>(bytes.data()) + 2, bytes.size() - 2);
        SkillObjectManager::get().handle_packet(SkillObjectManager::ANCHOR, reader);
    }
    // The player on the field's ladder at x 900 (from -250 to -10), at y.
    void on_ladder(int16_t y) {
        place(900, y);
        for (const Ladder& ladder : stage().get_mapinfo().get_ladders())
            if (ladder.get_x() == 900)
                player().set_ladder(&ladder);
        player().set_position({900, y});
        // An ASSERT in a helper ends only the helper; the calling test goes on after a failure
        // here.
        ASSERT_TRUE(player().is_climbing());
    }

    // As a member, this is set before SetUp runs and thus before auto-play is switched on, and it
    // lasts until TearDown is over.
    test::ScopedEnv log_wanted{"LARKSPIRE_AUTOPLAY_LOG", "1"};
};

TEST_F(RouteFollow, ATargetOnTheOwnPlatformIsWalkedTo) {
    place(600);
    autoplay().route_to(player(), {900, 0});
    EXPECT_EQ(autoplay().decision, "walk on platform to x 900 (from 0 to 0)");
    EXPECT_EQ(take_sent(), (RouteKeys{"R+"}));
}

TEST_F(RouteFollow, InTheAirOverNothingThePlayerWalksFromMinusOne) {
    place(3000, -500);
    ASSERT_EQ(autoplay().player_platform(player()), -1);
    // The player's platform is unknown, so there is no edge to plan from; route_to heads straight
    // for the target's x instead.
    autoplay().route_to(player(), {2300, 0});
    EXPECT_EQ(autoplay().decision, "walk on platform to x 2300 (from -1 to 0)");
    EXPECT_EQ(take_sent(), (RouteKeys{"L+"}));
}

TEST_F(RouteFollow, TenPixelsAwayNoArrowElevenAnArrow) {
    struct Case {
        int16_t target_x;
        RouteKeys keys;
    };
    // The keys are let go and the list emptied after each row. Otherwise the arrow held from 611
    // would add an "R-" to what the row for 589 sends.
    for (const Case& c : {Case{610, {}}, Case{590, {}}, Case{611, {"R+"}}, Case{589, {"L+"}}}) {
        autoplay().walk_toward({600, 0}, {c.target_x, 0});
        EXPECT_EQ(take_sent(), c.keys) << c.target_x;
        autoplay().release_keys();
        take_sent();
    }
    // Wider than 16 bits apart: the arrow still points the right way.
    autoplay().walk_toward({-30000, 0}, {30000, 0});
    // The distance is 60000; cut to 16 bits it would become -5536 and point left.
    EXPECT_EQ(take_sent(), (RouteKeys{"R+"}));
}

TEST_F(RouteFollow, AnAnchorKeepsTheWalk12PixelsInsideItsReach) {
    anchor_player(500, 50);
    // Toward 900, the walk heads for 538: 11 px short holds the arrow, 10 px not.
    autoplay().walk_toward({527, 0}, {900, 0});
    EXPECT_EQ(take_sent(), (RouteKeys{"R+"}));
    autoplay().walk_toward({528, 0}, {900, 0});
    EXPECT_EQ(take_sent(), (RouteKeys{"R-"}));
}

TEST_F(RouteFollow, ADropStartsWithin4PixelsAndHoldsDownNineSteps) {
    AutoPlay& play = autoplay();
    const PlatformEdge& drop = edge(ROUTE_UPPER, EdgeKind::DROP, 925);
    place(930, -250);
    // At 930 the player is 5 px off the start at 925 and has to walk; at 929, 4 px off, the arrow
    // is let go and the countdown begins.
    play.follow_edge(player(), ROUTE_UPPER, drop);
    EXPECT_EQ(take_sent(), (RouteKeys{"L+"}));
    EXPECT_EQ(play.jump_down_steps, 0);
    place(929, -250);
    play.follow_edge(player(), ROUTE_UPPER, drop);
    EXPECT_EQ(take_sent(), (RouteKeys{"L-"}));
    EXPECT_EQ(play.jump_down_steps, 10);
    EXPECT_EQ(play.move_cooldown, 125);

    std::vector<RouteKeys> steps;
    // Ten calls take the counter from 10 to 0. The first presses down, the sixth taps jump while
    // down is still held, and the tenth lets go of down, so the jump never comes without down.
    for (int i = 0; i < 10; ++i) {
        play.jump_down_step();
        steps.push_back(take_sent());
    }
    const std::vector<RouteKeys> expected = {{"D+"}, {}, {}, {}, {}, {"J+", "J-"}, {}, {}, {}, {"D-"}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(play.jump_down_steps, 0);

    // Landed on the ground at another drop's start: not before the cooldown ends.
    const PlatformEdge& next = edge(ROUTE_UPPER, EdgeKind::DROP, 1045);
    place(1045, -250);
    play.move_cooldown = 1;
    // The player stands exactly on the start, so the cooldown is all that holds this drop back.
    play.follow_edge(player(), ROUTE_UPPER, next);
    EXPECT_EQ(play.jump_down_steps, 0);
    play.move_cooldown = 0;
    play.follow_edge(player(), ROUTE_UPPER, next);
    EXPECT_EQ(play.jump_down_steps, 10);
}

TEST_F(RouteFollow, ADropCountdownRunsThroughTheControllersSteps) {
    AutoPlay& play = autoplay();
    place(929, -250);
    step();
    take_sent();
    play.follow_edge(player(), ROUTE_UPPER, edge(ROUTE_UPPER, EdgeKind::DROP, 925));
    ASSERT_EQ(play.jump_down_steps, 10);
    // Each step takes one off both counters: 10 falls to 0 and 125 to 115.
    step(10);
    EXPECT_EQ(play.jump_down_steps, 0);
    // 125 steps pass before the next drop may start.
    EXPECT_EQ(play.move_cooldown, 115);
}

TEST_F(RouteFollow, ASidewaysJumpBacksUpForARunUp) {
    AutoPlay& play = autoplay();
    const PlatformEdge& jump = edge(ROUTE_GROUND, EdgeKind::JUMP, 160);
    ASSERT_EQ(jump.to_x, 210);
    struct Case {
        int16_t x;
        RouteKeys keys;
        bool run_up;
    };
    // The rows form one sequence and can't be reordered, as each relies on the keys and the run_up
    // flag left by the one before. The jump goes right, from 160 to 210, so the run-up starts at
    // 160 - 30 = 130 and the jump is due from 160 - 8 = 152.
    const std::vector<Case> cases = {
        {166, {"L+"}, true},        // 6 px past: back up
        {131, {}, true},            // still short of 30 px behind
        {130, {"L-", "R+"}, false}, // far enough: run
        {151, {}, false},           // 9 px short of the start
        {152, {"J+", "J-"}, false}, // within 8 px: jump, arrow held
    };
    place(166);
    for (const Case& c : cases) {
        // Moved, not placed again: the player's own key record stays.
        player().set_position({c.x, 0});
        play.follow_edge(player(), ROUTE_GROUND, jump);
        EXPECT_EQ(take_sent(), c.keys) << c.x;
        EXPECT_EQ(play.run_up, c.run_up) << c.x;
    }
    EXPECT_EQ(play.move_cooldown, 62);
}

TEST_F(RouteFollow, AStraightJumpIsTakenStandingWithin4Pixels) {
    AutoPlay& play = autoplay();
    const PlatformEdge& jump = edge(ROUTE_GROUND, EdgeKind::JUMP, 220);
    ASSERT_EQ(jump.to_x, 220);
    place(225);
    play.follow_edge(player(), ROUTE_GROUND, jump);
    EXPECT_EQ(take_sent(), (RouteKeys{"L+"}));
    // The arrow comes up before jump is tapped, so that the player rises straight instead of
    // drifting off the landing point.
    place(224);
    play.follow_edge(player(), ROUTE_GROUND, jump);
    EXPECT_EQ(take_sent(), (RouteKeys{"L-", "J+", "J-"}));
}

TEST_F(RouteFollow, ALadderFootOutOfReachIsJumpedAtWithUpHeld) {
    AutoPlay& play = autoplay();
    struct Case {
        int16_t bottom;
        RouteKeys keys;
    };
    // The feet at y 0: the Stage reaches a foot 5 px up from the floor; one
    // 6 px (or the field's 10 px) up needs a jump.
    for (const Case& c : {Case{-11, {"U+", "J+", "J-"}}, Case{-10, {"U+", "J+", "J-"}}, Case{-6, {"U+", "J+", "J-"}},
                          Case{-5, {"U+"}}}) {
        place(902);
        play.release_keys();
        take_sent();
        // A jump at the foot sets off the cooldown, which would hold back the jump the next row
        // expects.
        play.move_cooldown = 0;
        play.climb = ClimbTask{true, true, false, 900, -250, c.bottom, 0};
        EXPECT_TRUE(play.climb_step(player()));
        EXPECT_EQ(take_sent(), c.keys) << c.bottom;
    }
    // Further than 5 px across: walk to it, the climb key let go.
    place(906);
    // Up is still held from the last row, hence the "U-" ahead of the arrow.
    EXPECT_TRUE(play.climb_step(player()));
    EXPECT_EQ(take_sent(), (RouteKeys{"U-", "L+"}));
}

TEST_F(RouteFollow, OnAMapWiderThan16BitsTheArrowsPointTheRightWay) {
    AutoPlay& play = autoplay();
    place(-30000, 0);
    PlatformEdge drop;
    drop.kind = EdgeKind::DROP;
    drop.from_x = 30000;
    drop.to_x = 30000;
    play.follow_edge(player(), ROUTE_GROUND, drop);
    EXPECT_EQ(take_sent(), (RouteKeys{"R+"}));
    // The climb below expects the same arrow; if it were still held, nothing would be sent.
    play.release_keys();
    take_sent();
    play.climb = ClimbTask{true, true, false, 30000, -250, -10, 0};
    play.climb_step(player());
    EXPECT_EQ(take_sent(), (RouteKeys{"R+"}));
}

// The call that picks the edge also runs the first climb step, which is why steps is already 1 and
// down is pressed. The climb's bottom_y is 0, the height of the ground, not the ladder's foot at
// -10.
TEST_F(RouteFollow, AClimbEdgeStartsTheClimbAtOnce) {
    AutoPlay& play = autoplay();
    place(900, -250);
    play.follow_edge(player(), ROUTE_UPPER, edge(ROUTE_UPPER, EdgeKind::CLIMB_DOWN, 900));
    EXPECT_TRUE(play.climb.active);
    EXPECT_FALSE(play.climb.upwards);
    EXPECT_EQ(play.climb.ladder_x, 900);
    EXPECT_EQ(play.climb.top_y, -250);
    EXPECT_EQ(play.climb.bottom_y, 0);
    EXPECT_EQ(play.climb.steps, 1);
    EXPECT_EQ(play.leave_x, 900);
    EXPECT_EQ(take_sent(), (RouteKeys{"D+"}));
}

TEST_F(RouteFollow, TheClimbEnds12PixelsShortOfTheTopAndLeavesByTheEdgeOrTheMob) {
    AutoPlay& play = autoplay();
    spawn_mob(1, 700, -250);
    play.target_oid = 1;
    struct Case {
        int16_t leave_x;
        RouteKeys keys;
    };
    // Toward the edge's x; within 8 px of it, toward the mob instead.
    for (const Case& c : {Case{1000, {"R+", "J+"}}, Case{908, {"L+", "J+"}}, Case{0, {"L+", "J+"}}}) {
        // With the top at -250 the climb ends at -238, so at -237 up is still held. The mob stands
        // to the left at 700: an edge that leaves at 1000 sends the player right all the same,
        // while 908 is just 8 px away and gives way to the mob.
        on_ladder(-237);
        play.release_keys();
        take_sent();
        play.climb = ClimbTask{true, true, true, 900, -250, -10, 0};
        play.leave_x = c.leave_x;
        EXPECT_TRUE(play.climb_step(player()));
        EXPECT_TRUE(play.climb.active);
        EXPECT_EQ(take_sent(), (RouteKeys{"U+"}));
        player().set_position({900, -238});
        EXPECT_TRUE(play.climb_step(player()));
        EXPECT_FALSE(play.climb.active);
        RouteKeys expected{"U-"};
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        EXPECT_EQ(take_sent(), expected) << c.leave_x;
        // The arrow and jump stay down after this call; this counter sets how long until they are
        // let go.
        EXPECT_EQ(play.key_release_steps, 4);
        EXPECT_EQ(play.move_cooldown, 62);
        EXPECT_EQ(play.leave_x, 0);
    }
}

TEST_F(RouteFollow, FallingOffMidClimbGoesOnByTheFloorRulesInTheSameStep) {
    AutoPlay& play = autoplay();
    place(900);
    step();
    // Up is pressed and taken off the list beforehand, so its release is the one change the step
    // has to show. No mob was spawned, so the floor rules end in waiting.
    play.set_key(KeyAction::UP, true);
    take_sent();
    play.climb = ClimbTask{true, true, true, 900, -250, -10, 40};
    step();
    EXPECT_FALSE(play.climb.active);
    EXPECT_EQ(play.decision, "wait: no reachable monster (0 ignored)");
    EXPECT_EQ(take_sent(), (RouteKeys{"U-"}));
}

TEST_F(RouteFollow, AChairIsLeftByAJumpReleasedInTheFourthStep) {
    AutoPlay& play = autoplay();
    player().set_state(Char::SIT);
    step();
    EXPECT_EQ(play.decision, "get off ladder or seat");
    EXPECT_EQ(take_sent(), (RouteKeys{"R+", "J+"}));
    // The first step presses both keys, the next three send nothing, and the fourth after the
    // press lets go, jump first.
    step(3);
    EXPECT_TRUE(take_sent().empty());
    step();
    EXPECT_EQ(take_sent(), (RouteKeys{"J-", "R-"}));
}

TEST_F(RouteFollow, TheFourthStartOfOneEdgeBlocksItAndPressesNothing) {
    AutoPlay& play = autoplay();
    const PlatformEdge& jump = edge(ROUTE_GROUND, EdgeKind::JUMP, 220);
    place(220);
    // The log line quotes the current decision, so the text is set by hand here; follow_edge is
    // called without route_to, which would have written it.
    play.decision = "route 0 -> 4: jump at x 220 -> plat 4 x 220 cost 80";
    for (int i = 0; i < 3; ++i) {
        play.move_cooldown = 0;
        play.follow_edge(player(), ROUTE_GROUND, jump);
        EXPECT_EQ(take_sent(), (RouteKeys{"J+", "J-"}));
    }
    // The cooldown is cleared so that the attempt count alone stops the fourth start. Blocking
    // also forgets the count, so the edge begins afresh once it is free again, and it drops a
    // run-up in progress.
    play.move_cooldown = 0;
    play.run_up = true;
    play.follow_edge(player(), ROUTE_GROUND, jump);
    EXPECT_TRUE(take_sent().empty());
    const uint64_t key = PlatformGraph::edge_key(ROUTE_GROUND, jump);
    EXPECT_EQ(play.blocked_edges.at(key), AutoPlay::BLOCK_STEPS);
    EXPECT_EQ(play.edge_attempts.count(key), 0u);
    EXPECT_EQ(play.blocked_moves, 1);
    EXPECT_FALSE(play.run_up);
    EXPECT_NE(log_text().find("  blocked a move (route 0 -> 4: jump at x 220 -> plat 4 x 220 cost 80)\n"),
              std::string::npos)
        << log_text();
}

TEST_F(RouteFollow, TheSeventhBlockedEdgeGivesTheTargetUp) {
    AutoPlay& play = autoplay();
    spawn_mob(1, 2000, -450);
    play.target_oid = 1;
    // The keys 1 to 7 are made up; block_edge needs no matching edge. Six blocks leave the target
    // alone and the seventh gives it up. That resets the count of blocked moves, but the edges
    // themselves stay blocked.
    for (uint64_t key = 1; key <= 6; ++key)
        play.block_edge(key);
    EXPECT_EQ(play.target_oid, 1);
    play.block_edge(7);
    EXPECT_EQ(play.target_oid, 0);
    EXPECT_EQ(play.ignored_mobs.at(1), AutoPlay::IGNORE_STEPS);
    EXPECT_EQ(play.blocked_moves, 0);
    EXPECT_EQ(play.blocked_edges.size(), 7u);
}

TEST_F(RouteFollow, ABlockedSoleEdgeLeavesNoRoute) {
    AutoPlay& play = autoplay();
    spawn_mob(1, 2000, -450);
    play.target_oid = 1;
    ASSERT_EQ(play.platform_under({2000, -450}), ROUTE_PERCH);
    place(1000);
    play.route_to(player(), {2000, -450});
    EXPECT_EQ(play.decision, "route 0 -> 6: climb up at x 1870 -> plat 6 x 1900 cost 510");
    EXPECT_EQ(take_sent(), (RouteKeys{"R+"}));
    play.blocked_edges[PlatformGraph::edge_key(ROUTE_GROUND, edge(ROUTE_GROUND, EdgeKind::CLIMB_UP, 1870))] = 2500;
    // A climb edge makes the climb active at once, so it is switched off before the route is
    // planned a second time.
    play.climb.active = false;
    play.route_to(player(), {2000, -450});
    EXPECT_EQ(play.decision, "no route 0 -> 6, give up");
    EXPECT_EQ(play.target_oid, 0);
    EXPECT_EQ(take_sent(), (RouteKeys{"R-"}));
}

TEST_F(RouteFollow, AStalledWalkJumpsTwiceThenGivesUp) {
    AutoPlay& play = autoplay();
    spawn_mob(1, 900, 0);
    place(600);
    // Sets the target anew each time, because giving up clears it. At 63 still steps the walk
    // counts as stalled; the check with 62 below sends nothing.
    const auto stall = [&] {
        play.target_oid = 1;
        play.still_steps = 63;
        play.route_to(player(), {900, 0});
        return take_sent();
    };
    EXPECT_EQ(stall(), (RouteKeys{"R+", "J+", "J-"}));
    EXPECT_EQ(play.unstick_jumps, 1);
    EXPECT_EQ(play.still_steps, 0);
    play.still_steps = 62;
    play.route_to(player(), {900, 0});
    EXPECT_TRUE(take_sent().empty());
    play.move_cooldown = 0;
    EXPECT_EQ(stall(), (RouteKeys{"J+", "J-"}));
    play.move_cooldown = 0;
    // Two unstick jumps are already used up, so this third stall drops the target and ignores the
    // mob.
    stall();
    EXPECT_EQ(play.target_oid, 0);
    EXPECT_EQ(play.ignored_mobs.count(1), 1u);

    // A stall while the jump cooldown runs gives up at once.
    play.ignored_mobs.clear();
    play.unstick_jumps = 0;
    play.move_cooldown = 5;
    stall();
    EXPECT_EQ(play.target_oid, 0);
}

TEST_F(RouteFollow, AClimbOf1251StepsGivesTheTargetUp) {
    AutoPlay& play = autoplay();
    spawn_mob(1, 1200, -250);
    play.target_oid = 1;
    on_ladder(-100);
    // At y -100 the player is far from the top, so only the step count can end the climb: the
    // first call brings it to 1250, which is allowed, and the second to 1251.
    play.climb = ClimbTask{true, true, true, 900, -250, -10, 1249};
    EXPECT_TRUE(play.climb_step(player()));
    EXPECT_TRUE(play.climb.active);
    EXPECT_TRUE(play.climb_step(player()));
    EXPECT_FALSE(play.climb.active);
    EXPECT_EQ(play.target_oid, 0);
    EXPECT_EQ(play.ignored_mobs.at(1), AutoPlay::IGNORE_STEPS);
    EXPECT_FALSE(play.held_keys[KeyAction::UP]);
}

}  // namespace
}  // namespace pq
