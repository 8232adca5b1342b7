/*
 * Pins down how marked-up text becomes lines, byte-range runs, advances and inline icons, and
 * which quads drawing such a layout appends. Expected text widths are summed from the glyph
 * advances of the loaded fonts, not written as pixel numbers, so they follow the font in use. The
 * layout cases inspect the returned layout alone; the drawing cases lay out a text, begin a frame,
 * draw and read the quads back. Both need the renderer started first, because measures and glyphs
 * come from font slot 0.
 */
#include "render/graphics_gl.h"
#include "render/text.h"

#include "../support/render_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pq {
namespace {

using Word = TextLayout::Word;

// Layout with the embedded fonts on the recording backend.
class TextLayoutTest : public test::RenderTest {
protected:
    // A failed ASSERT here ends only this function, but gtest then skips the test body, so no case
    // runs without fonts. The line height can be read only after start() has loaded them.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));
        line_height = gl().font_slot(0).line_height();
    }

    // The defaults mean left-aligned, formatted text with no wrapping (max_width 0), so a case
    // spells out only the arguments it is about.
    TextLayout layout(const std::string& text, int16_t max_width = 0, bool formatted = true,
                      int alignment = Text::LEFT, int16_t line_adjust = 0, bool rtl = false) {
        return gl().create_layout(text, 0, alignment, max_width, formatted, line_adjust, rtl);
    }

    // Adds up plain glyph advances and knows no markup, so callers pass just the characters
    // expected to take room, such as "Blue normal" for "#bBlue #knormal".
    int16_t advance(const std::string& chars) {
        int16_t sum = 0;
        for (char c : chars) {
            // Where char is signed, a byte from 0x80 up would turn negative without the cast to
            // uint8_t.
            sum = static_cast<int16_t>(sum + gl().get_glyph(0, static_cast<uint8_t>(c)).advance_x);
        }
        return sum;
    }

    // at() throws for a line that does not exist, so a wrong line count fails the case instead of
    // reading outside the vector.
    std::vector<Word> runs(const TextLayout& l, size_t line) { return l.lines().at(line).words; }

    int16_t line_height = 0;
};

TEST_F(TextLayoutTest, PlainTextIsOneLineWithOneRun) {
    const TextLayout l = layout("Hello world");
    ASSERT_EQ(l.lines().size(), 1u);
    // A run holds its first byte and the byte after its last: 0 and 11 cover all of "Hello world".
    EXPECT_EQ(runs(l, 0), (std::vector<Word>{{0, 11, 10, 43}}));
    // There is one advance per byte plus one for the end of the text: 11 bytes give 12 entries.
    // Entry i is the x at which byte i starts, so entry 11 equals the width, and an index past the
    // table reads as 0.
    EXPECT_EQ(l.advances().size(), 12u);
    EXPECT_EQ(l.height(), line_height);
    EXPECT_EQ(l.lines()[0].position, Point<int16_t>(0, line_height));
    EXPECT_EQ(l.width(), advance("Hello world"));
    EXPECT_EQ(l.advance(6), advance("Hello "));
    EXPECT_EQ(l.advance(11), l.width());
    EXPECT_EQ(l.advance(12), 0);
    EXPECT_EQ(l.get_endoffset(), Point<int16_t>(l.width(), 0));
}

TEST_F(TextLayoutTest, EmptyTextGivesEmptyLayout) {
    const TextLayout l = layout("");
    EXPECT_TRUE(l.lines().empty());
    // Empty text has no end entry either, so the rule of one entry more than bytes starts with the
    // first byte.
    EXPECT_TRUE(l.advances().empty());
    EXPECT_EQ(l.width(), 0);
    EXPECT_EQ(l.height(), 0);
}

