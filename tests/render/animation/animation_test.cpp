/*
 * Checks how an Animation is built from archive nodes and how it plays. Each test writes a small
 * archive through NxWriter, calls open() to save it and get its root, and builds animations from
 * the nodes below. Playback has two halves that share the animation's state: update() moves time
 * on by a step, 8 ms unless told otherwise, and returns true when the sequence ends, while draw()
 * takes an alpha from 0 to 1 that picks a point inside the last step. Frames mostly differ in
 * width or delay, so a drawn width or a delay tells which frame is meant.
 */
#include "render/animation.h"

#include "animation_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::AnimationTest;

// The tests that draw here compare widths and opacities, so the position itself does not matter to
// them.
const DrawParams AT(Point<int16_t>(100, 100));

// The delays of every frame, in order (frames read from archives never have 0).
std::vector<uint16_t> delays(const Animation& animation) {
    // There is no frame count to go by. The loop relies on get_delay() giving 0 past the last
    // frame, so a frame with a delay of 0 would cut the list short.
    std::vector<uint16_t> out;
    for (int16_t i = 0; animation.get_delay(i) != 0; ++i) out.push_back(animation.get_delay(i));
    return out;
}

// A frame image of that width whose delay tells it apart.
void add_frame(NxWriter::Node& node, uint16_t width, int32_t delay) {
    // The bitmap is the node's own value and the delay is a child of that same node, so one node
    // carries both.
    node = NxPixels::solid(width, 4, 1, 2, 3);
    node["delay"] = delay;
}

// Frames are sorted by the value of their names; sorted as text, "10" would come before "2". The
// children are also written out of order, so the order of writing cannot pass for the right one.
TEST_F(AnimationTest, FramesAreTheNumberedChildrenInNumericOrder) {
    NxWriter w;
    auto& effect = w.root()["effect"];
    add_frame(effect["10"], 20, 110);
    add_frame(effect["2"], 12, 102);
    add_frame(effect["0"], 10, 100 + 1);
    add_frame(effect["1"], 11, 101);
    add_frame(effect["name"], 30, 130);   // not a number
    add_frame(effect["-1"], 31, 131);     // negative
    effect["5"] = 7;                       // not a bitmap
    effect["6"]["info"] = 1;               // no bitmap "0" below it
    auto& merged = w.root()["merged"];
    // Three names give two numbers here. "1" and "01" both read as 1 and merge, and the frame is
    // then looked up under the plain spelling "1", so its delay is 101 and not 102. "02" reads as
    // 2, but the lookup of "2" finds nothing.
    add_frame(merged["1"], 11, 101);
    add_frame(merged["01"], 12, 102);      // the number 1 again: yields the child named 1
    add_frame(merged["02"], 13, 103);      // the number 2, but no child is named 2
    const NxNode root = open(w);

    const Animation animation(root["effect"]);
    EXPECT_EQ(delays(animation), (std::vector<uint16_t>{101, 101, 102, 110}));
    EXPECT_TRUE(animation.is_animated());
    // Children 0 and 1 share the delay 101, so the width of 10 is what proves that child 0 comes
    // first.
    EXPECT_EQ(animation.get_dimensions(), Point<int16_t>(10, 4));

    // The child named 2 is missing: an empty-node frame with the default delay.
    const Animation numbered(root["merged"]);
    EXPECT_EQ(delays(numbered), (std::vector<uint16_t>{101, 100}));
}

