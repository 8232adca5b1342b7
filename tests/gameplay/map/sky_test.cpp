/*
 * Drives the day and night clock, the sky settings and the drawing of sun, moon and stars from
 * generated archives and a fake clock. A test changes the balance keys if it needs to, calls
 * open_data, gives DayCycle a clock from the server or the environment, then checks minutes, tints
 * or recorded quads. The clock, the settings and the star clock are shared by the whole process,
 * so they are reset before and after each test. Time moves only when a test adds to fake_time.
 */
#include "gameplay/map/day_cycle.h"
#include "gameplay/map/sky_art.h"
#include "gameplay/map/sky_body_settings.h"

#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace pq {
namespace {

using namespace std::chrono_literals;

DayCycle::TimePoint fake_time{};
DayCycle::TimePoint fake_now() {
    return fake_time;
}

// Balance keys with dawn 10, day 60, dusk 10 and night 40 minutes, a sky
// picture set told apart by widths (sun low 50, high 51, glow 52, moon 40,
// moon glow 41, stars 3 and 4), and a fake clock.
class SkyTest : public test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        reset();
        DayCycle::set_now(fake_now);
        // fake_time outlives the fixture, so each test puts it back to the same start.
        fake_time = DayCycle::TimePoint{} + 1000h;
    }

    void TearDown() override {
        reset();
        DayCycle::set_now(nullptr);
        SceneryTest::TearDown();
    }

    static void reset() {
        DayCycle::reset();
        reset_sky_body_settings();
        SkyArt::reset_star_clock();
        // A value left by another test or set outside would put the local test clock in place of
        // the server's.
        unsetenv("LARKSPIRE_DAYTIME");
        unsetenv("LARKSPIRE_DAYSPEED");
    }

    // The phases fill the 120 minutes in order: dawn 0 to 10, day 10 to 70, dusk 70 to 80, night
    // 80 to 120. Tints, darkness and glows are percentages, so 80 becomes an alpha of 0.8.
    // starCount and starTwinkleMs lie outside the limits of 60 and 200 on purpose, for the
    // clamping test.
    std::map<std::string, int64_t> keys = {
        {"dayCycleMin", 120},  {"dawnMin", 10},          {"dayMin", 60},          {"duskMin", 10},
        {"nightMin", 40},      {"dawnTint", 30},         {"duskTint", 40},        {"nightTint", 50},
        {"nightDarkness", 80}, {"dawnColor", 0xFF8000},  {"duskColor", 0x8000FF}, {"nightColor", 0x102040},
        {"skyHorizonY", 400},  {"skyArcTopY", 100},      {"skyMarginX", 40},      {"starCount", 75},
        {"starBrightness", 90}, {"starTwinkleMs", 50},   {"nightSky", 30},        {"nightSkyColor", 0x000010},
        {"sunGlow", 60},       {"moonGlow", 70}};

    // Writes Etc.nx (from keys) and Map.nx (the sky pictures) and opens both.
    void open_data() {
        NxWriter etc;
        // The keys are copied into the archive here, so a test must change them before calling
        // open_data.
        for (const auto& [key, value] : keys) etc.root()["QuillBalance.img"][key] = value;
        nx_etc = open(etc);
        NxWriter map;
        auto& sky = map.root()["sky"];
        sky["sun"]["low"] = picture(50);
        sky["sun"]["high"] = picture(51);
        sky["sun"]["glow"] = picture(52);
        sky["moon"]["body"] = picture(40);
        sky["moon"]["glow"] = picture(41);
        sky["star"]["0"] = picture(3);
        sky["star"]["1"] = picture(4);
        nx_map = open(map);
    }

};

TEST_F(SkyTest, MidnightOverrideStartsAtTheDarkestKey) {
    open_data();
    setenv("LARKSPIRE_DAYTIME", "midnight", 1);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(DayCycle::load());
    // Night starts at 10 + 60 + 10 = 80 and lasts 40 minutes, which puts its middle, the darkest
    // point, at minute 100.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DayCycle] local test clock: minute 100, speed x1\n");
    EXPECT_DOUBLE_EQ(DayCycle::current_minute(), 100.0);

    const auto quads = drawn([] { DayCycle::draw_tint(); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].right, 1280);
    EXPECT_FLOAT_EQ(quads[0].a, 0.8f);
    const Quad& q = gl().quads()[0];
    EXPECT_NEAR(q.vertices[0].r, 0x10 / 255.0f, 1e-6);
    EXPECT_NEAR(q.vertices[0].g, 0x20 / 255.0f, 1e-6);
    EXPECT_NEAR(q.vertices[0].b, 0x40 / 255.0f, 1e-6);

    // The clock runs: two real minutes later it is minute 102.
    fake_time += 2min;
    EXPECT_DOUBLE_EQ(DayCycle::current_minute(), 102.0);
}

