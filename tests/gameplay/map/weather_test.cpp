/*
 * Checks the two ways Weather fills the view: a scrolling grid of one image, and a fixed number of
 * moving particles. set picks the kind and stores the message, update moves everything by one
 * step, and draw shows the present state. The fixture opens the pictures for both kinds as nx_map,
 * and the tests read the getters or the recorded quads.
 */
#include "gameplay/map/weather.h"

#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pq {
namespace {

// Map.nx with a fog picture (100 x 50, under "0") and a snowflake (6 x 6).
class WeatherTest : public test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        NxWriter w;
        w.root()["Effect"]["fog"]["0"] = picture(100, 50);
        w.root()["Effect"]["snow"] = picture(6, 6);
        w.root()["Effect"]["fogdot"]["0"] = picture(1, 1);
        nx_map = open(w);
    }
};

TEST_F(WeatherTest, FogScrollsHalfAPixelPerStepAndWraps) {
    Weather weather;
    weather.set(nx_map["Effect"]["fog"], "Effect/fog", "Mist rises.");
    EXPECT_EQ(weather.kind(), Weather::IMAGE);
    EXPECT_TRUE(weather.particles().empty());
    EXPECT_EQ(weather.message(), "Mist rises.");
    for (int i = 0; i < 7; ++i) weather.update();
    EXPECT_FLOAT_EQ(weather.scroll(), 3.5f);

    const auto quads = drawn([&] { weather.draw(0.25f); });
    // The scroll of 3.5 puts the first column at -3. Thirteen columns 100 px apart and fifteen
    // rows 50 px apart are just enough to cover 1280 x 720.
    ASSERT_EQ(quads.size(), 13u * 15u);  // columns -3, 97 .. 1197; rows 0, 50 .. 700
    EXPECT_EQ(quads[0].left, -3);
    EXPECT_EQ(quads[0].top, 0);
    EXPECT_FLOAT_EQ(quads[0].a, 0.45f);  // the stored opacity, whatever the frame's alpha

    // 7 + 193 = 200 steps of half a pixel make 100, the picture's width, where the scroll returns
    // to zero.
    for (int i = 0; i < 193; ++i) weather.update();
    EXPECT_FLOAT_EQ(weather.scroll(), 0.0f);  // 200 steps: one picture width
}

// The server names the weather item: a 1x1 fog must not cost a quad per pixel.
TEST_F(WeatherTest, TinyFogIsStretchedToSixteenPixelTiles) {
    Weather weather;
    weather.set(nx_map["Effect"]["fogdot"], "Effect/fogdot", "");
    ASSERT_EQ(weather.kind(), Weather::IMAGE);
    const auto quads = drawn([&] { weather.draw(0.0f); });
    // 80 columns by 45 rows make 3600 quads; at its own size the dot would need 1280 x 720 =
    // 921600.
    ASSERT_EQ(quads.size(), (1280u / 16) * (720u / 16));
    EXPECT_EQ(quads[0].width(), 16);
    EXPECT_EQ(quads[0].bottom - quads[0].top, 16);

    // The scroll wraps at the stretched width.
    for (int i = 0; i < 31; ++i) weather.update();
    EXPECT_FLOAT_EQ(weather.scroll(), 15.5f);
    // 31 steps gave 15.5; this one reaches 16 and wraps, where the picture's own width of 1 would
    // have wrapped every second step.
    weather.update();
    EXPECT_FLOAT_EQ(weather.scroll(), 0.0f);
}

TEST_F(WeatherTest, ParticlesStayAtOneHundredTwentyAndAreRebornAtTheTop) {
    Weather weather;
    weather.set(nx_map["Effect"]["snow"], "Effect/snow", "");
    EXPECT_EQ(weather.kind(), Weather::PARTICLES);
    ASSERT_EQ(weather.particles().size(), 120u);
    for (const WeatherParticle& p : weather.particles()) {
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LT(p.y, 720.0f);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LT(p.x, 1280.0f);
        EXPECT_GE(p.scale, 0.3f);
        EXPECT_LT(p.scale, 0.6f);
    }
    for (int i = 0; i < 2000; ++i) {
        weather.update();
        ASSERT_EQ(weather.particles().size(), 120u) << i;
    }

    // One flake drifts out to the left: it goes, a new one starts at y -20.
    WeatherParticle& leaving = weather.particles()[5];
    // With a drift of -0.1 the next step takes x from -20.9 to about -21, which is out of range.
    leaving.x = -20.9f;
    leaving.y = 300.0f;
    leaving.drift = -0.1f;
    // The odd speed is a mark by which the check after the update recognises this flake, because
    // its slot may then hold another one.
    leaving.fall_speed = 0.123f;
    weather.update();
    EXPECT_EQ(weather.particles().size(), 120u);
    EXPECT_TRUE(std::none_of(weather.particles().begin(), weather.particles().end(),
                             [](const WeatherParticle& p) { return p.fall_speed == 0.123f; }));
    // The new flake is appended at the end and has not fallen yet, so its y is still exactly -20.
    EXPECT_FLOAT_EQ(weather.particles().back().y, -20.0f + 0.0f);

    const auto quads = drawn([&] { weather.draw(0.0f); });
    EXPECT_FALSE(quads.empty());
    // A flake above the view, like the newly born one, need not give a quad, so the number of
    // flakes is just an upper bound.
    EXPECT_LE(quads.size(), 120u);
}

TEST_F(WeatherTest, MissingNodeKeepsTheRunningWeatherAndClearStopsIt) {
    Weather weather;
    weather.set(nx_map["Effect"]["fog"], "Effect/fog", "first");
    // The archive has no rain node, so the whole call is ignored: the message must stay as well as
    // the picture.
    weather.set(nx_map["Effect"]["rain"], "Effect/rain", "second");
    EXPECT_EQ(weather.kind(), Weather::IMAGE);
    EXPECT_EQ(weather.message(), "first");
    EXPECT_TRUE(weather.is_active());

    weather.clear();
    EXPECT_FALSE(weather.is_active());
    EXPECT_EQ(weather.kind(), Weather::NONE);
    weather.update();
    EXPECT_TRUE(drawn([&] { weather.draw(1.0f); }).empty());
}

TEST_F(WeatherTest, ViewSizeIsTakenWhenTheWeatherStarts) {
    set_view(1920, 1080);
    // The interface scale must not enter the view size: 800 stays 800 and does not become 533 or
    // 1200.
    Constants::get().set_uiscale(1.5f);
    Weather weather;  // built before the window sets its size
    set_view(800, 600);
    weather.set(nx_map["Effect"]["snow"], "Effect/snow", "");
    EXPECT_EQ(weather.view_width(), 800);
    EXPECT_EQ(weather.view_height(), 600);
    for (const WeatherParticle& p : weather.particles()) {
        EXPECT_LT(p.x, 800.0f);
        EXPECT_LT(p.y, 600.0f);
    }
}

}  // namespace
}  // namespace pq
