#pragma once

// A real program window on the X server of the test run (skipped without
// one) with the whole demo archive set of the build open as the game's
// archives, in a fresh working folder, and the UI started as the client
// starts it: the login state with the login window. A host records the
// packets instead of sending them; enter_game() builds the game state
// without its start windows, for a window of the game to be opened alone.

#include "demo_field_art.h"
#include "nx_temp_dir.h"
#include "ui_frame_fixture.h"

#include "app/core/point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace pq::test {

class DemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window's size, set by a derived fixture before SetUp runs: 1280 x
    // 720 draws the UI at scale 1, 1600 x 900 at 1.25; the UI space is 1280
    // x 720 either way.
    int16_t window_width = 1280;
    int16_t window_height = 720;

    // The game state with no window open; the host's player is an empty one.
    void enter_game();
    // Update steps of 8 ms each, as the main loop runs them.
    void step(int steps = 1);
    // One frame of the UI read back.
    UiShot capture() const { return capture_ui_frame(); }
    // A pressed and released key, as the program window hands it on.
    void press(int32_t glfw_key);

    RecordingHost& host() { return *host_; }

    std::unique_ptr<NxTempDir> dir;
    HostLog host_log;

private:
    RecordingHost* host_ = nullptr;
};

}  // namespace pq::test