TEST_F(SkyTest, TintFollowsTheKeyPointsAroundTheCycle) {
    open_data();
    DayCycle::set_server_clock(0, 1);
    ASSERT_TRUE(DayCycle::load());
    struct Case {
        double minute;
        float strength;
    };
    // Strength runs in straight lines between key points. 7.5 is halfway from dawn's 0.3 at minute
    // 5 to 0 at minute 10, so 0.15; 110 is halfway from 0.8 at minute 100 to 0.5 at the end, so
    // 0.65. The end meets the 0.5 of minute 0, so the tint does not jump when the cycle wraps.
    for (const Case c : {Case{0.0, 0.5f}, Case{5.0, 0.3f}, Case{7.5, 0.15f}, Case{10.0, 0.0f}, Case{40.0, 0.0f},
                         Case{75.0, 0.4f}, Case{80.0, 0.5f}, Case{100.0, 0.8f}, Case{110.0, 0.65f},
                         Case{119.999, 0.5f}}) {
        EXPECT_NEAR(DayCycle::tint_at(c.minute).strength, c.strength, 1e-3) << c.minute;
    }
    // By day nothing is drawn.
    DayCycle::set_server_clock(30 * 60000, 1);
    EXPECT_TRUE(drawn([] { DayCycle::draw_tint(); }).empty());
    // Dawn's colour comes through undivided by its strength.
    DayCycle::set_server_clock(5 * 60000, 1);
    // The returned quads keep alpha but no colour, so the colour is read from the recorder, which
    // still holds this drawing.
    drawn([] { DayCycle::draw_tint(); });
    ASSERT_EQ(gl().quads().size(), 1u);
    EXPECT_NEAR(gl().quads()[0].vertices[0].r, 1.0f, 1e-6);
    EXPECT_NEAR(gl().quads()[0].vertices[0].g, 0x80 / 255.0f, 1e-6);
}

TEST_F(SkyTest, ClockOffsetsSpeedsAndTheOverride) {
    open_data();
    EXPECT_FALSE(DayCycle::load());  // keys but no clock yet
    DayCycle::set_server_clock(-60000, 0);  // one minute before the end; speed 0 runs at 1
    EXPECT_TRUE(DayCycle::load());
    EXPECT_EQ(DayCycle::speed(), 1);
    EXPECT_DOUBLE_EQ(DayCycle::current_minute(), 119.0);
    // 119 + 1.5 = 120.5 minutes, which wraps to 0.5.
    fake_time += 90s;
    EXPECT_DOUBLE_EQ(DayCycle::current_minute(), 0.5);
    // A new server clock counts from the moment it is set: one real minute at speed 3 gives minute
    // 3, whatever the clock showed before.
    DayCycle::set_server_clock(0, 3);
    fake_time += 1min;
    EXPECT_DOUBLE_EQ(DayCycle::current_minute(), 3.0);

    // Under the environment's clock the server's changes nothing.
    DayCycle::reset();
    // Dusk starts at minute 10 + 60 = 70. The speed of -4 below is raised to 1, as 0 was for the
    // server's clock.
    setenv("LARKSPIRE_DAYTIME", "dusk", 1);
    setenv("LARKSPIRE_DAYSPEED", "-4", 1);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(DayCycle::load());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(DayCycle::test_override());
    EXPECT_EQ(DayCycle::speed(), 1);
    DayCycle::set_server_clock(0, 50);
    EXPECT_DOUBLE_EQ(DayCycle::current_minute(), 70.0);
    EXPECT_EQ(DayCycle::speed(), 1);

    // A number of minutes, and text that is none.
    for (const auto& [text, minute] : std::vector<std::pair<const char*, double>>{{"12.5", 12.5}, {"noon", 0.0}}) {
        // The environment is read again only after a reset, so each text needs one.
        DayCycle::reset();
        setenv("LARKSPIRE_DAYTIME", text, 1);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(DayCycle::load());
        testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(DayCycle::current_minute(), minute) << text;
    }
}

TEST_F(SkyTest, MissingKeysAreReportedOnceAndLeaveThePieceOff) {
    keys.erase("nightColor");
    keys.erase("moonGlow");
    open_data();
    // With a clock set, the missing key alone makes load fail.
    DayCycle::set_server_clock(0, 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DayCycle::load());
    // The second calls are there to show that the failure is remembered: each message appears once
    // in the captured text.
    EXPECT_FALSE(DayCycle::load());
    EXPECT_FALSE(sky_body_settings().loaded);
    EXPECT_FALSE(sky_body_settings().loaded);
    EXPECT_TRUE(drawn([] { DayCycle::draw_tint(); }).empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[DayCycle] Etc.nx QuillBalance.img/nightColor missing: no day and night\n"
              "[SkyBodies] Etc.nx QuillBalance.img/moonGlow missing: no sun, moon or stars\n");
}

TEST_F(SkyTest, ZeroLengthCycleStaysOffSilently) {
    // dayCycleMin stays at 120, so it is the four phase lengths that turn the cycle off.
    for (const char* key : {"dawnMin", "dayMin", "duskMin", "nightMin"}) keys[key] = 0;
    open_data();
    DayCycle::set_server_clock(0, 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DayCycle::load());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SkyTest, SettingsAreClampedWhenRead) {
    open_data();
    const SkyBodySettings& s = sky_body_settings();
    ASSERT_TRUE(s.loaded);
    EXPECT_EQ(s.star_count, 60);
    EXPECT_EQ(s.star_twinkle, 200);
    EXPECT_NEAR(s.night_blue, 0x10 / 255.0f, 1e-6);
}

