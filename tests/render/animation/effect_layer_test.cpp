/*
 * Checks the layer that plays short effects over an owner and drops each one when its animation
 * ends. add() takes an animation with its offset, depth and speed, update() steps the effects and
 * removes the finished ones, and draw_below() and draw_above() share out the rest by depth around
 * the owner. How many may play at once comes from the EffectsQuality setting, which is reached
 * through Configuration and not through the layer, so tests that depend on the limit set it first.
 */
#include "render/effect_layer.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"

#include "animation_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::AnimationTest;

// An effect whose only frame lasts delay milliseconds.
class EffectLayerTest : public AnimationTest {
protected:
    // The setting is put to 50, a limit of 26, before each test, because some tests change it and
    // a low limit would make the layer drop effects that other tests count on.
    void SetUp() override {
        AnimationTest::SetUp();
        ASSERT_TRUE(Configuration::get<EffectsQuality>().set_string("50"));
    }

    // Each call saves an archive of its own, which the fixture keeps open, so effects from several
    // calls can be used side by side.
    Animation one_frame(uint16_t width, int32_t delay) {
        NxWriter w;
        auto& frame = w.root()["effect"]["0"];
        frame = frame_image(width);
        frame["delay"] = delay;
        return Animation(open(w)["effect"]);
    }
};

TEST_F(EffectLayerTest, EffectsQualityBoundsHowManyEffectsPlay) {
    const Animation effect = one_frame(10, 1000);
    // The limits in the table fit 2 + 0.48 x quality, cut to a whole number: 50 gives 26, 3 gives
    // 3.44 and so 3, 255 gives 124.4 and so 124. Text that is no number has the same limit as 0.
    const struct {
        const char* quality;
        size_t limit;
    } cases[] = {{"50", 26}, {"0", 2}, {"not a number", 2}, {"100", 50}, {"255", 124}, {"1", 2}, {"3", 3}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Configuration::get<EffectsQuality>().set_string(c.quality));
        EXPECT_EQ(EffectLayer::limit(), c.limit) << c.quality;
        EffectLayer layer;
        // Three more than the limit are added, spread over the depths -1, 0 and 1, to show that
        // one limit covers all depths together.
        for (size_t i = 0; i < c.limit + 3; ++i) layer.add(effect, DrawParams(), static_cast<int8_t>(static_cast<int>(i % 3) - 1));
        EXPECT_EQ(layer.size(), c.limit) << c.quality;
    }
}

TEST_F(EffectLayerTest, AFullLayerTakesEffectsAgainOnceSomeHaveEnded) {
    ASSERT_TRUE(Configuration::get<EffectsQuality>().set_string("0"));
    const Animation short_effect = one_frame(10, 8);
    const Animation long_effect = one_frame(11, 800);
    EffectLayer layer;
    layer.add(short_effect);
    layer.add(long_effect);
    layer.add(long_effect);  // dropped: two already play
    EXPECT_EQ(layer.size(), 2u);
    layer.update();  // the short one ends
    EXPECT_EQ(layer.size(), 1u);
    layer.add(long_effect);
    EXPECT_EQ(layer.size(), 2u);
}

TEST_F(EffectLayerTest, SpeedSetsTheStepAndEveryEffectEnds) {
    const Animation effect = one_frame(10, 80);
    // The step is 8 ms times the speed, cut to whole milliseconds and kept within 1 to 65535. A
    // speed of 1.7 gives 13.6 and so 13 ms, and 80 ms then need 7 updates, since six cover just
    // 78.
    const struct {
        float speed;
        uint16_t step;
        int updates;  // until the effect is removed
    } cases[] = {
        {1.0f, 8, 10},
        {0.5f, 4, 20},
        {1.7f, 13, 7},
        {0.125f, 1, 80},
        // Slower than a millisecond a step, negative or undefined: one millisecond.
        {0.05f, 1, 80},
        {0.0f, 1, 80},
        {-2.0f, 1, 80},
        {std::numeric_limits<float>::quiet_NaN(), 1, 80},
        {1e9f, 65535, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EffectLayer::timestep(c.speed), c.step) << c.speed;
        EffectLayer layer;
        layer.add(effect, DrawParams(), 0, c.speed);
        int updates = 0;
        while (layer.size() > 0 && updates < 100000) {
            layer.update();
            ++updates;
        }
        EXPECT_EQ(updates, c.updates) << c.speed;
    }
}

// Negative depths are drawn below the owner, 0 and up above it. Lower depths come first within
// each part, and equal depths keep the order of adding: 13 before 14.
TEST_F(EffectLayerTest, DepthDecidesBelowOrAboveAndTheOrder) {
    EffectLayer layer;
    layer.add(one_frame(13, 100), DrawParams(), 3);
    layer.add(one_frame(9, 100), DrawParams(), -1);
    layer.add(one_frame(10, 100), DrawParams(), 0);
    layer.add(one_frame(14, 100), DrawParams(), 3);
    layer.add(one_frame(8, 100), DrawParams(), -128);
    EXPECT_EQ(widths([&] { layer.draw_below(Point<int16_t>(50, 60), 1.0f); }), (std::vector<int16_t>{8, 9}));
    EXPECT_EQ(widths([&] { layer.draw_above(Point<int16_t>(50, 60), 1.0f); }), (std::vector<int16_t>{10, 13, 14}));
}

TEST_F(EffectLayerTest, EffectsDrawRelativeToTheOwnerAndEndInOrder) {
    NxWriter w;
    for (int i = 0; i < 3; ++i) {
        auto& frame = w.root()["zigzag"][std::to_string(i)];
        frame = frame_image(static_cast<uint16_t>(20 + i));
        frame["delay"] = 8;
    }
    w.root()["zigzag"]["zigzag"] = 1;
    const NxNode root = open(w);
    Animation zigzag(root["zigzag"]);
    zigzag.update();  // the effect starts from frame 1

    EffectLayer layer;
    // These run out on updates 3 and 5 (24 / 8 and 40 / 8), and the zigzag ends on update 4, so
    // the removals happen one at a time and the order of the remaining effects can be seen.
    layer.add(one_frame(10, 24), DrawParams(Point<int16_t>(5, -3)));
    layer.add(zigzag, DrawParams(Point<int16_t>(-5, 0)));
    layer.add(one_frame(12, 40));
    EXPECT_EQ(zigzag.get_frame(), 1);  // the caller's animation is not touched

    const auto quads = drawn([&] { layer.draw_above(Point<int16_t>(100, 200), 1.0f); });
    ASSERT_EQ(quads.size(), 3u);
    // The effect's own offset is added to the owner's position: 100 + 5 and 200 - 3.
    EXPECT_EQ(quads[0].left, 105);
    EXPECT_EQ(quads[0].top, 197);
    EXPECT_EQ(quads[1].left, 95);
    EXPECT_EQ(quads[1].width, 21);
    EXPECT_EQ(quads[2].left, 100);

    // The zigzag goes 2, 1, 0 and ends when it leaves 0 upward; the others at their delay.
    std::vector<std::vector<int16_t>> shown;
    for (int i = 0; i < 6; ++i) {
        layer.update();
        shown.push_back(widths([&] { layer.draw_above(Point<int16_t>(100, 200), 1.0f); }));
    }
    EXPECT_EQ(shown, (std::vector<std::vector<int16_t>>{
                         {10, 22, 12}, {10, 21, 12}, {20, 12}, {12}, {}, {}}));
}

}  // namespace
}  // namespace pq
