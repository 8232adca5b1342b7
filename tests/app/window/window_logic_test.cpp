#include "app/window.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "app/crash_probe.h"
#include "platform/mouse_settings.h"

#include "../../support/app_temp_dir.h"
#include "../../support/process_state.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>

namespace pq {
namespace {

TEST(FitViewTest, ChoosesTheSizeThatFitsTheWorkArea) {
    struct Case {
        const char* name;
        int32_t work_width;
        int32_t work_height;
        uint16_t wanted_width;
        uint16_t wanted_height;
        int16_t width;
        int16_t height;
        float scale;
    };
    const Case cases[] = {
        {"taskbar below a 1080p monitor", 1920, 1040, 1920, 1080, 1600, 900, 1.25f},
        {"whole 1080p work area", 1920, 1080, 1920, 1080, 1600, 900, 1.25f},
        {"small laptop", 1366, 728, 1920, 1080, 800, 600, 1.0f},
        {"nothing fits", 700, 500, 1920, 1080, 668, 436, 1.0f},
        {"width 0 takes the current view", 2560, 1440, 0, 1080, 1920, 1080, 1.5f},
        {"1440p wanted on a 1440p work area", 2560, 1400, 2560, 1440, 1920, 1080, 1.5f},
        {"wanted size that fits is kept", 2560, 1400, 1000, 700, 1000, 700, 1.0f},
        {"huge monitor caps the scale", 8000, 6000, 7680, 4320, 7680, 4320, 4.0f},
    };
    for (const Case& c : cases) {
        const ViewFit fit = fit_view(c.work_width, c.work_height, c.wanted_width, c.wanted_height, 1920, 1080);
        EXPECT_EQ(fit.width, c.width) << c.name;
        EXPECT_EQ(fit.height, c.height) << c.name;
        EXPECT_EQ(fit.scale, c.scale) << c.name;
    }
}

TEST(ConstantsTest, UiSpaceAndScaleLimits) {
    Constants constants;
    EXPECT_EQ(constants.get_uiwidth(), 1280);
    EXPECT_EQ(constants.get_uiheight(), 720);
    EXPECT_FALSE(constants.set_uiscale(0.5f));
    EXPECT_FALSE(constants.set_uiscale(4.5f));
    EXPECT_EQ(constants.get_uiscale(), 1.5f);
    EXPECT_TRUE(constants.set_uiscale(1.25f));
    constants.set_viewwidth(1600);
    constants.set_viewheight(900);
    EXPECT_EQ(constants.get_uiwidth(), 1280);
    EXPECT_EQ(constants.get_uiheight(), 720);
    EXPECT_EQ(Constants::scale_for_width(1366), 1366.0f / 1280.0f);
    EXPECT_EQ(Constants::scale_for_width(640), 1.0f);
}

TEST(CrashProbeTest, OnlyAKeyCodeNamesAKey) {
    struct Case {
        const char* setting;
        int32_t key;
    } cases[] = {{nullptr, -1}, {"", -1}, {"F12", -1}, {"0", -1}, {"-301", -1}, {"301", 301}, {" 290", 290}};
    for (const Case& c : cases)
        EXPECT_EQ(crash_probe_key(c.setting), c.key) << (c.setting ? c.setting : "(not set)");
}

TEST(MouseSpeedTest, PercentMapsOntoTwentySteps) {
    struct Case {
        int32_t percent;
        int32_t speed;
    };
    for (const Case c : {Case{0, 1}, Case{50, 11}, Case{100, 20}, Case{101, 20}, Case{255, 20}, Case{-5, 1},
                         Case{5, 2}}) {
        EXPECT_EQ(mouse_speed_for_percent(c.percent), c.speed) << c.percent;
    }
}

// The window singleton and the settings as a fresh process has them, in a
// fresh working directory; the system mouse speed is given back afterwards.
class WindowStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_speed_ = platform::system_mouse_speed();
        test::renew<Configuration>();
        test::renew<Window>();
    }
    void TearDown() override {
        test::renew<Window>();
        platform::set_system_mouse_speed(saved_speed_);
    }

    test::AppTempDir dir;

private:
    int32_t saved_speed_ = 0;
};

using MouseSpeedOverrideTest = WindowStateTest;