TEST_F(TextLayoutTest, ColourMarkupStartsRunsAndTakesNoRoom) {
    const TextLayout l = layout("#bBlue #knormal");
    // Bytes 0-1 and 7-8 are markup and belong to no run, so the coloured runs start at 2 and 9.
    // The leading {0, 0} run is empty: the markup at byte 0 closes it before it holds a character.
    EXPECT_EQ(runs(l, 0), (std::vector<Word>{{0, 0, 10, 43}, {2, 7, 10, Text::BLUE}, {9, 15, 10, Text::DARK_GREY}}));
    EXPECT_EQ(l.advances().size(), 16u);
    EXPECT_EQ(l.width(), advance("Blue normal"));
    EXPECT_EQ(l.advance(0), 0);
    EXPECT_EQ(l.advance(2), 0);
    EXPECT_EQ(l.advance(7), l.advance(8));
}

TEST_F(TextLayoutTest, UnknownMarkupLetterIsConsumed) {
    const TextLayout l = layout("#xab");
    EXPECT_EQ(l.width(), advance("ab"));
    // Both bytes of "#x" vanish and a new run starts at byte 2, but the colour stays as it was.
    EXPECT_EQ(runs(l, 0), (std::vector<Word>{{0, 0, 10, 43}, {2, 4, 10, 43}}));
}

TEST_F(TextLayoutTest, UnformattedTextHasNoMarkup) {
    const TextLayout l = layout("#bx\\ny", 0, false);
    ASSERT_EQ(l.lines().size(), 1u);
    // The C++ literal is six bytes long, with the backslash and the 'n' as separate characters;
    // all six are kept as visible text.
    EXPECT_EQ(runs(l, 0), (std::vector<Word>{{0, 6, 10, 43}}));
    EXPECT_EQ(l.width(), advance("#bx\\ny"));
}

TEST_F(TextLayoutTest, LineBreakMarkup) {
    struct Case {
        const char* text;
        size_t lines;
    };
    // The break is a backslash and a letter in the text, not a control character. At the very
    // start "\r" adds no line, whereas "\n" leaves an empty first one.
    for (const Case c : {Case{"ab\\ncd", 2}, Case{"ab\\rcd", 2}, Case{"\\rcd", 1}, Case{"\\ncd", 2}}) {
        const TextLayout l = layout(c.text);
        EXPECT_EQ(l.lines().size(), c.lines) << c.text;
    }
    const TextLayout l = layout("ab\\ncd");
    EXPECT_EQ(l.lines()[1].position.y(), 2 * line_height);
    EXPECT_EQ(l.height(), 2 * line_height);
    EXPECT_EQ(l.width(), std::max(advance("ab"), advance("cd")));
    // The end offset is where the last line stops, measured down from the first line: one line
    // height for two lines.
    EXPECT_EQ(l.get_endoffset(), Point<int16_t>(advance("cd"), line_height));

    // More breaks than 16 bits of height hold: the height stops at the
    // largest instead of wrapping into a small one, and no line moves up.
    std::string many;
    // With a line height of 9 or more, 4001 lines need at least 36009 pixels, past the 32767 that
    // int16_t holds.
    for (int i = 0; i < 4000; ++i) {
        many += "\\n";
    }
    const TextLayout tall = layout(many + "x");
    EXPECT_EQ(tall.height(), INT16_MAX);
    for (size_t i = 1; i < tall.lines().size(); ++i) {
        ASSERT_GE(tall.lines()[i].position.y(), tall.lines()[i - 1].position.y()) << i;
    }
}

TEST_F(TextLayoutTest, LineAdjustTightensTheSpacing) {
    const TextLayout l = layout("ab\\ncd", 0, true, Text::LEFT, 2);
    ASSERT_EQ(l.lines().size(), 2u);
    // The adjustment is taken off the step between lines, so the second line stands 2 pixels
    // higher than usual.
    EXPECT_EQ(l.lines()[1].position.y(), 2 * line_height - 2);
}

TEST_F(TextLayoutTest, WrappedWordMovesDownAndItsSpaceTakesNoRoom) {
    // Wide enough for "aaa bb" but not for the last 'b', so the whole word has to move.
    const int16_t wrap = static_cast<int16_t>(advance("aaa bb"));
    const TextLayout l = layout("aaa bbb", wrap);
    ASSERT_EQ(l.lines().size(), 2u);
    EXPECT_EQ(runs(l, 0), (std::vector<Word>{{0, 3, 10, 43}}));
    // The space at byte 3 opens the second line's run but has no width there, which is why bytes 3
    // and 4 both start at x 0.
    EXPECT_EQ(runs(l, 1), (std::vector<Word>{{3, 7, 10, 43}}));
    EXPECT_EQ(l.advance(3), 0);  // the space
    EXPECT_EQ(l.advance(4), 0);  // first b
    EXPECT_EQ(l.advance(7), advance("bbb"));
    EXPECT_EQ(l.width(), advance("aaa"));
}

