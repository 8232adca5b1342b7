#include "gameplay/stage/camera.h"

#include "app/core/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pq {
namespace {

// An 800 x 600 view at scale 1 over a map far wider than it; the view size
// of the process comes back afterwards.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_view(800, 600);
        camera.set_view({-10000, 10000}, {-10000, 10000});
    }

    void TearDown() override { set_view(1920, 1080, 1.5f); }

    static void set_view(int16_t width, int16_t height, float scale = 1.0f) {
        Constants& constants = Constants::get();
        constants.set_viewwidth(width);
        constants.set_viewheight(height);
        constants.set_uiscale(scale);
    }

    double x() const { return camera.get_interpolated_real(1.0f).first; }
    double y() const { return camera.get_interpolated_real(1.0f).second; }

    Camera camera;
};

TEST_F(CameraTest, SetPositionCentresAtOnceEvenOutsideTheBounds) {
    camera.set_view({0, 3000}, {-500, 500});
    camera.set_position({-300, 100});
    // 400 - (-300) = 700 lies beyond the left wall's bound 0; only the next update applies bounds.
    EXPECT_EQ(camera.get_interpolated(0.3f), Point<int16_t>(700, 200));
    EXPECT_EQ(camera.get_position(), Point<int16_t>(700, 200));
    camera.update({-300, 100});
    EXPECT_DOUBLE_EQ(x(), 0.0);
}

TEST_F(CameraTest, GapsUnderFivePixelsHoldAndLargerOnesCloseTwelveOverTheView) {
    camera.set_position({0, 0});
    ASSERT_DOUBLE_EQ(x(), 400.0);

    camera.update({-5, 0});  // a gap of exactly 5 moves 5 x 12 / 800
    EXPECT_DOUBLE_EQ(x(), 400.0 + 5.0 * 12.0 / 800.0);
    const double moved = x();
    camera.update({-5, 0});  // 4.925 left: the camera stays
    EXPECT_DOUBLE_EQ(x(), moved);

    camera.set_position({0, 0});
    camera.update({-100, 0});  // 1.5 % of a 100 pixel gap at width 800
    EXPECT_DOUBLE_EQ(x(), 401.5);
    camera.update({0, -100});  // vertically 12 / 600: 2 %
    EXPECT_DOUBLE_EQ(y(), 302.0);
}

TEST_F(CameraTest, BoundsKeepTheViewInsideTheMap) {
    struct Case {
        std::pair<int16_t, int16_t> walls;
        std::pair<int16_t, int16_t> borders;
        Point<int16_t> player;
        double x;
        double y;
    };
    const Case cases[] = {
        // 600 px between the walls on an 800 px view: the left wall at the screen's left edge.
        {{100, 700}, {-1000, 1000}, {0, 0}, -100, 300},
        {{100, 700}, {-1000, 1000}, {400, 0}, -100, 300},
        {{100, 700}, {-1000, 1000}, {5000, 0}, -100, 300},
        // A wide map stops at either wall.
        {{0, 3000}, {-1000, 1000}, {0, 0}, 0, 300},
        {{0, 3000}, {-1000, 1000}, {3000, 0}, 800 - 3000, 300},
        // A map lower than the view: its bottom border at the bottom edge.
        {{0, 3000}, {-200, 200}, {1000, -150}, -600, 600 - 200},
        // Top and bottom of a tall map.
        {{0, 3000}, {-1000, 1000}, {1000, -1000}, -600, 1000},
        {{0, 3000}, {-1000, 1000}, {1000, 1000}, -600, 600 - 1000},
        // The widest walls: their span needs more than 16 bits, and the camera follows freely.
        {{-32768, 32767}, {-32768, 32767}, {1000, 50}, -600, 250},
    };
    for (const Case& c : cases) {
        camera.set_view(c.walls, c.borders);
        camera.set_position(c.player);
        camera.update(c.player);
        EXPECT_DOUBLE_EQ(x(), c.x) << c.walls.first << ".." << c.walls.second << " at " << c.player.x();
        EXPECT_DOUBLE_EQ(y(), c.y) << c.borders.first << ".." << c.borders.second << " at " << c.player.y();
    }
}

TEST_F(CameraTest, InterpolationBetweenTheLastTwoSteps) {
    camera.set_position({0, 0});
    camera.update({-100, 0});  // 400 -> 401.5
    EXPECT_DOUBLE_EQ(camera.get_interpolated_real(0.0f).first, 400.0);
    EXPECT_DOUBLE_EQ(camera.get_interpolated_real(-1.0f).first, 400.0);
    EXPECT_DOUBLE_EQ(camera.get_interpolated_real(0.5f).first, 400.75);
    EXPECT_DOUBLE_EQ(camera.get_interpolated_real(2.0f).first, 401.5);
    EXPECT_EQ(camera.get_interpolated(0.5f).x(), 401);
    EXPECT_EQ(camera.get_position().x(), 402);
}

TEST_F(CameraTest, AViewOfZeroDoesNotDivide) {
    set_view(0, 0);
    camera.set_position({0, 0});
    camera.update({-300, 200});
    EXPECT_TRUE(std::isfinite(x()));
    EXPECT_TRUE(std::isfinite(y()));
    EXPECT_DOUBLE_EQ(x(), 300.0);
}

TEST_F(CameraTest, ShakeWaitsSwingsAndFades) {
    camera.set_position({0, 0});
    camera.shake(10, 0, 0);  // duration 0: total 1, nothing left
    EXPECT_EQ(camera.shake_offset(), Point<int16_t>(0, 0));
    camera.update({0, 0});
    EXPECT_EQ(camera.shake_offset(), Point<int16_t>(0, 0));

    camera.shake(10, 120, 16);
    EXPECT_EQ(camera.shake_offset(), Point<int16_t>(0, 0));  // waiting 16 ms
    camera.update({0, 0});
    camera.update({0, 0});
    // Started: sin(0) = 0 across, half the strength down at full weight.
    EXPECT_EQ(camera.shake_offset(), Point<int16_t>(0, 5));
    EXPECT_EQ(camera.get_interpolated(1.0f), Point<int16_t>(400, 305));
    camera.update({0, 0});  // 8 of 120 ms gone
    const double t = 8 * 6.2831853 / 60;
    const double f = 112.0 / 120.0;
    EXPECT_EQ(camera.shake_offset(), Point<int16_t>(static_cast<int16_t>(std::lround(std::sin(t) * 10 * f)),
                                                    static_cast<int16_t>(std::lround(std::cos(1.3 * t) * 5 * f))));
    for (int i = 0; i < 14; ++i) camera.update({0, 0});
    EXPECT_EQ(camera.shake_offset(), Point<int16_t>(0, 0));
    EXPECT_EQ(camera.get_position(), camera.get_interpolated(1.0f));
}

}  // namespace
}  // namespace pq
