// Auto-play under X on the auto-play field: Return, "@autoplay", Return
// switches it on without sending anything; the first step on the map
// writes the field's platform graph to autoplay.log (LARKSPIRE_AUTOPLAY_LOG
// set); the same again switches it off, and the log stops growing. On the
// field world it hunts: it climbs to the upper floors and kills.
#include "game_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "../support/process_state.h"
#include "demodata/demo_contributors.h"

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::auto_play_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;

// The green of the status bar's auto-play switch while it is on.
constexpr uint32_t AUTO_ON = 0x0E9517;

class AutoPlayEndToEnd : public e2e::GameEndToEndFixture {
protected:
    // Rowan, holding the demo sword and strong enough to kill a slime in a
    // few blows, enters the world's field; once the field is shown, Return,
    // "@autoplay", Return switch auto-play on.
    void hunt(testserver::FieldWorld& world) {
        testserver::WireCharBlock rowan = character();
        rowan.equipped = {{11, testserver::wire_equip(1302000)}};
        rowan.stats.str = 120;
        rowan.stats.dex = 60;
        testserver::Scenario scenario = entering(rowan);
        for (testserver::Packet& packet : world.start(true))
            line.post(std::move(packet));
        scenario.call(line.serve(milestones, "release", &world));
        finish(scenario);
        ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
        ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
        ASSERT_TRUE(line.wait_for(
            [](const std::vector<Body>& bodies) {
                return std::any_of(bodies.begin(), bodies.end(),
                                   [](const Body& b) { return e2e::opcode_of(b) == 207; });
            },
            60s));
        std::this_thread::sleep_for(1s);
        window.press(XK_Return);
        window.type("@autoplay");
        window.press(XK_Return);
    }
};

TEST_F(AutoPlayEndToEnd, TheChatSwitchWritesTheFieldGraphAndSendsNothing) {
    test::ScopedEnv log_wanted("LARKSPIRE_AUTOPLAY_LOG", "1");
    testserver::WireCharBlock block = character();
    block.stats.map_id = demo::AUTOPLAY_FIELD_MAP;
    testserver::Scenario scenario = entering(block);
    scenario.call(line.serve(milestones, "release"));
    finish(scenario);
    launch(std::move(scenario));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    std::this_thread::sleep_for(1s);

    const std::string golden = test::read_file(std::string(PQ_SOURCE_DIR) + "/tests/gameplay/autoplay/autoplay_field.graph");
    const std::string entry = "[map " + std::to_string(demo::AUTOPLAY_FIELD_MAP) + "]\n" + golden + "\n";
    window.press(XK_Return);
    window.type("@autoplay");
    window.press(XK_Return);
    std::string log;
    EXPECT_TRUE(eventually(
        [&] {
            log = test::read_file(dir.path() / "autoplay.log");
            return log.find(entry) != std::string::npos;
        },
        30s))
        << log;

    // The bar's switch turns from green to grey once the client took the
    // second "@autoplay"; from then on the log stays as it is.
    const auto switch_on = [&] {
        return e2e::find_colour(window.capture(), AUTO_ON, 470, 574, 75, 18, 12).count >= 300;
    };
    EXPECT_TRUE(eventually(switch_on, 15s)) << "the bar does not show auto-play on";
    window.type("@autoplay");
    window.press(XK_Return);
    EXPECT_TRUE(eventually([&] { return !switch_on(); }, 15s)) << "the bar does not show auto-play off";
    const std::string off = test::read_file(dir.path() / "autoplay.log");
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(test::read_file(dir.path() / "autoplay.log"), off);
    const std::vector<Body> received = line.received();
    EXPECT_TRUE(std::none_of(received.begin(), received.end(), [](const Body& b) { return e2e::opcode_of(b) == 49; }));
    end_and_check();
}

// On the field world's ground, auto-play hunts its way up: the client's own
// movement reports reach the ledge (a jump) and the upper floor (a ladder or
// the rope), and the world finds nothing wrong with any of them.
TEST_F(AutoPlayEndToEnd, TheHuntReachesTheLedgeAndTheUpperFloor) {
    std::optional<testserver::FieldPlan> plan = testserver::field_plan("autoplay");
    ASSERT_TRUE(plan);
    const int16_t ledge_y = plan->names.at("ledge").second;
    const int16_t upper_y = plan->names.at("upper").second;
    testserver::FieldWorld world(std::move(*plan), 3);
    testserver::Scenario scenario = entering();
    for (testserver::Packet& packet : world.start(true))
        line.post(std::move(packet));
    scenario.call(line.serve(milestones, "release", &world));
    finish(scenario);
    launch(std::move(scenario));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(milestones.wait("entered", 120s)) << client->output();
    // The field is shown once the client reports it ready a second time.
    ASSERT_TRUE(line.wait_for(
        [](const std::vector<Body>& bodies) {
            return std::count_if(bodies.begin(), bodies.end(), [](const Body& b) { return e2e::opcode_of(b) == 207; }) >= 1;
        },
        60s));
    std::this_thread::sleep_for(1s);

    window.press(XK_Return);
    window.type("@autoplay");
    window.press(XK_Return);
    const auto stood_at = [](const std::vector<Body>& bodies, int16_t y) {
        return std::any_of(bodies.begin(), bodies.end(), [y](const Body& b) {
            const std::optional<e2e::Move> move = e2e::parse_move(b);
            // Walking or standing (either facing) on that floor.
            const int state = move ? move->stance & ~1 : 0;
            return move && move->y == y && (state == 2 || state == 4);
        });
    };
    EXPECT_TRUE(line.wait_for([&](const std::vector<Body>& bodies) { return stood_at(bodies, ledge_y); }, 300s));
    EXPECT_TRUE(line.wait_for([&](const std::vector<Body>& bodies) { return stood_at(bodies, upper_y); }, 300s));
    end_and_check();

    std::string world_log;
    for (const std::string& entry : world.log())
        world_log += entry + "\n";
    EXPECT_EQ(world.rejected(), 0u) << world_log;
    EXPECT_GT(world.checked(), 0u);
}