// The image and its container disagree on purpose in delay and lt, so a value read from the wrong
// one of the two nodes shows up in the checks.
TEST_F(AnimationTest, FrameContainerTakesImageFromItsZeroChildAndTimingFromItself) {
    NxWriter w;
    auto& frame = w.root()["effect"]["3"];
    auto& image = frame["0"];
    image = NxPixels::solid(14, 6, 0, 0, 0);
    image["origin"] = NxVector{2, 3};
    image["lt"] = NxVector{-5, -6};
    image["rb"] = NxVector{7, 8};
    image["head"] = NxVector{1, -9};
    image["delay"] = 999;  // ignored: the timing comes from the container
    frame["delay"] = 40;
    frame["a0"] = 0;
    frame["a1"] = 0;
    frame["lt"] = NxVector{-100, -100};  // ignored: the box comes from the image
    const Animation animation(open(w)["effect"]);

    EXPECT_EQ(delays(animation), std::vector<uint16_t>{40});
    EXPECT_EQ(animation.get_dimensions(), Point<int16_t>(14, 6));
    EXPECT_EQ(animation.get_origin(), Point<int16_t>(2, 3));
    // The rectangle takes left, right, top, bottom: lt (-5, -6) and rb (7, 8) become -5, 7, -6, 8.
    EXPECT_EQ(animation.get_bounds(), Rectangle<int16_t>(-5, 7, -6, 8));
    EXPECT_EQ(animation.get_head(), Point<int16_t>(1, -9));
    EXPECT_FALSE(animation.is_animated());
    // The container's opacity: invisible.
    EXPECT_TRUE(drawn([&] { animation.draw(AT, 1.0f); }).empty());
}

TEST_F(AnimationTest, DelayDefaultsTo100AndDecidesHowManyStepsAFrameShows) {
    NxWriter w;
    // A frame gives way on the update that uses up its delay. For 100 ms, 12 updates cover 96 ms
    // and the 13th moves on; 120 ms is exactly 15 updates. A stored delay is cut to 16 bits, so
    // -65416 becomes -65416 + 65536 = 120.
    const struct {
        const char* name;
        int delay_node;  // -1: no "delay" child
        uint16_t delay;
        int steps_shown;  // 8 ms updates until the next frame
    } cases[] = {
        {"missing", -1, 100, 13},
        {"zero", 0, 100, 13},
        {"120", 120, 120, 15},
        {"8", 8, 8, 1},
        {"negative", -65416, 120, 15},  // the low 16 bits
    };
    for (const auto& c : cases) {
        auto& node = w.root()[c.name];
        node["0"] = NxPixels::solid(10, 4, 0, 0, 0);
        node["1"] = NxPixels::solid(11, 4, 0, 0, 0);
        // The missing child and the stored 0 are separate cases that must both end in the default
        // of 100.
        if (c.delay_node != -1) node["0"]["delay"] = c.delay_node;
    }
    const NxNode root = open(w);
    for (const auto& c : cases) {
        Animation animation(root[c.name]);
        EXPECT_EQ(animation.get_delay(0), c.delay) << c.name;
        int steps = 0;
        // The cap turns an animation stuck on frame 0 into a failed count instead of an endless
        // loop.
        while (animation.get_frame() == 0 && steps < 1000) {
            animation.update();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps_shown) << c.name;
    }
}

// A plain sequence ends on the update that wraps from the last frame to 0. With hold_last it ends
// on the update that would have left the last frame, and on each one after it. A zigzag does not
// end at its turning points but when it leaves frame 0 upward: 0 1 2 1 0 1 raises the flag on the
// fifth update, with or without hold_last. A single frame ends whenever its delay runs out, which
// with 8 ms is each update.
TEST_F(AnimationTest, EndFlagsOfPlainZigzagAndHeldSequences) {
    NxWriter w;
    auto frames = [&](const char* name, int count, bool zigzag) {
        auto& node = w.root()[name];
        for (int i = 0; i < count; ++i) add_frame(node[std::to_string(i)], static_cast<uint16_t>(10 + i), 8);
        if (zigzag) node["zigzag"] = 1;
    };
    frames("three", 3, false);
    frames("three_zigzag", 3, true);
    frames("one", 1, false);
    frames("one_zigzag", 1, true);
    const NxNode root = open(w);

    // One frame per step: the frame after each update and what it returned.
    const struct {
        const char* node;
        bool hold_last;
        std::vector<int16_t> frames;
        std::vector<bool> ends;
    } cases[] = {
        {"three", false, {1, 2, 0, 1, 2, 0}, {false, false, true, false, false, true}},
        {"three", true, {1, 2, 2, 2, 2}, {false, false, true, true, true}},
        {"three_zigzag", false, {1, 2, 1, 0, 1, 2, 1, 0, 1}, {false, false, false, false, true, false, false, false, true}},
        {"three_zigzag", true, {1, 2, 1, 0, 1}, {false, false, false, false, true}},
        {"one", false, {0, 0, 0}, {true, true, true}},
        {"one", true, {0, 0, 0}, {true, true, true}},
        {"one_zigzag", false, {0, 0}, {true, true}},
    };
    for (const auto& c : cases) {
        Animation animation(root[c.node]);
        animation.hold_last = c.hold_last;
        std::vector<int16_t> frames;
        std::vector<bool> ends;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // The flag belongs to the frame read right after it, so entry i of both lists
            // describes the same update.
            ends.push_back(animation.update());
            frames.push_back(animation.get_frame());
        }
        EXPECT_EQ(frames, c.frames) << c.node << " hold " << c.hold_last;
        EXPECT_EQ(ends, c.ends) << c.node << " hold " << c.hold_last;
    }
}

