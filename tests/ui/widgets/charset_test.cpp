/*
 * Checks how a charset measures and draws strings, using a small font that SetUp writes and opens.
 * The tests build a Charset on that font node, draw with it and read the recorded quads back
 * through lefts(), which pairs a glyph's name with its left edge. The expected positions are sums
 * of the glyph widths chosen in SetUp, so changing a width there changes the numbers in the tests
 * below.
 */
#include "ui/widgets/charset.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;

// Glyphs "1" 7 wide, "2" 8 wide, a backslash glyph, a later "10" child that
// must not replace "1", and children that are not glyphs.
class CharsetTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        auto& font = w.root()["font"];
        test::put_picture(font["1"], 7, 10);
        test::put_picture(font["10"], 30, 10);
        test::put_picture(font["2"], 8, 10);
        test::put_picture(font["\\"], 5, 10);
        font["3"] = 42;
        font["4"]["child"] = 1;
        root = open(w, "Font.nx");
        name(root["font"]["1"], "1");
        name(root["font"]["2"], "2");
        name(root["font"]["\\"], "slash");
        name(root["font"]["10"], "ten");
    }

    Charset charset(Charset::Alignment a) { return Charset(root["font"], a); }

    // Keeps the order of drawing, which matters for RIGHT, where the last character is drawn
    // first.
    std::vector<std::pair<std::string, int16_t>> lefts() {
        std::vector<std::pair<std::string, int16_t>> out;
        for (const auto& d : drawn()) {
            out.emplace_back(d.name, d.left);
        }
        return out;
    }

    NxNode root;
};

using Lefts = std::vector<std::pair<std::string, int16_t>>;

TEST_F(CharsetTest, GlyphsFromBitmapChildren) {
    Charset c = charset(Charset::LEFT);
    EXPECT_EQ(c.getw('1'), 7);
    EXPECT_EQ(c.getw('2'), 8);
    // A slash is looked up as the backslash glyph, 5 wide, while a backslash itself finds nothing
    // and measures 0.
    EXPECT_EQ(c.getw('/'), 5);
    EXPECT_EQ(c.getw('\\'), 0);
    EXPECT_EQ(c.getw('3'), 0);
    EXPECT_EQ(c.getw('4'), 0);
    c.draw('/', DrawParams(P(50, 60)));
    c.draw('3', DrawParams(P(50, 60)));
    EXPECT_EQ(lefts(), (Lefts{{"slash", 50}}));
}

TEST_F(CharsetTest, AlignedStrings) {
    struct Case {
        Charset::Alignment alignment;
        std::string text;
        int16_t result;
        Lefts expected;
    };
    // LEFT adds 1 after each character, so "12" gives 7 + 1 + 8 + 1 = 17, and the unknown x still
    // costs 1. RIGHT adds no gap: 100 - 8 = 92, then 92 - 7 = 85.
    const Case cases[] = {
        {Charset::LEFT, "12", 17, {{"1", 100}, {"2", 108}}},
        {Charset::LEFT, "1x2", 18, {{"1", 100}, {"2", 109}}},
        {Charset::LEFT, "", 0, {}},
        {Charset::RIGHT, "12", 15, {{"2", 92}, {"1", 85}}},
        {Charset::RIGHT, "1x2", 15, {{"2", 92}, {"1", 85}}},
        {Charset::RIGHT, "", 0, {}},
        // 7 + 1 + 8 = 16 wide, centred: starts 8 left of the position.
        {Charset::CENTER, "12", 16, {{"1", 92}, {"2", 100}}},
        {Charset::CENTER, "", 0, {}},
    };
    for (const Case& c : cases) {
        new_frame();
        EXPECT_EQ(charset(c.alignment).draw(c.text, DrawParams(P(100, 50))), c.result) << c.text;
        EXPECT_EQ(lefts(), c.expected) << int(c.alignment) << " " << c.text;
    }
}

TEST_F(CharsetTest, SpacedStringsIgnoreAlignment) {
    for (Charset::Alignment a : {Charset::LEFT, Charset::RIGHT}) {
        new_frame();
        EXPECT_EQ(charset(a).draw_spaced("12", 1, DrawParams(P(100, 50))), 13);
        EXPECT_EQ(lefts(), (Lefts{{"1", 100}, {"2", 106}}));
        new_frame();
        // Each step is the width less the spacing, and x has width 0: 5, then -2, then 6 make 9,
        // with "2" at 100 + 5 - 2 = 103.
        EXPECT_EQ(charset(a).draw_spaced("1x2", 2, DrawParams(P(100, 50))), 9);
        EXPECT_EQ(lefts(), (Lefts{{"1", 100}, {"2", 103}}));
    }
}

TEST_F(CharsetTest, GlyphParamsKeepEverythingButX) {
    Charset c = charset(Charset::LEFT);
    // The requested height of 20 differs from the bitmap's 10, so it shows up if a later glyph
    // loses its parameters.
    c.draw("12", DrawParams(P(100, 50), P(100, 50), P(0, 20), 1.0f, 1.0f, Color(1.0f, 1.0f, 1.0f, 0.5f), 0.0f));
    auto d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].left, 108);
    EXPECT_EQ(d[1].top, 50);
    EXPECT_EQ(d[1].height(), 20);
    EXPECT_FLOAT_EQ(d[1].color.a(), 0.5f);
}

TEST_F(CharsetTest, EmptyCharsetDrawsNothing) {
    Charset c;
    // Without glyphs a character has width 0 but still advances: 3 * 1 here, and 3 * (0 - 2) = -6
    // when spaced.
    EXPECT_EQ(c.draw("123", DrawParams(P(10, 10))), 3);
    EXPECT_EQ(c.draw_spaced("123", 2, DrawParams(P(10, 10))), -6);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(c.get_alignment(), Charset::LEFT);
}

}  // namespace
}  // namespace pq
