// The real client program through its window step: under the test run's X
// server (xvfb-run, 1920x1080) and without any display.
#include "../../support/app_process.h"
#include "../../support/app_temp_dir.h"
#include "../../support/process_state.h"
#include "app/main_loop.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "testserver/test_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace pq {
namespace {

using namespace std::chrono_literals;

class ClientWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : nx_required_files) {
            NxWriter writer;
            writer.root()["file"] = name;
            writer.save(name);
        }
    }

    void start_server(const std::string& script) {
        server.start(script);
        test::write_file("Settings", testserver::client_settings(server));
    }

    test::AppTempDir dir;
    testserver::TestServer server;

private:
    // Mesa leaves a few bytes behind when GLFW unloads it at exit; the leak
    // checks of our own code run in the unit tests.
    const test::ScopedEnv leaks_{"ASAN_OPTIONS", "detect_leaks=0"};
    const test::ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(ClientWindowTest, OpensTheFittedWindowAndEndsWhenTheServerCloses) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no X display";
    }
    start_server("accept within=60000\nwait 3000\nclose\n");
    const test::ProgramRun run = test::run_program(PQ_CLIENT_PATH, {}, "");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, exit_connection_lost) << run.out << run.err;
    EXPECT_NE(run.out.find("[Init] Creating window...\n[Init] Window 1600x900"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("UI scale 1.25"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[Init] Ready.\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, std::string(CONNECTION_LOST_LINE) + "\n");
}

// With Fullscreen = true the window covers the monitor at its video mode
// (the test run's X server is 1920x1080), and the start-up line names that
// size, not the view picked for a window.
class FullscreenStartLine : public ClientWindowTest {};

TEST_F(FullscreenStartLine, NamesTheSizeTheWindowGets) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no X display";
    }
    start_server("accept within=60000\nwait 3000\nclose\n");
    test::write_file("Settings", testserver::client_settings(server) + "Fullscreen = true\n");
    const test::ProgramRun run = test::run_program(PQ_CLIENT_PATH, {}, "");
    ASSERT_FALSE(run.timed_out);
    // How the run ends is the case above's concern; a full-screen window on
    // the virtual screen may also be closed by the window manager's focus.
    EXPECT_NE(run.out.find("[Init] Creating window...\n[Init] Window 1920x1080, full screen (monitor work area "),
              std::string::npos)
        << run.out;
}

TEST_F(ClientWindowTest, NoDisplayIsTheGlfwErrorAndEndsAfterEnter) {
    if (!test::display_comes_from_environment()) {
        GTEST_SKIP() << "a Windows program always has the desktop";
    }
    const test::ScopedEnv display("DISPLAY", std::nullopt);
    const test::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    start_server("accept within=60000\nwait 10000\n");
    const test::ProgramRun run = test::run_program(PQ_CLIENT_PATH, {}, "\n");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "[Error] Could not initialize GLFW.\n");
    EXPECT_NE(run.out.find("Press Enter to exit..."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Type 'retry'"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pq