TEST_F(AnimationTest, ThreeFramesOf100EndWhenTheLastRunsOut) {
    NxWriter w;
    for (int i = 0; i < 3; ++i) w.root()["effect"][std::to_string(i)] = frame_image(static_cast<uint16_t>(10 + i));
    Animation animation(open(w)["effect"]);
    // The loop stops on the update that returns true without counting it, hence the + 1 in the
    // check. The frames carry no delay, so each lasts the default 100 ms.
    int steps = 0;
    while (!animation.update()) ++steps;
    // 300 ms at 8 ms a step: frame 2 runs out on step 38 (37.5 rounded up, with
    // the leftovers carried into the next frame).
    EXPECT_EQ(steps + 1, 38);
    EXPECT_EQ(animation.get_frame(), 0);
}

TEST_F(AnimationTest, FrameChangeLandsInsideTheStepAtTheLeftoverFraction) {
    NxWriter w;
    // 11 is not a multiple of 8, which makes the first frame change fall inside a step instead of
    // on its edge.
    add_frame(w.root()["effect"]["0"], 10, 11);
    add_frame(w.root()["effect"]["1"], 11, 100);
    add_frame(w.root()["effect"]["2"], 12, 100);
    Animation animation(open(w)["effect"]);

    EXPECT_EQ(widths([&] { animation.draw(AT, 0.0f); }), std::vector<int16_t>{10});
    EXPECT_FALSE(animation.update());  // 3 ms left on frame 0
    EXPECT_FALSE(animation.update());  // runs out 3 ms into the step: 5 ms belong to frame 1
    EXPECT_EQ(animation.get_frame(), 1);
    // The last step carried 5 of its 8 ms over into frame 1, and draw() changes images at 5 / 8 =
    // 0.625. An alpha of 0.62 still shows the old frame, while 0.625 itself already shows the new
    // one.
    EXPECT_EQ(widths([&] { animation.draw(AT, 0.62f); }), std::vector<int16_t>{10});
    EXPECT_EQ(widths([&] { animation.draw(AT, 0.625f); }), std::vector<int16_t>{11});
    EXPECT_EQ(widths([&] { animation.draw(AT, 1.0f); }), std::vector<int16_t>{11});

    // Frame 1 has 95 ms left: 11 more steps keep it, the 12th moves on.
    for (int i = 0; i < 11; ++i) animation.update();
    // Those 11 updates used 88 ms, which leaves 7. The next one takes 8 and carries 1 ms over into
    // frame 2.
    EXPECT_EQ(animation.get_frame(), 1);
    animation.update();
    EXPECT_EQ(animation.get_frame(), 2);
    // Inside a frame, every alpha shows the current frame.
    animation.update();
    // The extra update before this draw is needed: straight after a frame change, an alpha of 0
    // would still show the previous frame.
    EXPECT_EQ(widths([&] { animation.draw(AT, 0.0f); }), std::vector<int16_t>{12});
}

