/*
 * Checks which monster or character auto-play goes after, mostly by calling AutoPlay's ranking
 * methods directly and reading target_oid, ignored_mobs and the log's text afterwards. The fixture
 * enters the field and builds the platform graph by hand, so a choice can be made without toggling
 * auto-play or running a step; only the test of the routing limit does both. On the ground floor a
 * monster's cost is its walking distance from x 600, which is where the numbers in the cases come
 * from. City, guild and anchor state lives outside the fixture and is cleared around each test.
 */
#include "gameplay/autoplay/auto_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../support/app_temp_dir.h"
#include "../../support/auto_play_fixture.h"
#include "../../support/process_state.h"
#include "character/other_char.h"
#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "demodata/demo_contributors.h"
#include "features/city/quill_city_state.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/mapobjects/mob.h"
#include "net/packet_reader.h"
#include "testserver/packet.h"

namespace pq {
namespace {

// The field's platforms, as its graph numbers them.
constexpr int32_t TARGET_GROUND = 0;
// Both numbers depend on the field map's layout. The route cost test asserts them through
// platform_under before it relies on them, so a changed map fails there with a clear message.
constexpr int32_t TARGET_UPPER = 5;

// Auto-play on the auto-play field, the player on the ground floor at x 600,
// with the log open. The city, guild and anchor state it touches start and
// end empty.
class AutoPlayTarget : public test::AutoPlayTest {
protected:
    // The order matters: the graph is built from the footholds and ladders of the stage, so it has
    // to follow enter.
    void SetUp() override {
        test::AutoPlayTest::SetUp();
        forget_shared_state();
        enter(demo::AUTOPLAY_FIELD_MAP);
        AutoPlay& play = autoplay();
        play.graph.build(stage().get_physics().get_fht(), stage().get_mapinfo().get_ladders());
    }
    void TearDown() override {
        forget_shared_state();
        test::AutoPlayTest::TearDown();
    }
    // These four are reached through statics and would carry over from one test to the next. The
    // PvP table also calls this between its rows.
    static void forget_shared_state() {
        QuillCityState::get().reset();
        city_reset();
        guild_reset();
        SkillObjectManager::reset();
    }

    // The player on the ground at x, without a step in between.
    void stand_at(int16_t x) { player().respawn({x, 0}, false); }
    // Reads the file anew at each call, so a text kept from an earlier call can be compared with a
    // later one.
    std::string log_text() const { return test::read_text_file(dir.path() / "autoplay.log"); }
    // The mobs' oids in the container's own order.
    std::vector<int32_t> container_order() {
        // Taken from the container itself because the order of spawning need not be the order of
        // iteration.
        std::vector<int32_t> oids;
        for (const auto& [oid, mob] : stage().get_mobs().get_mobs())
            oids.push_back(oid);
        return oids;
    }
    // An anchor of the player's, as the server's zone packet sets it.
    void anchor_player(int16_t x, int16_t radius) {
        testserver::Packet body(416);
        body.i32(player().get_oid()).i32(10009).point(x, 0).i16(radius).i32(60000).i32(0).i32(10);
        const std::vector<uint8_t>& bytes = body.body();
        // The reader starts after the two opcode bytes, and the length is shortened by the same
        // two.
        PacketReader reader(reinterpret_cast<const int8_t*>(bytes.data()) + 2, bytes.size() - 2);
        SkillObjectManager::get().handle_packet(SkillObjectManager::ANCHOR, reader);
    }

    // One other character on the map, where it was put, floor or not.
    OtherChar& other(int32_t id, int16_t x, int16_t y, int16_t job) {
        // Emptying the map first keeps this the only other character. A reference from an earlier
        // call must not be used after the next one.
        stage().get_chars().clear();
        CharSpawn spawn;
        spawn.oid = id;
        spawn.level = 30;
        spawn.job = job;
        spawn.name = "Wren";
        spawn.position = {x, y};
        stage().get_chars().send_spawn(std::move(spawn));
        stage().get_chars().update(stage().get_physics());
        OtherChar& character = *stage().get_chars().get_char(id);
        // The position is set again after the update, so the character stands exactly at x, y even
        // if the update moved it; the distance limits are tested to the pixel.
        character.set_position({x, y});
        return character;
    }

