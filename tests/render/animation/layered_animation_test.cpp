/*
 * Checks how a LayeredAnimation splits an effect node into a back and a front animation and plays
 * the two. load() looks at the shape of the node's children to decide between one layer and two,
 * and replaces what was loaded before. A single layer is held as the front. update() then moves
 * both parts on, each by its own delays, and the draw calls pick the part that belongs behind or
 * before the subject.
 */
#include "render/layered_animation.h"

#include "animation_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::AnimationTest;

// Only widths are compared in these tests, so any position would do.
const DrawParams LAYERED_AT(Point<int16_t>(100, 100));

// The image widths of an animation's frames, stepping through it once.
std::vector<int16_t> frame_widths(Animation animation) {
    // The animation is taken by value, so stepping through it leaves the caller's part untouched.
    // An empty part has a delay of 0 at index 0 and gives an empty list.
    std::vector<int16_t> out;
    for (int16_t i = 0; animation.get_delay(i) != 0; ++i) {
        out.push_back(animation.get_dimensions().x());
        for (uint16_t left = animation.get_delay(i); left > 0;) {
            // The last step is shortened to what is left of the delay, for example 12 x 8 + 4 for
            // 100 ms. Full steps would carry time over into the next frame, and the widths would
            // drift away from the frame index.
            const uint16_t step = left < 8 ? left : 8;
            animation.update(step);
            left = static_cast<uint16_t>(left - step);
        }
    }
    return out;
}

TEST_F(AnimationTest, LayeredEffectLayoutsDecideBackAndFront) {
    NxWriter w;
    // Bitmaps 0, 1, 2: one layer.
    for (int i = 0; i < 3; ++i) w.root()["plain"][std::to_string(i)] = frame_image(static_cast<uint16_t>(10 + i));
    // Two animations 0 and 1: back and front.
    for (int i = 0; i < 2; ++i) {
        // This has the same nesting as the six two-layer frames further down. With two children,
        // each child is a whole animation; with six, each child is one frame that holds a back and
        // a front image.
        w.root()["pair"]["0"][std::to_string(i)] = frame_image(static_cast<uint16_t>(20 + i));
        w.root()["pair"]["1"][std::to_string(i)] = frame_image(static_cast<uint16_t>(30 + i));
    }
    // Six two-layer frames.
    for (int i = 0; i < 6; ++i) {
        w.root()["frames"][std::to_string(i)]["0"] = frame_image(static_cast<uint16_t>(40 + i));
        w.root()["frames"][std::to_string(i)]["1"] = frame_image(static_cast<uint16_t>(50 + i));
    }
    // Six frames, only 2 and 4 with a front image.
    for (int i = 0; i < 6; ++i) {
        w.root()["some_front"][std::to_string(i)]["0"] = frame_image(static_cast<uint16_t>(40 + i));
        // The front is built from just the frames that have an image "1", so it becomes a sequence
        // of two, 52 and 54, beside a back of six.
        if (i == 2 || i == 4) w.root()["some_front"][std::to_string(i)]["1"] = frame_image(static_cast<uint16_t>(50 + i));
    }
    // Four frames with only an image "0": one layer from those.
    for (int i = 0; i < 4; ++i) w.root()["zero_only"][std::to_string(i)]["0"] = frame_image(static_cast<uint16_t>(60 + i));
    // A first child without children, or whose first child is no bitmap: that child is the effect.
    w.root()["first_is_value"]["0"] = 5;
    // This image must not be picked up: the childless "0" is taken as the effect, so the front
    // stays empty.
    w.root()["first_is_value"]["1"]["0"] = frame_image(70);
    // The first child of "0" is "a", which is no bitmap, so "0" itself becomes the effect. Neither
    // of its children has a number for a name, which leaves it without frames.
    w.root()["first_is_animation"]["0"]["a"]["0"] = frame_image(71);
    w.root()["first_is_animation"]["0"]["b"] = 1;
    // Two frames of one image each, the second without children: one layer from "0".
    w.root()["single_pair"]["0"]["0"] = frame_image(80);
    w.root()["single_pair"]["1"] = 3;
    w.root()["childless"] = 1;
    const NxNode root = open(w);

    // has_layers tells that the node had children to load, not that there is something to draw:
    // the two first_is cases report true with both parts empty. It is false just for a node
    // without children and for a missing one.
    const struct {
        const char* node;
        bool has_layers;
        bool has_back;
        std::vector<int16_t> back;
        std::vector<int16_t> front;
    } cases[] = {
        {"plain", true, false, {}, {10, 11, 12}},
        {"pair", true, true, {20, 21}, {30, 31}},
        {"frames", true, true, {40, 41, 42, 43, 44, 45}, {50, 51, 52, 53, 54, 55}},
        {"some_front", true, true, {40, 41, 42, 43, 44, 45}, {52, 54}},
        {"zero_only", true, false, {}, {60, 61, 62, 63}},
        {"first_is_value", true, false, {}, {}},
        {"first_is_animation", true, false, {}, {}},
        {"single_pair", true, false, {}, {80}},
        {"childless", false, false, {}, {}},
        {"missing", false, false, {}, {}},
    };
    for (const auto& c : cases) {
        LayeredAnimation effect;
        // Loading an effect with frames first means that leftovers would show up in the cases that
        // expect empty parts.
        effect.load(root["plain"]);  // whatever was loaded before is replaced
        effect.load(root[c.node]);
        EXPECT_EQ(effect.has_layers(), c.has_layers) << c.node;
        EXPECT_EQ(effect.has_back(), c.has_back) << c.node;
        EXPECT_EQ(frame_widths(effect.back()), c.back) << c.node;
        EXPECT_EQ(frame_widths(effect.front()), c.front) << c.node;
    }
}

