// Auto-play under X on the auto-play field: Return, "@autoplay", Return
// switches it on without sending anything; the first step on the map
// writes the field's platform graph to autoplay.log (LARKSPIRE_AUTOPLAY_LOG
// set); the same again switches it off, and the log stops growing.
#include "game_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "../support/process_state.h"
#include "demodata/demo_contributors.h"

// Named, not anonymous: the end-to-end tests compile in batches.
namespace pq::auto_play_e2e {

using namespace std::chrono_literals;
using e2e::Body;
using e2e::eventually;

class AutoPlayEndToEnd : public e2e::GameEndToEndFixture {};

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

    window.type("@autoplay");
    window.press(XK_Return);
    std::this_thread::sleep_for(2s);
    const std::string off = test::read_file(dir.path() / "autoplay.log");
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(test::read_file(dir.path() / "autoplay.log"), off);
    const std::vector<Body> received = line.received();
    EXPECT_TRUE(std::none_of(received.begin(), received.end(), [](const Body& b) { return e2e::opcode_of(b) == 49; }));
    end_and_check();
}

}  // namespace pq::auto_play_e2e
