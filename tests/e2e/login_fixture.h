#pragma once

// What the end-to-end tests share: the milestones the scripted server
// raises, polling for what the screen shows, and a fixture that writes the
// demo archives, opens UI.nx for the probes, starts the server and the
// client, holds the client's window and keeps a picture of it when a test
// fails.

#include "../support/app_temp_dir.h"
#include "../support/demo_archive_copy.h"
#include "app/main_loop.h"
#include "art_probe.h"
#include "data/nx/nx_file.h"
#include "testserver/test_server.h"
#include "xdriver/client_process.h"
#include "xdriver/x_client_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace pq::e2e {

// The account and password every end-to-end login types, and the id of the
// first character the test server lists.
constexpr const char* ACCOUNT = "tester7";
constexpr const char* PASSWORD = "abcdEF12";
constexpr int32_t FIRST_ID = 101;

// Flags the server's scenario raises as it gets the client's packets, and the
// test's permission for it to go on or close the connection.
class Milestones {
public:
    void raise(const std::string& name) {
        std::lock_guard lock(mutex_);
        raised_.push_back(name);
        changed_.notify_all();
    }
    bool wait(const std::string& name, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout,
                                 [&] { return std::find(raised_.begin(), raised_.end(), name) != raised_.end(); });
    }
    bool has(const std::string& name) {
        std::lock_guard lock(mutex_);
        return std::find(raised_.begin(), raised_.end(), name) != raised_.end();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> raised_;
};

// Polls until the check holds or the time is up.
inline bool eventually(const std::function<bool()>& check, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!check()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Repeats the action until the check holds, giving each attempt `each` to
// show its effect; false when no attempt had it. For input that a client
// running far behind the clock can lose, such as a double click whose two
// clicks reach it in one poll of its events. `each` is meant to be long
// enough that a second attempt only follows a first one without effect.
inline bool retry_until(const std::function<void()>& act, const std::function<bool()>& done,
                        std::chrono::milliseconds each, int attempts = 3) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        act();
        if (eventually(done, each))
            return true;
    }
    return false;
}

// The pedestal, name tag and free-slot places of slot k on the first page of
// character select at 800 x 600.
inline int slot_x(int k) {
    return 278 + 72 * k;
}
inline constexpr int SLOT_Y = 374;

class LoginEndToEndFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Mesa leaves a few bytes behind when GLFW unloads it at exit; the
        // leak checks of our own code run in the unit tests.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // Mesa's software rasteriser draws in the client's own thread: the
        // same pictures for less CPU than handing each frame's tiles to
        // worker threads (which mostly wait on the frame and on the tests).
        setenv("LP_NUM_THREADS", "0", 0);
        if (!window.has_display())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        test::put_demo_archives(dir.path());
        ui.open((dir.path() / "UI.nx").string());
        login_img = ui.root()["Login.img"];
    }

    void TearDown() override {
        save_failure_picture();
        // A test that stopped half-way lets the server's waiting steps end.
        milestones.raise("release");
        if (server_started)
            server.stop();
    }

    // Starts the server with the scenario and the client at an 800 x 600
    // view with the extra settings, checks the view is at UI scale 1 (the
    // probes compare pictures at that scale) and finds the client's window.
    void launch(testserver::Scenario scenario, const std::string& extra_settings = "") {
        server.start(std::move(scenario));
        server_started = true;
        std::ofstream("Settings") << testserver::client_settings(server) << extra_settings
                                  << "# Display\nWidth = 800\nHeight = 600\nFullscreen = false\nVSync = false\n";
        client = std::make_unique<xdriver::ClientProcess>(client_command());
        ASSERT_TRUE(client->started());
        ASSERT_TRUE(client->wait_for_output("[Init] Ready.", std::chrono::seconds(180))) << client->output();
        std::smatch view;
        const std::string output = client->output();
        ASSERT_TRUE(std::regex_search(output, view, std::regex("UI scale ([0-9.]+), logical view ([0-9]+)x([0-9]+)")))
            << output;
        ASSERT_EQ(view[1].str(), "1") << "the probes compare pictures at UI scale 1";
        ASSERT_EQ(view[2].str(), "800");
        ASSERT_EQ(view[3].str(), "600");
        found_window = window.find(client->pid(), std::chrono::seconds(20));
        ASSERT_TRUE(found_window) << "no window of the client";
    }

    // The client program and its arguments: the Linux client of this build.
    virtual std::vector<std::string> client_command() const { return {PQ_CLIENT_PATH}; }

    // A scenario step that raises the milestone when the server reaches it.
    void raise(testserver::Scenario& scenario, const std::string& name) {
        scenario.call([this, name](testserver::Connection&) {
            milestones.raise(name);
            return std::string();
        });
    }
    // The server waits for the test's "release", then hangs up.
    void finish(testserver::Scenario& scenario, std::chrono::seconds wait = std::chrono::seconds(120)) {
        scenario.call([this, wait](testserver::Connection&) {
            milestones.wait("release", wait);
            return std::string();
        });
        scenario.close();
    }

    // Lets the server hang up, then checks the run's end: the scenario
    // passed, the client ended with the exit code (by default the one of a
    // connection the server closed), and none of the secrets went anywhere
    // but their packets (the client's output, the server's log, the files
    // the client wrote).
    void end_and_check(std::initializer_list<const char*> secrets = {}, int exit_code = exit_connection_lost) {
        save_failure_picture();
        milestones.raise("release");
        const testserver::Result result = server.wait(std::chrono::seconds(60));
        EXPECT_TRUE(result.passed) << result.report();
        EXPECT_EQ(client->wait_exit(std::chrono::seconds(60)), exit_code) << client->output();

        std::string server_log;
        for (const std::string& line : result.log)
            server_log += line + "\n";
        const std::string output = client->output();
        for (const char* secret : secrets) {
            SCOPED_TRACE(secret);
            EXPECT_EQ(output.find(secret), std::string::npos) << output;
            EXPECT_EQ(server_log.find(secret), std::string::npos) << server_log;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
                if (entry.path().extension() == ".nx" || !entry.is_regular_file())
                    continue;
                EXPECT_EQ(test::read_file(entry.path()).find(secret), std::string::npos) << entry.path();
            }
        }
    }

    // How well a Login.img picture shows with its origin at (x, y).
    ArtMatch art(const std::string& path, int x, int y, bool interior = true) {
        return match_art(window.capture(), login_img.resolve(path), x, y, interior);
    }

    // How well a name tag shows below slot k of character select: the worse
    // of its two caps, at the best of the widths a name can have. The tag is
    // centred on the slot, so a neighbour's tag never lines up with both caps.
    double name_tag(int k) {
        const Picture shot = window.capture();
        double best = 0;
        for (const char* state : {"0", "1"}) {
            const std::string tag = std::string("CharSelect/nameTag/") + state + "/";
            const NxNode left = login_img.resolve(tag + "0");
            const NxNode right = login_img.resolve(tag + "2");
            // The caps are flat colours drawn unscaled: a close match only.
            for (int width = 4; width <= 110; ++width) {
                const int x = slot_x(k) + 3 - width / 2;
                const double left_match = match_art(shot, left, x - 6, SLOT_Y + 8, true, 12).ratio();
                if (left_match <= best)
                    continue;
                const double right_match = match_art(shot, right, x + width, SLOT_Y + 8, true, 12).ratio();
                best = std::max(best, std::min(left_match, right_match));
            }
        }
        return best;
    }
    // A capture may catch the window mid-update under load: presence is
    // asked for until it shows.
    bool tag_shows(int k) {
        return eventually([&] { return name_tag(k) >= 0.9; }, std::chrono::seconds(10));
    }

    // After a failure, the client's window in the build folder (once, while
    // the client still shows it) and the client's output.
    void save_failure_picture() {
        if (!HasFailure() || !found_window || picture_saved)
            return;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const xdriver::Picture shot = window.capture();
        const std::string path =
            std::string(PQ_BINARY_DIR) + "/e2e_" + test->test_suite_name() + "_" + test->name() + ".ppm";
        if (!shot.empty() && shot.save_ppm(path)) {
            picture_saved = true;
            std::cerr << "the client's window at the failure: " << path << '\n';
        }
        if (client)
            std::cerr << "the client's output:\n" << client->output() << '\n';
    }

    // Double-clicks at the point until the check holds. The client times the
    // two releases with its own clock as it reads them: one that runs far
    // behind the clock can read both in one poll of its events, or the second
    // more than a double-click time after the first, and see no double click.
    // Each attempt is given long enough that another only follows one
    // without effect.
    bool double_click_until(int x, int y, const std::function<bool()>& done) {
        return retry_until([&] { window.double_click(x, y); }, done, std::chrono::seconds(10), 5);
    }

    // A capture may catch the window mid-update under load: presence and
    // absence are asked for until they hold.
    bool shows(const std::function<ArtMatch()>& probe,
               std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        return eventually([&] { return probe().ratio() >= 0.9; }, timeout);
    }
    bool hides(const std::function<ArtMatch()>& probe,
               std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        return eventually([&] { return probe().ratio() < 0.5; }, timeout);
    }

    test::AppTempDir dir;
    Milestones milestones;
    testserver::TestServer server;
    xdriver::XClientWindow window;
    NxFile ui;
    NxNode login_img;
    bool found_window = false;
    std::unique_ptr<xdriver::ClientProcess> client;
    bool server_started = false;
    bool picture_saved = false;
};

}  // namespace pq::e2e
