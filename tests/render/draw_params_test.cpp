/*
 * Checks the arithmetic of draw parameters: how position, origin, pivot, scale and stretch give a
 * screen rectangle, what the short constructors fill in, and how two sets combine. The conversion
 * of colours from bytes and packed values is checked as well.
 */
#include "render/draw_params.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;

struct RectCase {
    const char* name;
    DrawParams params;
    P origin;
    P size;
    Rectangle<int16_t> expected;
};

TEST(DrawParamsTest, ScreenBoxFollowsOriginScaleAndStretch) {
    // Rectangles are given as left, right, top, bottom. Origin (10, 20) at (100, 50) gives left 90
    // and top 30. Mirroring about column 100 turns 90 and 120 into 110 and 80, so left may be
    // greater than right.
    const RectCase cases[] = {
        {"origin pixel lands on the position", DrawParams(P(100, 50)), P(10, 20), P(30, 40),
         Rectangle<int16_t>(90, 120, 30, 70)},
        {"negative xscale mirrors about the centre", DrawParams(P(100, 50), P(100, 50), -1.0f, 1.0f, 1.0f),
         P(10, 20), P(30, 40), Rectangle<int16_t>(110, 80, 30, 70)},
        {"stretch forces the width", DrawParams(P(0, 0), P(64, 0)), P(0, 0), P(30, 40),
         Rectangle<int16_t>(0, 64, 0, 40)},
        {"scale 2 about the position", DrawParams(P(10, 10), 2.0f, 2.0f), P(0, 0), P(5, 5),
         Rectangle<int16_t>(10, 20, 10, 20)},
        {"no position form leaves the centre at zero", DrawParams(2.0f, 2.0f, 1.0f), P(0, 0), P(5, 5),
         Rectangle<int16_t>(0, 10, 0, 10)},
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(c.params.get_rect(c.origin, c.size), c.expected) << c.name;
    }
}

TEST(DrawParamsTest, ProductsTruncateTowardZero) {
    // 3 * 0.5 = 1.5 -> 1, -3 * 0.5 = -1.5 -> -1
    const DrawParams params(P(0, 0), P(0, 0), 0.5f, 0.5f, 1.0f);
    // Rounding down would give -2 on the left; truncation keeps both sides equally far from the
    // centre.
    EXPECT_EQ(params.get_rect(P(3, 3), P(6, 6)), Rectangle<int16_t>(-1, 1, -1, 1));
}

TEST(DrawParamsTest, ConstructionFormsSetTheNamedFields) {
    // A flip is an x scale of -1 about the position itself, which this form also stores as the
    // centre.
    const DrawParams flipped(P(5, 6), true, 0.25f);
    EXPECT_EQ(flipped.get_xscale(), -1.0f);
    EXPECT_EQ(flipped.get_center(), P(5, 6));
    EXPECT_EQ(flipped.get_color(), Color(1.0f, 1.0f, 1.0f, 0.25f));

    const DrawParams unflipped(false);
    EXPECT_EQ(unflipped.get_xscale(), 1.0f);
    EXPECT_EQ(unflipped.get_position(), P(0, 0));

    const DrawParams rotated(1.5f, P(3, 4), 0.5f);
    EXPECT_EQ(rotated.get_angle(), 1.5f);
    EXPECT_EQ(rotated.get_center(), P(3, 4));

    const DrawParams pivot(P(1, 2), false, P(7, 8));
    EXPECT_EQ(pivot.get_center(), P(7, 8));
}

TEST(DrawParamsTest, CombinationAddsPositionsAndMultipliesScalesAndColours) {
    const DrawParams a(P(10, 20), P(1, 2), P(3, 4), 2.0f, 3.0f, Color(0.5f, 1.0f, 1.0f, 0.5f), 0.25f);
    const DrawParams b(P(1, 1), P(1, 1), P(1, 1), 0.5f, 2.0f, Color(1.0f, 0.5f, 1.0f, 0.5f), 0.5f);
    const DrawParams c = a + b;
    EXPECT_EQ(c.get_position(), P(11, 21));
    EXPECT_EQ(c.get_center(), P(2, 3));
    EXPECT_EQ(c.get_stretch(), P(4, 5));
    EXPECT_EQ(c.get_xscale(), 1.0f);
    EXPECT_EQ(c.get_yscale(), 6.0f);
    EXPECT_EQ(c.get_angle(), 0.75f);
    EXPECT_EQ(c.get_color(), Color(0.5f, 0.5f, 1.0f, 0.25f));

    // Adding a point moves the centre along with the position, so the pivot keeps its place
    // relative to the image. The stretch is a size and stays.
    const DrawParams shifted = a + P(5, -3);
    EXPECT_EQ(shifted.get_position(), P(15, 17));
    EXPECT_EQ(shifted.get_center(), P(6, -1));
    EXPECT_EQ(shifted.get_stretch(), P(3, 4));
}

TEST(ColorTest, ByteAndPackedFormsDivideBy255) {
    // The typed bytes select the byte constructor, where 51 / 255 is 0.2. The packed form holds
    // red in its top byte and alpha in its lowest, here 0x80 = 128.
    EXPECT_EQ(Color(uint8_t{255}, uint8_t{0}, uint8_t{51}, uint8_t{255}), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color(0xFF003380u), Color(1.0f, 0.0f, 0.2f, 128 / 255.0f));
    EXPECT_EQ(Color(), Color(0.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace pq
