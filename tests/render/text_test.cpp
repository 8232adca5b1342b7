/*
 * Covers the text helpers that need no renderer (right-to-left ordering, caret positions, UTF-8,
 * expression names, colours) and then Text objects on a started one. The bidi cases set the
 * logical order, in which a string is stored, against the display order, in which it is drawn.
 * Caret positions are byte offsets into the display string, so malformed bytes have to keep their
 * length when reordered. The Text cases load the fonts first, since a Text's measures depend on
 * them.
 */
#include "render/text.h"

#include "../support/render_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Builds strings through Text::append_utf8, the encoder that EncodeByLength checks against literal
// bytes, so a fault there would show up in the bidi cases as well.
std::string utf8(std::initializer_list<uint32_t> cps) {
    std::string out;
    for (uint32_t cp : cps) {
        Text::append_utf8(cp, out);
    }
    return out;
}

// Four Hebrew letters. Each takes two bytes in UTF-8, so byte offsets in the cases below advance
// by 2 per letter.
constexpr uint32_t X1 = 0x05D0;
constexpr uint32_t X2 = 0x05D1;
constexpr uint32_t X3 = 0x05D2;
constexpr uint32_t X4 = 0x05D3;

TEST(BidiTest, ClassesByRange) {
    struct Case {
        uint32_t cp;
        int cls;
    };
    // Class 0 is for left-to-right letters, 1 for right-to-left ones, 2 for digits and 3 for the
    // rest. The ranges are coarse: 0x00C0 is in class 0, but 0x0250 is in class 3.
    const Case cases[] = {{0x0600, 3}, {0x0661, 2}, {0xFB1D, 1}, {0xFB50, 3}, {0xAC00, 0}, {'7', 2},
                          {'q', 0},    {' ', 3},    {0x05D0, 1}, {0x4E00, 0}, {0x00C0, 0}, {0x0250, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Text::bidi_class(c.cp), c.cls) << std::hex << c.cp;
    }
}

TEST(BidiTest, ReorderShowsRightToLeftRunsReversed) {
    struct Case {
        const char* name;
        std::string logical;
        std::string display;
    };
    // In the digits row the whole line turns round, so the last letter comes first, while "12"
    // keeps its inner order. In the brackets row each bracket is also swapped for its counterpart,
    // so that the pair still encloses X2.
    const Case cases[] = {
        {"latin only", "abc 12", "abc 12"},
        {"hebrew inside latin", utf8({'a', 'b', X1, X2, 'c', 'd'}), utf8({'a', 'b', X2, X1, 'c', 'd'})},
        {"digits keep their order", utf8({X1, X2, ' ', '1', '2', ' ', X3, X4}),
         utf8({X4, X3, ' ', '1', '2', ' ', X2, X1})},
        {"brackets mirror", utf8({X1, '(', X2, ')'}), utf8({'(', X2, ')', X1})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::reorder_rtl(c.logical), c.display) << c.name;
        // Only the Latin row has no right-to-left letter.
        EXPECT_EQ(Text::has_rtl(c.logical), c.logical != "abc 12") << c.name;
    }
}

TEST(BidiTest, AnalysisLevelsAndOrder) {
    BidiInfo info;
    Text::analyse_bidi(utf8({X1, X2, ' ', '1', '2', ' ', X3, X4}), info);
    // Letters and spaces get level 1 and the digits level 2. The order lists logical character
    // indexes by display position: 7, 6, 5, then the digits 3, 4 unreversed, then 2, 1, 0.
    EXPECT_EQ(info.levels, (std::vector<uint8_t>{1, 1, 1, 2, 2, 1, 1, 1}));
    EXPECT_EQ(info.order, (std::vector<size_t>{7, 6, 5, 3, 4, 2, 1, 0}));
    // Offsets count bytes: the space is character 2 and follows two letters of two bytes each.
    EXPECT_EQ(info.offsets[2], 4u);
    EXPECT_EQ(info.lengths[0], 2u);
}

