#pragma once

#include "app_temp_dir.h"

#include "app/core/point.h"
#include "data/nx/nx_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pq::test {

struct Rgb {
    int r;
    int g;
    int b;
};

// A real game window on the X server of the test run, with the demo maps and
// their scenery in a fresh folder (no day-cycle data: no tint), and the
// player in the demo look. Skipped without a display.
class StageWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws one frame and reads it back from the back buffer into pixels.
    void capture(const std::function<void()>& draw);

    // The pixel at a point of the UI space.
    Rgb at(const std::vector<uint8_t>& rgba, int x, int y) const;

    // How many probes of a box around a map point differ between two frames.
    int changed_in(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Point<int16_t> view, int x, int y,
                   int half_width, int height) const;

    // How many pixels of the map box [left, right) x [top, bottom) seen
    // through the view hold a colour that matches.
    int count_in(const std::vector<uint8_t>& rgba, Point<int16_t> view, int left, int top, int right, int bottom,
                 const std::function<bool(Rgb)>& matches) const;

    std::unique_ptr<AppTempDir> dir;
    std::unique_ptr<NxFile> map_file;
    std::vector<uint8_t> pixels;
    int fw = 0;
    int fh = 0;
};

}  // namespace pq::test