// Rowan, holding the demo sword and strong enough to kill a slime in a few
// blows, hunts on the field world by himself: the world takes his attack
// (44) and answers kills (237), and accepts every hit; the debug log's state
// lines name the plan he fights by.
TEST_F(AutoPlayEndToEnd, TheHuntAttacksAndKills) {
    test::ScopedEnv log_wanted("LARKSPIRE_AUTOPLAY_LOG", "1");
    std::optional<testserver::FieldPlan> plan = testserver::field_plan("autoplay");
    ASSERT_TRUE(plan);
    // Without the tag rule: monsters leave only when killed.
    testserver::FieldWorld world(std::move(*plan), 5, false);
    world.fight(80);
    ASSERT_NO_FATAL_FAILURE(hunt(world));
    EXPECT_TRUE(line.wait_for(
        [](const std::vector<Body>& bodies) {
            return std::any_of(bodies.begin(), bodies.end(), [](const Body& b) { return e2e::opcode_of(b) == 44; });
        },
        300s));
    // A second kill: the hunt goes on after the first. The hunt runs on the
    // game's own steps, which a busy machine draws out.
    EXPECT_TRUE(line.wait_for_world(237, 300s, 2));
    end_and_check();

    // The debug lines name the fight's plan.
    const std::string log = test::read_file(dir.path() / "autoplay.log");
    const std::regex fighting(R"(\| fight: regular attack (left|right) hits [0-9]+ kills in [0-9.]+s)");
    EXPECT_TRUE(std::regex_search(log, fighting)) << log.substr(0, 4000);

    std::string world_log;
    for (const std::string& entry : world.log())
        world_log += entry + "\n";
    EXPECT_EQ(world.rejected_hits(), 0u) << world_log;
    EXPECT_EQ(world.rejected(), 0u) << world_log;
}

// The whole of auto-play on the field world with the field character's kit:
// skills and a macro on keys, potions and the HP flask, the fox looting, HP
// and MP drained every 8 to 14 s. After two minutes there are kills on three
// platforms and a potion after a drain, no stuck report and no rejected
// fragment; the figures and autoplay.log are kept in the build folder
// (e2e_autoplay/) for a look after the run.
TEST_F(AutoPlayEndToEnd, TwoMinutesOfTheWholeHuntWithTheFieldKit) {
    test::ScopedEnv log_wanted("LARKSPIRE_AUTOPLAY_LOG", "1");
    std::optional<testserver::FieldPlan> plan = testserver::field_plan("autoplay");
    ASSERT_TRUE(plan);
    testserver::FieldWorld world(std::move(*plan), 11, false);
    world.fight(80);
    world.equip(testserver::autoplay_kit());
    ASSERT_NO_FATAL_FAILURE(hunt(world));
    std::this_thread::sleep_for(120s);
    // The hunt runs on the game's own steps, which a busy machine draws out:
    // it goes on until the world counted the kills the figures are checked
    // for.
    line.wait_for_world(237, 480s, 3);
    end_and_check();

    const std::filesystem::path kept = std::filesystem::path(PQ_BINARY_DIR) / "e2e_autoplay";
    std::filesystem::create_directories(kept);
    EXPECT_TRUE(world.write_figures((dir.path() / "autoplay_figures.json").string()));
    for (const char* name : {"autoplay_figures.json", "autoplay.log"})
        std::filesystem::copy_file(dir.path() / name, kept / name, std::filesystem::copy_options::overwrite_existing);
    const std::string figures = test::read_file(dir.path() / "autoplay_figures.json");

    const testserver::FieldFigures measured = world.figures();
    EXPECT_GE(measured.kills.size(), 3u) << figures;
    EXPECT_TRUE(std::any_of(measured.drains.begin(), measured.drains.end(),
                            [](const testserver::FieldFigures::Drain& d) { return d.potion_after_ms >= 0; }))
        << figures;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "autoplay_stuck.log"))
        << test::read_file(dir.path() / "autoplay_stuck.log");
    std::string world_log;
    for (const std::string& entry : world.log())
        world_log += entry + "\n";
    EXPECT_EQ(world.rejected(), 0u) << world_log;
}

}  // namespace pq::auto_play_e2e