TEST_F(SkyTest, NightSkyDrawsSixtyStarsAndTheMoonButNoSun) {
    open_data();
    setenv("LARKSPIRE_DAYTIME", "midnight", 1);
    testing::internal::CaptureStderr();
    // Nothing here calls load: drawing the sky gets the clock going by itself, and the capture
    // takes the line it logs.
    const SkyArt sky(nx_map["sky"]);
    ASSERT_TRUE(sky.is_usable());
    std::vector<int16_t> drawn_widths = widths([&] { sky.draw(); });
    testing::internal::GetCapturedStderr();

    // Night fill, 60 stars (every third the first picture), moon glow, moon.
    ASSERT_EQ(drawn_widths.size(), 1u + 60u + 2u);
    EXPECT_EQ(drawn_widths[0], 1280);
    // Star n is quad n + 1 because the night fill comes first, so stars 0 and 3, which use the
    // first picture, are quads 1 and 4. The last star is quad 60, which leaves 61 and 62 for the
    // moon.
    EXPECT_EQ(drawn_widths[1], 3);
    EXPECT_EQ(drawn_widths[2], 4);
    EXPECT_EQ(drawn_widths[4], 3);
    EXPECT_EQ(drawn_widths[61], 41);
    EXPECT_EQ(drawn_widths[62], 40);
    EXPECT_FLOAT_EQ(gl().quads()[0].vertices[0].a, 0.3f);
    ASSERT_EQ(gl().additive_ranges().size(), 1u);  // the moon's glow

    // Stars keep their places from frame to frame.
    const auto first = drawn([&] { sky.draw(); });
    fake_time += 1234ms;
    const auto later = drawn([&] { sky.draw(); });
    ASSERT_EQ(first.size(), later.size());
    for (size_t i = 1; i <= 60; ++i) {
        EXPECT_EQ(first[i].left, later[i].left);
        EXPECT_EQ(first[i].top, later[i].top);
        EXPECT_GE(first[i].top, 24 - 4);
        EXPECT_LT(first[i].top, 400);
    }
}

TEST_F(SkyTest, SunRisesFromTheLeftEndOfTheArc) {
    open_data();
    DayCycle::set_server_clock(0, 1);
    const SkyArt sky(nx_map["sky"]);
    // Minute 0: fully transparent at the left end, so only the night fill
    // and the setting moon show.
    EXPECT_EQ(SkyArt::arc_point(0.0, 1280).x, 40);
    // The arc starts on the horizon at the 40 px margin, is highest halfway, and ends at 1280 - 40
    // = 1240.
    EXPECT_EQ(SkyArt::arc_point(0.0, 1280).y, 400);
    EXPECT_EQ(SkyArt::arc_point(0.5, 1280).y, 100);
    EXPECT_EQ(SkyArt::arc_point(1.0, 1280).x, 1240);
    for (const int16_t w : widths([&] { sky.draw(); })) {
        EXPECT_NE(w, 50);
        EXPECT_NE(w, 52);
    }
    // At midday the sun stands at the top with both pictures; no moon.
    DayCycle::set_server_clock(40 * 60000, 1);
    const auto quads = drawn([&] { sky.draw(); });
    std::vector<int16_t> noon;
    for (const auto& q : quads) noon.push_back(q.width());
    EXPECT_EQ(noon, (std::vector<int16_t>{52, 50, 51}));
    EXPECT_EQ(quads[1].left, 640);
    EXPECT_EQ(quads[1].top, 100);
    EXPECT_FLOAT_EQ(quads[0].a, 0.6f);

    EXPECT_DOUBLE_EQ(SkyArt::edge_fade(0.02), 0.5);
    // The second argument is where the arc peaks and the third where it ends, with 0.5 at the
    // peak. 5 of the 10 minutes after a peak at 0 gives 0.5 + 0.25 = 0.75; 5 of the 10 before a
    // peak at 10 gives 0.25. When peak and end are both 10 there is no second half to divide by,
    // and the result stays 0.5.
    EXPECT_DOUBLE_EQ(SkyArt::arc_fraction(5.0, 0.0, 10.0), 0.75);
    EXPECT_DOUBLE_EQ(SkyArt::arc_fraction(5.0, 10.0, 10.0), 0.25);
    EXPECT_DOUBLE_EQ(SkyArt::arc_fraction(12.0, 10.0, 10.0), 0.5);
}

TEST_F(SkyTest, NothingWithoutPicturesOrClock) {
    open_data();
    const SkyArt sky(nx_map["sky"]);
    EXPECT_TRUE(drawn([&] { sky.draw(); }).empty());  // no clock yet
    DayCycle::set_server_clock(0, 1);
    // Keys and clock are now both there, so only the lack of pictures keeps this sky empty.
    EXPECT_TRUE(drawn([] { SkyArt().draw(); }).empty());
    EXPECT_FALSE(SkyArt(nx_map["nothing"]).is_usable());
}

}  // namespace
}  // namespace pq