TEST_F(TextLayoutTest, LongWordSplitsWhereItPassesTheWidth) {
    const int16_t wrap = static_cast<int16_t>(advance("abcd"));
    const TextLayout l = layout("abcdefgh", wrap);
    // Only a lower bound, because "efgh" may itself be wider than "abcd" and split again.
    ASSERT_GE(l.lines().size(), 2u);
    EXPECT_EQ(l.advance(4), 0);  // 'e' starts the second line
    EXPECT_EQ(l.lines()[1].position.y(), 2 * line_height);
    // Advances restart at 0 on each line, so none may pass the wrap width even though the whole
    // word does.
    for (int16_t a : l.advances()) {
        EXPECT_LE(a, wrap);
    }
}

TEST_F(TextLayoutTest, CharacterWiderThanTheWrapWidthGetsALineOfItsOwn) {
    const int16_t w_width = advance("W");
    // One pixel too narrow for the 'W', which must still be placed: the line then exceeds the wrap
    // width, and no empty line is put before it.
    const int16_t wrap = static_cast<int16_t>(w_width - 1);
    const TextLayout alone = layout("W", wrap);
    EXPECT_EQ(alone.width(), w_width);
    EXPECT_EQ(alone.lines().size(), 1u);

    const TextLayout l = layout("iWi", wrap);
    // The lines are "i", "W" and "i", so bytes 1 and 2 each start a line at x 0.
    ASSERT_EQ(l.lines().size(), 3u);
    EXPECT_EQ(l.advance(1), 0);
    EXPECT_EQ(l.advance(2), 0);
    EXPECT_EQ(l.advance(3), advance("i"));
    EXPECT_EQ(l.width(), w_width);
    // Every byte stays in exactly one run.
    size_t covered = 0;
    for (const auto& line : l.lines()) {
        for (const Word& w : line.words) {
            covered += w.last - w.first;
        }
    }
    EXPECT_EQ(covered, 3u);
}

TEST_F(TextLayoutTest, InlineIconTakesFourteenPixels) {
    const TextLayout l = layout("#i2000000#");
    ASSERT_EQ(l.icons().size(), 1u);
    EXPECT_EQ(l.icons()[0].id, 2000000);
    EXPECT_EQ(l.icons()[0].kind, 0);
    EXPECT_EQ(l.icons()[0].size, 14);
    // The icon stands on the baseline: its top is 14 pixels above the line's y.
    EXPECT_EQ(l.icons()[0].position, Point<int16_t>(0, static_cast<int16_t>(line_height - 14)));
    EXPECT_EQ(l.width(), 14);
    EXPECT_EQ(l.advances().size(), 11u);
    // No run covers the closing '#'.
    for (const Word& w : runs(l, 0)) {
        EXPECT_FALSE(w.first <= 9 && 9 < w.last);
    }
}

