// The real client in the game when the server closes the connection: the
// program says it lost the connection and ends with its own exit code, not
// as a success. The scripted server lets the client in without a login
// typed: it answers the login screen's first packet with the map entry.
#include "../../support/app_process.h"
#include "../../support/app_temp_dir.h"
#include "../../support/demo_archive_copy.h"
#include "../../support/process_state.h"
#include "app/main_loop.h"
#include "testserver/field_wire.h"
#include "testserver/test_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

// Named, not anonymous: the test files compile in batches.
namespace pq::connection_lost_client_tests {

using namespace std::chrono_literals;

class ConnectionLost : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        test::put_demo_archives(dir.path());
    }

    // The server's steps up to the player standing on the first demo map.
    testserver::Scenario entering() {
        testserver::WireCharBlock block;
        block.id = 101;
        block.stats.name = "Rowan";
        block.stats.level = 10;
        block.stats.hp = block.stats.max_hp = 500;
        block.stats.mp = block.stats.max_mp = 200;
        block.stats.map_id = 100000000;
        testserver::Scenario scenario = server.parse("accept within=120000\nexpect 35 end within=180000\n");
        scenario.send(testserver::set_field_enter(block));
        scenario.expect(testserver::Expect(207).end().within(60s));
        return scenario;
    }

    test::ProgramRun run_client() {
        std::ofstream("Settings") << testserver::client_settings(server)
                                  << "Width = 800\nHeight = 600\nFullscreen = false\nVSync = false\n";
        return test::run_program(PQ_CLIENT_PATH, {}, "", 240);
    }

    test::AppTempDir dir;
    testserver::TestServer server;

private:
    // Mesa leaves a few bytes behind when GLFW unloads it at exit; the leak
    // checks of our own code run in the unit tests.
    const test::ScopedEnv leaks_{"ASAN_OPTIONS", "detect_leaks=0"};
    const test::ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(ConnectionLost, TheServerClosingDuringTheGameEndsWithTheCodeAndTheLine) {
    testserver::Scenario scenario = entering();
    // A moment on the map, then the server hangs up.
    scenario.wait(2s);
    scenario.close();
    server.start(std::move(scenario));

    const test::ProgramRun run = run_client();
    const testserver::Result result = server.wait(60s);
    EXPECT_TRUE(result.passed) << result.report();
    ASSERT_FALSE(run.timed_out) << run.out << run.err;
    EXPECT_EQ(run.exit_code, exit_connection_lost) << run.out << run.err;
    // The last word of the run, after whatever the archives made it say.
    EXPECT_TRUE(run.err.ends_with(std::string(CONNECTION_LOST_LINE) + "\n")) << run.err;
    EXPECT_NE(run.out.find("[Init] Ready.\n"), std::string::npos) << run.out;
}

}  // namespace pq::connection_lost_client_tests