    // As a member it is set when the fixture is constructed, before SetUp runs, and lasts until
    // after TearDown.
    test::ScopedEnv log_wanted{"LARKSPIRE_AUTOPLAY_LOG", "1"};
};

TEST_F(AutoPlayTarget, OfEqualCostsTheFirstInContainerOrderWins) {
    spawn_mob(11, 500, 0);
    spawn_mob(12, 700, 0);
    spawn_mob(13, 400, 0);
    // 400 and 800 cost 200 each, so neither can win wherever the container puts it.
    spawn_mob(14, 800, 0);
    autoplay().choose_target(player());
    const std::vector<int32_t> order = container_order();
    // 500 and 700 both cost 100; the one met first keeps it.
    const int32_t first = *std::find_if(order.begin(), order.end(), [](int32_t oid) { return oid == 11 || oid == 12; });
    EXPECT_EQ(autoplay().target_oid, first);
}

TEST_F(AutoPlayTarget, TheTargetStaysUnlessAnotherIsAtLeast150Cheaper) {
    struct Case {
        int16_t other_x;
        int32_t chosen;
    };
    // The target costs 400 (x 1000); the other costs 260 or 250.
    for (const Case& c : {Case{340, 1}, Case{350, 2}}) {
        stage().get_mobs().clear();
        spawn_mob(1, 1000, 0);
        spawn_mob(2, c.other_x, 0);
        AutoPlay& play = autoplay();
        play.target_oid = 1;
        // With the highest possible best cost, the ranking starts without any earlier progress on
        // the target.
        play.target_best_cost = INT32_MAX;
        play.rank_targets(player());
        EXPECT_EQ(play.target_oid, c.chosen) << "other at " << c.other_x;
    }
}

TEST_F(AutoPlayTarget, ProgressIsACostMoreThan20BelowTheBest) {
    spawn_mob(1, 1085, 0);
    AutoPlay& play = autoplay();
    play.target_oid = 1;
    play.target_best_cost = 500;
    play.route_steps = 300;
    play.rank_targets(player());  // 485
    // The best cost stays 500 and does not slip to 485, because a gain of 15 is not progress. The
    // next ranking is still measured from 500, so 479 counts with a gain of 21, although it is
    // only 6 below the ranking before. Small gains therefore add up instead of being lost.
    EXPECT_EQ(play.target_best_cost, 500);
    EXPECT_EQ(play.route_steps, 300);
    stand_at(606);  // 479
    play.rank_targets(player());
    EXPECT_EQ(play.target_best_cost, 479);
    // Progress also restarts the count of routing steps, which is what keeps a long but advancing
    // walk from being given up.
    EXPECT_EQ(play.route_steps, 0);
    EXPECT_EQ(play.target_oid, 1);
}

TEST_F(AutoPlayTarget, A1501stRoutingStepGivesUpForAWhile) {
    spawn_mob(1, 700, 0);   // near
    spawn_mob(2, 2300, 0);  // far
    step(5);  // on the floor
    AutoPlay& play = autoplay();
    play.toggle();
    play.target_oid = 1;
    play.retarget_steps = 0;
    // One step short of the limit: the next step reaches 1500 and keeps the target, the one after
    // it gives up.
    play.route_steps = 1499;
    step();
    EXPECT_EQ(play.target_oid, 1);
    EXPECT_EQ(play.route_steps, 1500);
    // Copied before the step that gives up, since the log line quotes the decision in force until
    // then and the step may replace it.
    const std::string decision = play.decision;
    step();
    EXPECT_EQ(play.target_oid, 0);
    EXPECT_EQ(play.ignored_mobs.at(1), AutoPlay::IGNORE_STEPS);
    EXPECT_NE(log_text().find("  give up target 1 (" + decision + ")\n"), std::string::npos) << log_text();
    step();
    EXPECT_EQ(play.target_oid, 2);

    // The ignore counts down while auto-play runs (the person in control
    // keeps the player still meanwhile).
    play.assist_steps = 100000;
    // The countdown began at IGNORE_STEPS, and the step that chose monster 2 used one. These steps
    // leave exactly 1, so the entry is still there, and the single step after them removes it.
    step(AutoPlay::IGNORE_STEPS - 2);
    EXPECT_EQ(play.ignored_mobs.count(1), 1u);
    step();
    EXPECT_EQ(play.ignored_mobs.count(1), 0u);
    play.assist_steps = 0;
    play.rank_targets(player());
    // Monster 1 wins back the choice although 2 is the current target, since it is cheaper by far
    // more than the 150 needed to switch.
    EXPECT_EQ(play.target_oid, 1);
}

TEST_F(AutoPlayTarget, WithEveryMobIgnoredTheListIsEmptiedAndTheChoiceRunsAgain) {
    spawn_mob(1, 900, 0);
    spawn_mob(2, 700, 0);
    AutoPlay& play = autoplay();
    // The countdowns differ, yet both entries go at once. Monster 2 is then chosen for its cost,
    // 100 against 300, and not for its shorter countdown.
    play.ignored_mobs = {{1, 300}, {2, 20}};
    play.choose_target(player());
    EXPECT_TRUE(play.ignored_mobs.empty());
    EXPECT_EQ(play.target_oid, 2);
    // The line tells of the first pass, before the list was emptied, so it counts both monsters as
    // ignored although a target is set in the end.
    EXPECT_NE(log_text().find("  no target: from plat 0, 2 monsters known, 2 dead or ignored, 0 off any platform, "
                              "0 unreachable\n"),
              std::string::npos)
        << log_text();
}

TEST_F(AutoPlayTarget, TheMonumentCountsOnlyWhileItsSiegeIsOpen) {
    struct Case {
        bool shown;
        bool hits;
        int32_t chosen;
    };
    spawn_mob(1, 700, 0, Mob::MONUMENT);
    // All four combinations are tried, and only a shown monument with a hit count above zero can
    // be chosen.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 1}}) {
        QuillCityState::get().monument_shown = c.shown;
        QuillCityState::get().hits_count = c.hits;
        // Cleared for each case so that a target from the case before cannot be kept.
        autoplay().target_oid = 0;
        autoplay().choose_target(player());
        EXPECT_EQ(autoplay().target_oid, c.chosen) << c.shown << c.hits;
        EXPECT_EQ(autoplay().is_live_target(1), c.chosen == 1);
    }
    EXPECT_FALSE(is_closed_monument(100100));
    // In the log a closed monument is counted as unreachable, not as dead or ignored.
    EXPECT_NE(log_text().find("0 off any platform, 1 unreachable\n"), std::string::npos) << log_text();
}

TEST_F(AutoPlayTarget, AMobBeyondThePlayersAnchorIsUnreachable) {
    anchor_player(600, 50);
    spawn_mob(1, 771, 0);  // 171 px: beyond 50 + 120
    spawn_mob(2, 770, 0);
    autoplay().choose_target(player());
    EXPECT_EQ(autoplay().target_oid, 2);
    // Monster 2 was also one pixel nearer, so its win alone does not prove that 1 was ruled out.
    // Here 1 stands alone, and still nothing is chosen.
    stage().get_mobs().clear();
    spawn_mob(1, 771, 0);
    autoplay().target_oid = 0;
    autoplay().choose_target(player());
    EXPECT_EQ(autoplay().target_oid, 0);
    EXPECT_NE(log_text().find("1 unreachable\n"), std::string::npos) << log_text();
}

TEST_F(AutoPlayTarget, AMobOnNoPlatformIsNamedWithItsOwnY) {
    // Under the island, over no floor.
    spawn_mob(7, 3300, -1100);
    // Read back from the monster instead of assuming the y given at the spawn, because the log
    // prints where the monster really is.
    const Point<int16_t> at = stage().get_mobs().get_mob(7)->get_position();
    autoplay().choose_target(player());
    EXPECT_EQ(autoplay().target_oid, 0);
    const std::string example = "7 at 3300," + std::to_string(at.y()) + " plat -1";
    EXPECT_NE(log_text().find("1 monsters known, 0 dead or ignored, 1 off any platform, 0 unreachable (e.g. " +
                              example + ")\n"),
              std::string::npos)
        << log_text();
}

TEST_F(AutoPlayTarget, ARouteCostNearTheTopRanksAfterAFarWalkAndNeverWraps) {
    AutoPlay& play = autoplay();
    spawn_mob(1, 1500, -250);  // on the upper floor
    // Marks every platform unreachable except the upper floor, which gets the highest route cost.
    // The monster at x 1500 adds 300 px of walk from the entry at 1200, so the sum no longer fits
    // a signed 32-bit integer. If it wrapped, it would turn negative and beat the 900 px walk to
    // monster 2.
    const auto far_route = [&play] {
        play.route_cost.assign(play.graph.size(), -1);
        play.route_entry_x.assign(play.graph.size(), 0);
        play.route_cost[TARGET_UPPER] = PlatformGraph::MAX_ROUTE_COST;
        play.route_entry_x[TARGET_UPPER] = 1200;  // + 300 px
    };
    ASSERT_EQ(play.platform_under({1500, -250}), TARGET_UPPER);
    // Alone it is still a target: a cost past 2^31 is no reason to skip it.
    far_route();
    play.rank_targets(player());
    EXPECT_EQ(play.target_oid, 1);

    spawn_mob(2, 1500, 0);  // on the ground, 900 px away
    ASSERT_EQ(play.platform_under({1500, 0}), TARGET_GROUND);
    // Without a current target, the margin of 150 for switching plays no part and the two costs
    // are compared directly.
    play.target_oid = 0;
    far_route();
    play.rank_targets(player());
    EXPECT_EQ(play.target_oid, 2);
}

TEST_F(AutoPlayTarget, ThePvpFilterTable) {
    struct Case {
        const char* what;
        bool valid;
        std::function<void(OtherChar&)> arrange;
        // The defaults describe a valid target 100 px away, so a row names only what it changes.
        int16_t dx = 100;
        int16_t dy = 0;
        int16_t job = 100;
    };
    // The first row is the control: it passes with the defaults, so a refusal in a later row comes
    // from that row's own change. The last four rows test the distance limits, where 800 across
    // and 260 upright still count and one pixel more does not; the signs vary so that both
    // directions are covered.
    const std::vector<Case> cases = {
        {"a plain character", true, [](OtherChar&) {}},
        {"the flag off", false, [this](OtherChar&) { player().pvp_enabled = false; }},
        {"invisible", false, [](OtherChar& c) { c.set_invisible(true); }},
        {"dead", false, [](OtherChar& c) { c.set_state(Char::DIED); }},
        {"job 900", false, [](OtherChar&) {}, 100, 0, 900},
        {"job 910", false, [](OtherChar&) {}, 100, 0, 910},
        {"a party member", false,
         [this](OtherChar& c) { player().get_party().set(5, {PartyMember{c.get_oid(), "Wren"}}, 1); }},
        {"a guild member", false,
         [](OtherChar& c) {
             guild_set(3, "Reeds", 30);
             GuildMember member;
             member.id = c.get_oid();
             member.name = "Wren";
             guild_upsert_member(member);
         }},
        {"a friend of the city", false,
         [](OtherChar& c) {
             // A count of one, then the character's oid; the reader again skips the opcode.
             testserver::Packet ids(0);
             ids.i16(1).i32(c.get_oid());
             const std::vector<uint8_t>& bytes = ids.body();
             PacketReader reader(reinterpret_cast<const int8_t*>(bytes.data()) + 2, bytes.size() - 2);
             city_set_friendly_ids(reader);
         }},
        {"800 across", true, [](OtherChar&) {}, -800, 0},
        {"801 across", false, [](OtherChar&) {}, 801, 0},
        {"260 upright", true, [](OtherChar&) {}, 0, -260},
        {"261 upright", false, [](OtherChar&) {}, 0, 261},
    };
    // Rows change the player, the party, the guild and the city, so everything is put back before
    // each one. Standing at 1000 places the characters between x 200 and 1801. The row's change
    // comes last because several need the oid of the character just made.
    for (const Case& c : cases) {
        forget_shared_state();
        player().get_party().clear();
        player().pvp_enabled = true;
        stand_at(1000);
        OtherChar& character = other(77, static_cast<int16_t>(1000 + c.dx), c.dy, c.job);
        c.arrange(character);
        EXPECT_EQ(is_valid_pvp_target(player(), character), c.valid) << c.what;
    }
    // The party belongs to the player and is not covered by forget_shared_state.
    player().get_party().clear();
}

TEST_F(AutoPlayTarget, APvpTargetChangeWritesTwoLinesAndAClosedLogNone) {
    AutoPlay& play = autoplay();
    play.plan.pvp_target = 41;
    play.plan.pvp_name = "Ash";
    play.log_pvp_target();
    play.log_pvp_target();  // no change, no line
    // By now the plan holds only the new name, so the drop line has to take "Ash" from what was
    // remembered at the last change.
    play.plan.pvp_target = 42;
    play.plan.pvp_name = "Birch";
    play.log_pvp_target();
    const std::string log = log_text();
    EXPECT_NE(log.find("  pvp target Ash (41): "), std::string::npos) << log;
    EXPECT_NE(log.find("  pvp drop Ash (41): out of reach, back to monsters\n  pvp target Birch (42): "),
              std::string::npos)
        << log;
    EXPECT_EQ(play.pvp_logged_target, 42);

    // Without the log nothing is written, yet the state follows the plan.
    {
        test::ScopedEnv unset("LARKSPIRE_AUTOPLAY_LOG", std::nullopt);
        // The log is reset after the variable is removed, so that the calls below run with the log
        // closed.
        reset_autoplay_log();
        play.plan.pvp_target = 0;
        play.plan.pvp_name.clear();
        play.log_pvp_target();
        EXPECT_EQ(play.pvp_logged_target, 0);
        EXPECT_TRUE(play.pvp_logged_name.empty());
    }
    reset_autoplay_log();
    EXPECT_EQ(log_text(), log);
}

}  // namespace
}  // namespace pq