TEST_F(TextLayoutTest, IconKindsAndBadNumbers) {
    struct Case {
        const char* text;
        size_t icons;
        int32_t id;
        uint8_t kind;
    };
    // The letter picks the kind: i and v give 0, q 1, s 2, f 3 and e 4. An empty, non-numeric,
    // negative or too large number gives no icon entry.
    const Case cases[] = {
        {"#e5#", 1, 5, 4}, {"#f6#", 1, 6, 3}, {"#q7#", 1, 7, 1}, {"#s8#", 1, 8, 2}, {"#v9#", 1, 9, 0},
        {"#i#", 0, 0, 0},  {"#iabc#", 0, 0, 0}, {"#i99999999999#", 0, 0, 0}, {"#i-4#", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TextLayout l = layout(c.text);
        ASSERT_EQ(l.icons().size(), c.icons) << c.text;
        // The 14 pixels are reserved even when the number is bad and no icon is listed.
        EXPECT_EQ(l.width(), 14) << c.text;
        if (c.icons > 0) {
            EXPECT_EQ(l.icons()[0].id, c.id) << c.text;
            EXPECT_EQ(l.icons()[0].kind, c.kind) << c.text;
        }
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLine) {
    const std::string text = "Hello";
    const int16_t w = advance(text);
    // Halving is done in integers before the sign is applied: a width of 5 gives -2.
    EXPECT_EQ(layout(text, 0, true, Text::CENTER).lines()[0].position.x(), -(w / 2));
    EXPECT_EQ(layout(text, 0, true, Text::RIGHT).lines()[0].position.x(), -w);
    // Right-to-left text is set against the right edge of the wrap width even with LEFT. Without a
    // wrap width there is no such edge, and x stays 0.
    EXPECT_EQ(layout(text, 200, true, Text::LEFT, 0, true).lines()[0].position.x(), 200 - w);
    EXPECT_EQ(layout(text, 0, true, Text::LEFT, 0, true).lines()[0].position.x(), 0);
}

// Draws a laid-out text and returns the quads it appended.
class TextDrawTest : public TextLayoutTest {
protected:
    // Returns a copy of the quads, so a later frame cannot change what a case holds.
    std::vector<Quad> draw(const std::string& text, const DrawParams& params, Range rows = Range(),
                           int background = Text::NONE, int color = Text::WHITE) {
        const TextLayout l = layout(text);
        gl().begin_frame();
        gl().draw_text(params, rows, text, l, 0, color, background);
        return gl().quads();
    }
};

TEST_F(TextDrawTest, GlyphQuadsFollowTheAdvances) {
    const auto quads = draw("ab", DrawParams(Point<int16_t>(100, 50)));
    ASSERT_EQ(quads.size(), 2u);
    const GraphicsGL::Glyph a = gl().get_glyph(0, 'a');
    const GraphicsGL::Glyph b = gl().get_glyph(0, 'b');
    EXPECT_EQ(quads[0].vertices[0].x, 100 + a.left);
    // A glyph's top is measured upwards from the baseline, which lies one line height below the
    // draw position.
    EXPECT_EQ(quads[0].vertices[0].y, 50 + line_height - a.top);
    EXPECT_EQ(quads[0].vertices[2].y, 50 + line_height - a.top + a.rows);
    EXPECT_EQ(quads[1].vertices[0].x, 100 + a.advance_x + b.left);
    EXPECT_EQ(quads[0].vertices[0].u, a.atlas.left);
    EXPECT_EQ(quads[0].vertices[0].v, a.atlas.top);
}

TEST_F(TextDrawTest, LeadingSpaceAndNothingToDraw) {
    EXPECT_TRUE(draw("ab", DrawParams(Point<int16_t>(0, 0), 0.0f)).empty());
    // The space moves the pen but appends no quad.
    EXPECT_EQ(draw(" a", DrawParams(Point<int16_t>(0, 0))).size(), 1u);
    gl().lock();
    // While locked, neither begin_frame nor the draw changes the list: the one quad is still that
    // of " a", where "ab" would give two.
    EXPECT_EQ(draw("ab", DrawParams(Point<int16_t>(0, 0))).size(), 1u);  // the last frame stays
}

TEST_F(TextDrawTest, RunColoursComeFromTheTableTimesTheTint) {
    const auto quads = draw("a#rb", DrawParams(Point<int16_t>(0, 0), Color(0.5f, 1.0f, 1.0f, 0.5f)), Range(),
                            Text::NONE, Text::WHITE);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].vertices[0].r, 0.5f);  // white * tint
    EXPECT_FLOAT_EQ(quads[0].vertices[0].g, 1.0f);
    EXPECT_FLOAT_EQ(quads[0].vertices[0].a, 0.5f);
    EXPECT_FLOAT_EQ(quads[1].vertices[0].r, 0.5f);  // red * tint
    EXPECT_FLOAT_EQ(quads[1].vertices[0].g, 0.0f);
}