TEST(BidiTest, CaretIndexInDisplayString) {
    // The display string is X3 X2 X1, so X1 starts at byte 4 there, and the end of the logical
    // text falls at display byte 0.
    const std::string rtl = utf8({X1, X2, X3});
    EXPECT_EQ(Text::visual_caret_index(rtl, 0), 0u);
    EXPECT_EQ(Text::visual_caret_index(rtl, 1), 0u);  // inside the first character
    // After the first logical letter: it is drawn last, so the caret stands before it.
    EXPECT_EQ(Text::visual_caret_index(rtl, 2), 4u);
    EXPECT_EQ(Text::visual_caret_index(rtl, 6), 0u);
    EXPECT_EQ(Text::visual_caret_index("abc", 2), 2u);
    const std::string mixed = utf8({'a', 'b', X1, X2});
    EXPECT_EQ(Text::visual_caret_index(mixed, 1), 1u);
}

TEST(BidiTest, CaretStaysInsideTheDisplayOfMalformedText) {
    // Right-to-left text mixed with control bytes and broken sequences.
    const std::vector<uint8_t> bytes = {
        0xc1, 0x9b, 0x00, 0x30, 0x60, 0x00, 0x00, 0x1b, 0x40, 0x9f, 0xee, 0x98, 0x80, 0xa0, 0x00, 0xd7,
        0x90, 0x9b, 0x00, 0x30, 0x60, 0x00, 0x00, 0x1b, 0x40, 0x9f, 0xee, 0x98, 0x80, 0xa0, 0x00, 0xd7,
        0x90, 0x83, 0x83, 0x00, 0x34, 0x9a, 0xd4, 0x92, 0x00, 0x00, 0xc4, 0x9f, 0x10, 0x33, 0x00, 0x6f,
        0x83, 0x83, 0x00, 0x34, 0x9a, 0xd4, 0x92, 0x00, 0x00, 0xc4, 0x9f, 0x10, 0x33, 0x00, 0x6f, 0x6a, 0x69};
    const std::string text(bytes.begin(), bytes.end());
    const size_t shown = Text::reorder_rtl(text).size();
    // Runs over each byte, including those inside a sequence, and also the position after the last
    // one.
    for (size_t i = 0; i <= text.size(); ++i) {
        EXPECT_LE(Text::visual_caret_index(text, i), shown) << "byte " << i;
    }
}

TEST(Utf8Test, DecodeIsLenient) {
    struct Case {
        std::vector<uint8_t> bytes;
        uint32_t cp;
        size_t consumed;
    };
    // A broken, cut off or stray sequence gives its first byte as the value and consumes one byte,
    // so decoding always moves on: C3 28 yields 0xC3, and 28 is read next.
    const Case cases[] = {
        {{0xC3, 0x28}, 0xC3, 1},           {{0xE2, 0x82, 0xAC}, 0x20AC, 3}, {{0x41}, 0x41, 1},
        {{0xF0, 0x9F, 0x98, 0x80}, 0x1F600, 4}, {{0xE2, 0x82}, 0xE2, 1},   {{0x80}, 0x80, 1},
        {{0xFF, 0x80}, 0xFF, 1},           {{0xC3, 0xA9}, 0xE9, 2},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a decoder that fails to set it is noticed.
        size_t consumed = 99;
        EXPECT_EQ(Text::decode_utf8(c.bytes.data(), c.bytes.size(), 0, consumed), c.cp);
        EXPECT_EQ(consumed, c.consumed);
    }
    size_t consumed = 99;
    EXPECT_EQ(Text::decode_utf8(nullptr, 0, 0, consumed), 0u);
    // Empty input consumes nothing, so a loop that steps by this count has to check for the end
    // itself.
    EXPECT_EQ(consumed, 0u);
}

TEST(Utf8Test, EncodeByLength) {
    EXPECT_EQ(utf8({0x20AC}), "\xE2\x82\xAC");
    EXPECT_EQ(utf8({0x1F600}), "\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8({0x41, 0xE9}), "A\xC3\xA9");
}

TEST(ExpressionTest, NamesWithDefaultOutsideTheTable) {
    // The count includes "default" at index 24, the same name that indexes outside the table fall
    // back to.
    EXPECT_EQ(expression_count(), 25);
    EXPECT_STREQ(expression_name(0), "smile");
    EXPECT_STREQ(expression_name(23), "info");
    EXPECT_STREQ(expression_name(24), "default");
    EXPECT_STREQ(expression_name(25), "default");
    EXPECT_STREQ(expression_name(-1), "default");
}

TEST(TextColorTest, TableEntries) {
    // EXPECT_EQ compares floats exactly, so the table has to hold these very constants.
    EXPECT_EQ(Text::rgb(Text::PALE_SKY_BLUE).r, 0.53f);
    EXPECT_EQ(Text::rgb(Text::DARK_BROWN).b, 0.07f);
    EXPECT_EQ(Text::rgb(Text::CRIMSON).g, 0.0f);
}

class TextTest : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));
    }
};