TEST_F(MouseSpeedOverrideTest, FirstOverrideSavesTheSystemSpeedForRestore) {
    platform::set_system_mouse_speed(7);
    Window& window = Window::get();
    window.set_mouse_speed(255);
    EXPECT_EQ(platform::system_mouse_speed(), 20);
    Configuration::get<MouseSpeed>().set_string("abc");
    window.set_mouse_speed(-1);
    EXPECT_EQ(platform::system_mouse_speed(), 1);
    window.restore_mouse_speed();
    EXPECT_EQ(platform::system_mouse_speed(), 7);
}

TEST_F(MouseSpeedOverrideTest, TheSettingSaturatesToAByte) {
    struct Case {
        const char* setting;
        int32_t speed;
    };
    // Out-of-range values clamp to 0..255 like every byte setting; none wraps.
    for (const Case c : {Case{"100", 20}, Case{"300", 20}, Case{"356", 20}, Case{"70000", 20}, Case{"-5", 1},
                         Case{"-300", 1}, Case{"50", 11}}) {
        Configuration::get<MouseSpeed>().set_string(c.setting);
        Window::get().set_mouse_speed(-1);
        EXPECT_EQ(platform::system_mouse_speed(), c.speed) << c.setting;
    }
}

TEST(DoubleClickTest, IntervalIsMeasuredBetweenReleases) {
    using namespace std::chrono_literals;
    DoubleClickDetector detector;
    const auto start = DoubleClickDetector::Clock::now() + 10s;
    std::vector<bool> results;
    for (auto at : {0ms, 200ms, 400ms, 600ms}) {
        results.push_back(detector.release(start + at, 500));
    }
    EXPECT_EQ(results, (std::vector<bool>{false, true, false, true}));

    DoubleClickDetector quick;
    EXPECT_FALSE(quick.release(start, 500));
    EXPECT_FALSE(quick.release(start + 5ms, 500));
    EXPECT_FALSE(quick.release(start + 600ms, 500));
}

TEST(KeyFilterTest, RepeatsOfEscapeAndEnterAreDropped) {
    EXPECT_FALSE(forwards_key(GLFW_KEY_ESCAPE, GLFW_REPEAT));
    EXPECT_FALSE(forwards_key(GLFW_KEY_ENTER, GLFW_REPEAT));
    EXPECT_TRUE(forwards_key(GLFW_KEY_ESCAPE, GLFW_PRESS));
    EXPECT_TRUE(forwards_key(GLFW_KEY_ENTER, GLFW_RELEASE));
    EXPECT_TRUE(forwards_key(GLFW_KEY_LEFT, GLFW_REPEAT));
}

TEST(CursorTest, WindowCoordinatesScaleIntoUiSpace) {
    // View 1920 x 1080 at scale 1.5: UI space 1280 x 720.
    EXPECT_EQ(cursor_to_ui(960.0, 540.0, 1920, 1080), Point<int16_t>(640, 360));
    EXPECT_EQ(cursor_to_ui(1919.9, 0.4, 1920, 1080), Point<int16_t>(1279, 0));
    EXPECT_EQ(cursor_to_ui(-3.0, -3.0, 1920, 1080), Point<int16_t>(-2, -2));
    EXPECT_EQ(cursor_to_ui(10.0, 10.0, 0, 1080), Point<int16_t>(0, 0));
}

using FadeTest = WindowStateTest;

TEST_F(FadeTest, FadeOutCallsBackAtBlackThenFadesIn) {
    Window& window = Window::get();
    int calls = 0;
    int call_step = 0;
    window.fade_out(0.025f, [&] { ++calls; });
    int step = 0;
    while (calls == 0 && step < 100) {
        window.update_fade();
        ++step;
        if (calls == 1) {
            call_step = step;
        }
    }
    EXPECT_EQ(call_step, 41);
    EXPECT_EQ(window.get_opacity(), 0.0f);
    int back = 0;
    while (window.get_opacity() < 1.0f && back < 100) {
        window.update_fade();
        ++back;
    }
    EXPECT_EQ(back, 41);
    EXPECT_EQ(calls, 1);
    window.update_fade();
    EXPECT_EQ(window.get_opacity(), 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, NewFadeOutRestartsFromTheCurrentOpacity) {
    Window& window = Window::get();
    int first = 0;
    int second = 0;
    window.fade_out(0.1f, [&] { ++first; });
    for (int i = 0; i < 5; ++i) {
        window.update_fade();
    }
    const float reached = window.get_opacity();
    EXPECT_LT(reached, 0.6f);
    window.fade_out(0.1f, [&] { ++second; });
    window.update_fade();
    EXPECT_LT(window.get_opacity(), reached);
    for (int i = 0; i < 10; ++i) {
        window.update_fade();
    }
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace pq