TEST_F(TextDrawTest, GlyphsAboveTheWindowTopAreSkipped) {
    // Drawn so that the tall 'l' starts above row 0 and the short 'o' below it.
    const GraphicsGL::Glyph l = gl().get_glyph(0, 'l');
    const GraphicsGL::Glyph o = gl().get_glyph(0, 'o');
    ASSERT_GT(l.top, o.top);
    // Puts the top of 'l' at row -1. With tops of 9 and 6, for example, 'o' starts at row 2 and
    // stays visible.
    const int16_t y = static_cast<int16_t>(l.top - line_height - 1);
    const auto quads = draw("lo", DrawParams(Point<int16_t>(10, y)));
    ASSERT_EQ(quads.size(), 1u);
    // A skipped glyph still moves the pen, so 'o' keeps its place.
    EXPECT_EQ(quads[0].vertices[0].x, 10 + l.advance_x + o.left);
}

TEST_F(TextDrawTest, RowWindowCutsTheLastRowsOfAGlyph) {
    const GraphicsGL::Glyph a = gl().get_glyph(0, 'a');
    const int16_t bottom = static_cast<int16_t>(line_height - a.top + a.rows);
    const auto cut = draw("a", DrawParams(Point<int16_t>(0, 0)), Range(0, static_cast<int16_t>(bottom - 2)));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].vertices[1].y, bottom - 2);
    // The texture edge moves up by the same 2 rows as the quad's edge, so the glyph is cut and not
    // squeezed.
    EXPECT_EQ(cut[0].vertices[1].v, a.atlas.bottom - 2);
    EXPECT_TRUE(draw("a", DrawParams(Point<int16_t>(0, 0)), Range(0, static_cast<int16_t>(bottom - 10))).empty());
}

TEST_F(TextDrawTest, NametagBoxSurroundsEachLine) {
    const std::string text = "ab";
    const TextLayout l = layout(text);
    const auto quads = draw(text, DrawParams(Point<int16_t>(100, 100)), Range(), Text::NAMETAG);
    // Three quads for the box come first, then one for each letter, so the letters are drawn over
    // it.
    ASSERT_EQ(quads.size(), 5u);
    const int16_t x0 = 99;
    const int16_t x1 = static_cast<int16_t>(x0 + 3 + l.width());
    // The line heights cancel out, leaving y0 at 106.
    const int16_t y0 = static_cast<int16_t>(100 + line_height - line_height + 6);
    const int16_t y1 = static_cast<int16_t>(y0 - 2 + l.height());
    auto box = [](const Quad& q) {
        return std::vector<int>{q.vertices[0].x, q.vertices[2].x, q.vertices[0].y, q.vertices[2].y};
    };
    EXPECT_EQ(box(quads[0]), (std::vector<int>{x0, x1, y0, y1}));
    // The side strips are one pixel wide and stop one pixel short at top and bottom, which leaves
    // the corners open.
    EXPECT_EQ(box(quads[1]), (std::vector<int>{x0 - 1, x0, y0 + 1, y1 - 1}));
    EXPECT_EQ(box(quads[2]), (std::vector<int>{x1, x1 + 1, y0 + 1, y1 - 1}));
    EXPECT_FLOAT_EQ(quads[0].vertices[0].a, 0.6f);
    EXPECT_EQ(quads[0].vertices[0].v, 0);
}

TEST_F(TextDrawTest, ScalesStretchGlyphBoxes) {
    const GraphicsGL::Glyph a = gl().get_glyph(0, 'a');
    const auto quads = draw("a", DrawParams(Point<int16_t>(0, 0), 2.0f, 2.0f));
    ASSERT_EQ(quads.size(), 1u);
    // Comparing sizes instead of positions keeps the glyph's own offsets out of the check.
    EXPECT_EQ(quads[0].vertices[2].x - quads[0].vertices[0].x, 2 * a.width);
    EXPECT_EQ(quads[0].vertices[2].y - quads[0].vertices[0].y, 2 * a.rows);
}

}  // namespace
}  // namespace pq
