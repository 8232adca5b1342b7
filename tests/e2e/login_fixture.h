#pragma once

// What the login end-to-end tests share: the milestones the scripted server
// raises, polling for what the screen shows, and a fixture that writes the
// demo archives, opens UI.nx for the probes and holds the server and the
// client's window.

#include "../support/app_temp_dir.h"
#include "art_probe.h"
#include "data/nx/nx_file.h"
#include "demodata/demo_contributors.h"
#include "testserver/test_server.h"
#include "xdriver/x_client_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pq::e2e {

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

class LoginEndToEndFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Mesa leaves a few bytes behind when GLFW unloads it at exit; the
        // leak checks of our own code run in the unit tests.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (!window.has_display())
            GTEST_SKIP() << "no X display (run under xvfb-run)";
        demo::demo_write_archives(dir.path());
        ui.open((dir.path() / "UI.nx").string());
        login_img = ui.root()["Login.img"];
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
};

}  // namespace pq::e2e