// Opacity runs from a0 to a1 and scale from z0 to z1, in percent, over the 80 ms of the frame,
// which is 10 updates. In fade_out, 4 updates give 255 x 0.6 = 153, and an alpha of 0.5 goes back
// half a step to 255 x 0.65 = 165.75. When one end is missing it takes the value of the other, so
// a lone a1 of 0 hides the frame from the start.
TEST_F(AnimationTest, OpacityAndScaleRampAcrossTheFrame) {
    NxWriter w;
    // In zoom_between, 4.5 of 10 steps give 72.5 percent, and 14.5 pixels are drawn as 14. The
    // negative ramp starts at 0 but keeps the slope of its stored values, 200 / 10 = 20 percent
    // per update, so one update shows 4 pixels; a ramp from 0 to 150 would show 3.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, double>> values;  // real values where marked .5
        int steps;
        float alpha;
        float opacity;  // drawn alpha; < 0: nothing drawn
        int16_t width;  // of a 20-pixel image
    } cases[] = {
        {"plain", {}, 3, 1.0f, 1.0f, 20},
        {"only_a1_zero", {{"a1", 0}}, 0, 1.0f, -1, 0},
        {"only_a1_zero_later", {{"a1", 0}}, 5, 0.5f, -1, 0},
        {"fade_out", {{"a0", 255}, {"a1", 0}}, 4, 1.0f, 153.0f / 255, 20},
        {"fade_out_between", {{"a0", 255}, {"a1", 0}}, 4, 0.5f, 165.75f / 255, 20},
        {"fade_in", {{"a0", 0}, {"a1", 255}}, 2, 1.0f, 51.0f / 255, 20},
        {"real_a0_is_absent", {{"a0", 128.5}, {"a1", 51}}, 3, 1.0f, 51.0f / 255, 20},
        {"zoom", {{"z0", 50}, {"z1", 100}}, 5, 1.0f, 1.0f, 15},
        {"zoom_between", {{"z0", 50}, {"z1", 100}}, 5, 0.5f, 1.0f, 14},
        {"only_z0", {{"z0", 200}}, 0, 1.0f, 1.0f, 40},
        // A negative scale never wraps to a huge one: it starts at 0.
        {"negative_zoom", {{"z0", -50}, {"z1", -50}}, 0, 1.0f, 1.0f, 0},
        {"negative_zoom_ramp", {{"z0", -50}, {"z1", 150}}, 1, 1.0f, 1.0f, 4},
    };
    for (const auto& c : cases) {
        auto& frame = w.root()[c.name]["0"];
        frame = NxPixels::solid(20, 4, 0, 0, 0);
        frame["delay"] = 80;
        for (const auto& [key, value] : c.values) {
            // A value with a fraction is written as a real node, the others as integers. The real
            // a0 of 128.5 counts as absent, so a1 = 51 serves for both ends.
            if (value != static_cast<int>(value)) {
                frame[key] = value;
            } else {
                frame[key] = static_cast<int>(value);
            }
        }
    }
    const NxNode root = open(w);
    for (const auto& c : cases) {
        Animation animation(root[c.name]);
        for (int i = 0; i < c.steps; ++i) animation.update();
        const auto quads = drawn([&] { animation.draw(AT, c.alpha); });
        // A fully transparent frame must append no quad at all, not merely one with an alpha of 0.
        if (c.opacity < 0) {
            EXPECT_TRUE(quads.empty()) << c.name;
            continue;
        }
        // At a scale of 0 both outcomes pass: no quad, or a quad without width.
        if (c.width == 0) {
            for (const auto& quad : quads) EXPECT_EQ(quad.width, 0) << c.name;
            continue;
        }
        ASSERT_EQ(quads.size(), 1u) << c.name;
        EXPECT_NEAR(quads[0].a, c.opacity, 1e-5) << c.name;
        EXPECT_EQ(quads[0].width, c.width) << c.name;
    }
}