TEST_F(TextTest, LatinTextIsDisplayedAsIs) {
    const Text text(Text::REGULAR_12, Text::LEFT, Text::BLACK, "Hello");
    EXPECT_EQ(text.get_display_text(), "Hello");
    EXPECT_GT(text.width(), 0);
    EXPECT_EQ(text.height(), gl().font_slot(Text::REGULAR_12).line_height());
    EXPECT_EQ(text.length(), 5u);
}

TEST_F(TextTest, HebrewIsReorderedAndPlacedFromTheRight) {
    const std::string logical = utf8({X1, X2});
    const Text text(Text::REGULAR_11, Text::LEFT, Text::BLACK, logical, 200);
    EXPECT_EQ(text.get_display_text(), utf8({X2, X1}));
    EXPECT_EQ(text.get_text(), logical);
    ASSERT_EQ(text.layout().lines().size(), 1u);
    // Although LEFT is asked for, the line ends at the right edge of the 200-pixel width.
    EXPECT_EQ(text.layout().lines()[0].position.x(), 200 - text.endoffset().x());
}

TEST_F(TextTest, EmptiedTextClearsItsMeasures) {
    Text text(Text::REGULAR_11, Text::LEFT, Text::BLACK, "some words", 100);
    ASSERT_GT(text.width(), 0);
    text.change_text("");
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.width(), 0);
    EXPECT_EQ(text.height(), 0);
    EXPECT_EQ(text.endoffset(), Point<int16_t>(0, 0));
    EXPECT_EQ(text.advance(0), 0);
    EXPECT_TRUE(text.inline_icons().empty());
}

TEST_F(TextTest, DrawUsesItsColourAndRowWindow) {
    const Text text(Text::REGULAR_11, Text::LEFT, Text::RED, "a");
    gl().begin_frame();
    text.draw(DrawParams(Point<int16_t>(10, 10)));
    ASSERT_EQ(gl().quads().size(), 1u);
    EXPECT_EQ(gl().quads()[0].vertices[0].r, 1.0f);
    EXPECT_EQ(gl().quads()[0].vertices[0].g, 0.0f);
    // The window ends at row 0 before it starts at row 100, so nothing fits in it. There is no new
    // begin_frame, so the count must stay at the earlier quad.
    text.draw(DrawParams(Point<int16_t>(10, 10)), Range(100, 0));
    EXPECT_EQ(gl().quads().size(), 1u);
}

TEST_F(TextTest, ColourChangeKeepsTheLayoutAndEmptyTextDrawsNothing) {
    Text text(Text::REGULAR_11, Text::LEFT, Text::RED, "#i5# x");
    const auto icons = text.inline_icons();
    // Only the colour changes: the icon found by the layout must still be listed.
    text.change_color(Text::BLUE);
    EXPECT_EQ(text.inline_icons().size(), icons.size());
    Text empty;
    gl().begin_frame();
    empty.draw(DrawParams(Point<int16_t>(0, 0)));
    EXPECT_TRUE(gl().quads().empty());
}

}  // namespace
}  // namespace pq

namespace pq {
namespace {

TEST(BidiTest, MalformedBytesKeepTheirLengthInTheDisplayString) {
    // An overlong 'P' (C1 90) and a stray 0xFF next to a Hebrew letter.
    const std::string logical = std::string("\xC1\x90") + "\xD7\x91" + "\xFF" + "ab";
    const std::string display = Text::reorder_rtl(logical);
    // Decoding and encoding again would change the length: C1 90 would shrink to the single byte
    // of 'P', and FF would grow to two bytes.
    EXPECT_EQ(display.size(), logical.size());
    for (size_t i = 0; i <= logical.size(); ++i) {
        EXPECT_LE(Text::visual_caret_index(logical, i), display.size()) << i;
    }
}

}  // namespace
}  // namespace pq