// draw_back and draw_front name the stored parts, draw_below and draw_above the place on screen.
// They differ for a single layer: it is stored as the front, yet draw_below draws it and
// draw_above draws nothing. With two layers, below is the back and above is the front.
TEST_F(AnimationTest, LayeredDrawsPickTheirPart) {
    NxWriter w;
    w.root()["one"]["0"] = frame_image(10);
    w.root()["two"]["0"]["0"] = frame_image(20);
    w.root()["two"]["1"]["0"] = frame_image(30);
    const NxNode root = open(w);

    const struct {
        const char* node;
        std::vector<int16_t> back, front, below, above;
    } cases[] = {
        {"one", {}, {10}, {10}, {}},
        {"two", {20}, {30}, {20}, {30}},
        {"missing", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        LayeredAnimation effect;
        effect.load(root[c.node]);
        EXPECT_EQ(widths([&] { effect.draw_back(LAYERED_AT, 1.0f); }), c.back) << c.node;
        EXPECT_EQ(widths([&] { effect.draw_front(LAYERED_AT, 1.0f); }), c.front) << c.node;
        EXPECT_EQ(widths([&] { effect.draw_below(LAYERED_AT, 1.0f); }), c.below) << c.node;
        EXPECT_EQ(widths([&] { effect.draw_above(LAYERED_AT, 1.0f); }), c.above) << c.node;
    }
}

TEST_F(AnimationTest, LayeredPartsLoopAndClearEmpties) {
    NxWriter w;
    for (int i = 0; i < 2; ++i) {
        auto& back = w.root()["two"]["0"][std::to_string(i)];
        back = frame_image(static_cast<uint16_t>(20 + i));
        // The back changes on each update and the front on every second one, so a clock shared by
        // both parts would give wrong widths.
        back["delay"] = 8;
        auto& front = w.root()["two"]["1"][std::to_string(i)];
        front = frame_image(static_cast<uint16_t>(30 + i));
        front["delay"] = 16;
    }
    LayeredAnimation effect;
    effect.load(open(w)["two"]);
    std::vector<int16_t> back;
    std::vector<int16_t> front;
    for (int i = 0; i < 4; ++i) {
        effect.update();
        back.push_back(effect.back().get_dimensions().x());
        front.push_back(effect.front().get_dimensions().x());
    }
    // The back wraps after two updates and the front after four, each without waiting for the
    // other.
    EXPECT_EQ(back, (std::vector<int16_t>{21, 20, 21, 20}));
    EXPECT_EQ(front, (std::vector<int16_t>{30, 31, 31, 30}));

    effect.clear();
    EXPECT_FALSE(effect.has_layers());
    EXPECT_FALSE(effect.has_back());
    // Updating and drawing must still work after clear(), when there is no part left to play.
    effect.update();
    EXPECT_TRUE(widths([&] {
                    effect.draw_below(LAYERED_AT, 1.0f);
                    effect.draw_above(LAYERED_AT, 1.0f);
                    effect.draw_front(LAYERED_AT, 1.0f);
                }).empty());
}

}  // namespace
}  // namespace pq