TEST_F(AnimationTest, HeldFadeLeavesItsBoundForOneUpdateAtMost) {
    NxWriter w;
    auto& frame = w.root()["effect"]["0"];
    frame = frame_image(10);
    frame["delay"] = 80;
    frame["a0"] = 0;
    frame["a1"] = 255;
    Animation animation(open(w)["effect"]);
    animation.hold_last = true;

    // The ramp moves 255 / 10 = 25.5 per update and stands at 255 after these ten. The held frame
    // goes on being updated, so the next update reaches 280.5 and the one after it pulls the value
    // back to the bound.
    for (int i = 0; i < 10; ++i) animation.update();  // the frame's 80 ms
    std::vector<float> shown;
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(animation.update());
        const auto quads = drawn([&] { animation.draw(AT, 1.0f); });
        ASSERT_EQ(quads.size(), 1u);
        shown.push_back(quads[0].a);
    }
    // One step past 255, then back, never twice in a row.
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i], i % 2 == 0 ? 280.5f / 255 : 1.0f, 1e-5) << i;
    }
    EXPECT_EQ(animation.get_frame(), 0);
}

TEST_F(AnimationTest, EmptyAnimationsDrawNothingAndEndOnEveryStep) {
    NxWriter w;
    w.root()["words"]["0"] = "text";
    w.root()["words"]["1"]["x"] = 3;
    const NxNode root = open(w);
    // The loop variable has to be a copy, since the elements of the braced list are const and
    // update() changes the animation.
    for (Animation animation : {Animation(), Animation(root["words"]), Animation(root["missing"]),
                                Animation(std::vector<NxNode>{})}) {
        EXPECT_EQ(animation.get_dimensions(), Point<int16_t>(0, 0));
        EXPECT_FALSE(animation.is_animated());
        EXPECT_TRUE(drawn([&] { animation.draw(AT, 1.0f); }).empty());
        for (int i = 0; i < 3; ++i) {
            // Code that waits for the end flag is released on the first update, even though there
            // is nothing to play.
            EXPECT_TRUE(animation.update());
            EXPECT_EQ(animation.get_frame(), 0);
        }
        EXPECT_TRUE(drawn([&] { animation.draw(AT, 0.5f); }).empty());
    }
}

TEST_F(AnimationTest, GetDelayOutsideTheFramesIsZero) {
    NxWriter w;
    add_frame(w.root()["effect"]["0"], 10, 50);
    add_frame(w.root()["effect"]["1"], 11, 60);
    const Animation animation(open(w)["effect"]);
    // A negative index gets the same answer as one past the last frame.
    EXPECT_EQ(animation.get_delay(-1), 0);
    EXPECT_EQ(animation.get_delay(0), 50);
    EXPECT_EQ(animation.get_delay(1), 60);
    EXPECT_EQ(animation.get_delay(2), 0);
}

TEST_F(AnimationTest, NodeListKeepsItsOrderAndIgnoresZigzag) {
    NxWriter w;
    add_frame(w.root()["a"], 10, 30);
    add_frame(w.root()["b"], 11, 40);
    w.root()["b"]["zigzag"] = 1;
    const NxNode root = open(w);
    // The list is used as given: it is not sorted, and the same node may appear twice.
    Animation animation(std::vector<NxNode>{root["b"], root["a"], root["b"]});
    EXPECT_EQ(delays(animation), (std::vector<uint16_t>{40, 30, 40}));
    EXPECT_EQ(widths([&] { animation.draw(AT, 1.0f); }), std::vector<int16_t>{11});
    // Five updates are exactly the 40 ms of the first entry, so the second entry is now current.
    for (int i = 0; i < 5; ++i) animation.update();
    EXPECT_EQ(animation.get_frame(), 1);
}

TEST_F(AnimationTest, SingleBitmapNodeIsOneFrame) {
    NxWriter w;
    add_frame(w.root()["icon"], 16, 70);
    w.root()["icon"]["zigzag"] = 1;
    // The node is itself a bitmap, so it becomes the frame and its children are read as properties
    // of that frame, not as a sequence.
    Animation animation(open(w)["icon"]);
    EXPECT_EQ(delays(animation), std::vector<uint16_t>{70});
    EXPECT_EQ(animation.get_dimensions(), Point<int16_t>(16, 4));
    EXPECT_EQ(widths([&] { animation.draw(AT, 1.0f); }), std::vector<int16_t>{16});
}

