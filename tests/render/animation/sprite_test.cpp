/*
 * Checks that a sprite adds its own offset and pivot to the parent position it is drawn at, and
 * that it plays its own copy of an animation. The fixture supplies the image nodes and returns the
 * quads that a drawing lambda leaves.
 */
#include "render/sprite.h"

#include "animation_fixture.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using test::AnimationTest;

TEST_F(AnimationTest, SpriteDrawsAtItsOffsetFromTheParent) {
    NxWriter w;
    w.root()["frame"] = frame_image(10);
    const NxNode frame = open(w)["frame"];

    const Sprite shifted(frame, DrawParams(Point<int16_t>(5, -3)));
    auto quads = drawn([&] { shifted.draw(Point<int16_t>(100, 200), 1.0f); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].left, 105);
    EXPECT_EQ(quads[0].top, 197);
    EXPECT_EQ(quads[0].width, 10);

    // A pivot of (0, 0) becomes the parent position: the sprite scales about it.
    const Sprite doubled(frame, DrawParams(Point<int16_t>(5, -3), Point<int16_t>(0, 0), 2.0f, 2.0f, 1.0f));
    // The pivot is (100, 200) and the unscaled corner (105, 197), so doubling gives 100 + 2 * 5 =
    // 110 and 200 - 2 * 3 = 194.
    quads = drawn([&] { doubled.draw(Point<int16_t>(100, 200), 1.0f); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].left, 110);
    EXPECT_EQ(quads[0].top, 194);
    EXPECT_EQ(quads[0].width, 20);
    EXPECT_EQ(quads[0].height, 8);

    const Sprite plain(frame);
    EXPECT_EQ(plain.get_dimensions(), Point<int16_t>(10, 4));
    EXPECT_EQ(plain.width(), 10);
    EXPECT_EQ(plain.height(), 4);
    quads = drawn([&] { plain.draw(Point<int16_t>(30, 40), 1.0f); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].left, 30);
    EXPECT_EQ(quads[0].top, 40);
}

TEST_F(AnimationTest, DefaultSpriteIsEmpty) {
    Sprite sprite;
    EXPECT_EQ(sprite.get_dimensions(), Point<int16_t>(0, 0));
    EXPECT_EQ(sprite.get_origin(), Point<int16_t>(0, 0));
    EXPECT_TRUE(drawn([&] { sprite.draw(Point<int16_t>(100, 100), 1.0f); }).empty());
    // With no frames to play, the end is reported at once.
    EXPECT_TRUE(sprite.update());
}

TEST_F(AnimationTest, SpriteFromAnAnimationContinuesWhereItStands) {
    NxWriter w;
    for (int i = 0; i < 3; ++i) {
        auto& frame = w.root()["effect"][std::to_string(i)];
        frame = frame_image(static_cast<uint16_t>(10 + i));
        frame["delay"] = 8;
    }
    Animation animation(open(w)["effect"]);
    animation.update();
    Sprite sprite(animation, DrawParams());
    // One update() passes a delay of 8, so the animation stands on frame 1, which is 11 wide. The
    // sprite goes on from there to frame 2 and reports the end once that delay is over too.
    EXPECT_EQ(sprite.width(), 11);
    EXPECT_FALSE(sprite.update());
    EXPECT_EQ(sprite.width(), 12);
    EXPECT_TRUE(sprite.update(8));
    EXPECT_EQ(animation.get_frame(), 1);  // the source is not touched
}

}  // namespace
}  // namespace pq