TEST_F(AnimationTest, ResetStartsTheSequenceAgain) {
    NxWriter w;
    auto& node = w.root()["effect"];
    for (int i = 0; i < 3; ++i) add_frame(node[std::to_string(i)], static_cast<uint16_t>(10 + i), 16);
    node["zigzag"] = 1;
    // The fade makes a stale opacity visible: after the reset, frame 0 has to be drawn at the
    // start of its ramp, which is full opacity.
    node["0"]["a0"] = 255;
    node["0"]["a1"] = 0;
    Animation animation(open(w)["effect"]);
    for (int i = 0; i < 7; ++i) animation.update();  // 0 1 1 2 2 1 1: now going back
    EXPECT_EQ(animation.get_frame(), 1);
    animation.reset();
    EXPECT_EQ(animation.get_frame(), 0);
    const auto quads = drawn([&] { animation.draw(AT, 1.0f); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].width, 10);
    EXPECT_FLOAT_EQ(quads[0].a, 1.0f);
    // Forward again, with the full delay of frame 0.
    animation.update();
    // A 16 ms frame takes two updates, so after one of them frame 0 must still be current.
    EXPECT_EQ(animation.get_frame(), 0);
    animation.update();
    EXPECT_EQ(animation.get_frame(), 1);
    animation.update();
    animation.update();
    // Reaching frame 2 on the fourth update shows that the direction was reset along with the
    // position.
    EXPECT_EQ(animation.get_frame(), 2);
}

TEST_F(AnimationTest, AStepOfZeroStillMovesTheAnimationOn) {
    NxWriter w;
    add_frame(w.root()["effect"]["0"], 10, 2);
    add_frame(w.root()["effect"]["1"], 11, 2);
    Animation animation(open(w)["effect"]);
    // A step of 0 counts as 1 ms. With frames of 2 ms, the second call changes the frame and the
    // fourth ends the sequence.
    EXPECT_FALSE(animation.update(0));
    EXPECT_FALSE(animation.update(0));
    EXPECT_EQ(animation.get_frame(), 1);
    EXPECT_FALSE(animation.update(0));
    EXPECT_TRUE(animation.update(0));
}

TEST_F(AnimationTest, CopiesPlayOnIndependently) {
    NxWriter w;
    for (int i = 0; i < 3; ++i) add_frame(w.root()["effect"][std::to_string(i)], static_cast<uint16_t>(10 + i), 8);
    Animation original(open(w)["effect"]);
    original.update();
    // The copy is taken in the middle of play and goes on from frame 1, while updating it leaves
    // the original where it was.
    Animation copy = original;
    copy.update();
    EXPECT_EQ(original.get_frame(), 1);
    EXPECT_EQ(copy.get_frame(), 2);
}

TEST_F(AnimationTest, DrawLaysOpacityAndScaleOverTheCallersParameters) {
    NxWriter w;
    auto& frame = w.root()["effect"]["0"];
    frame = NxPixels::solid(20, 10, 0, 0, 0);
    frame["origin"] = NxVector{10, 5};
    frame["a0"] = 51;
    frame["z0"] = 50;
    const Animation animation(open(w)["effect"]);
    // Half opacity and double size from the caller, a fifth and half from the frame.
    const DrawParams params(Point<int16_t>(200, 100), 2.0f, 2.0f, 0.5f);
    // The factors multiply: opacity is 51 / 255 x 0.5 = 0.1, and scale is 0.5 x 2 = 1, which gives
    // the image its own size of 20 x 10 again.
    const auto quads = drawn([&] { animation.draw(params, 1.0f); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].a, 0.1f, 1e-6);
    EXPECT_EQ(quads[0].width, 20);
    EXPECT_EQ(quads[0].height, 10);
    // With a total scale of 1 the origin (10, 5) keeps its length, so the corner is at 200 - 10 =
    // 190 and 100 - 5 = 95.
    EXPECT_EQ(quads[0].left, 190);  // scaled about the position: the origin lands there
    EXPECT_EQ(quads[0].top, 95);
}

}  // namespace
}  // namespace pq
