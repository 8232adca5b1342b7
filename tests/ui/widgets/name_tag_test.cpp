/*
 * Checks outlined text and the name plate built from it. An outlined text is drawn as four copies
 * in the outline colour, each one pixel off, with the text itself last and on top. The plate puts
 * three pictures behind such a text, stretches the middle one to the width of the name, and
 * switches pictures and text colour when selected. Positions are compared with a plain Text drawn
 * at the same point, so no font measurements are written into the tests.
 */
#include "ui/widgets/name_tag.h"
#include "ui/widgets/outlined_text.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;
using Names = std::vector<std::string>;

class NameTagTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        for (const char* set : {"0", "1"}) {
            test::put_picture(w.root()["tag"][set]["0"], 6, 14);
            test::put_picture(w.root()["tag"][set]["1"], 1, 14);
            test::put_picture(w.root()["tag"][set]["2"], 6, 14);
        }
        root = open(w, "Tag.nx");
        for (const char* set : {"0", "1"}) {
            for (const char* part : {"0", "1", "2"}) {
                name(root["tag"][set][part], std::string(set) + "/" + part);
            }
        }
    }

    // The glyph quads of one text drawn alone at a point.
    std::vector<test::DrawnQuad> glyphs_of(const Text& text, P at) {
        // Starts a new frame, which drops what was recorded before. Callers have to copy earlier
        // quads first, as the tests do with their variable all.
        new_frame();
        text.draw(DrawParams(at));
        return drawn();
    }

    NxNode root;
};

TEST_F(NameTagTest, OutlineCopiesThenTheText) {
    OutlinedText label(Text::BOLD_12, Text::LEFT, Text::WHITE, Text::DARK_BROWN);
    label.change_text("Ab");
    label.draw({50, 20});
    auto all = drawn();
    const Text reference(Text::BOLD_12, Text::LEFT, Text::WHITE, "Ab");
    const size_t n = glyphs_of(reference, {50, 20}).size();
    // With no glyphs the loops below would pass without comparing anything.
    ASSERT_GT(n, 0u);
    ASSERT_EQ(all.size(), 5 * n);
    const P offsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
    const auto base = glyphs_of(reference, {50, 20});
    for (size_t copy = 0; copy < 5; ++copy) {
        for (size_t i = 0; i < n; ++i) {
            const auto& d = all[copy * n + i];
            EXPECT_EQ(d.left_top(), base[i].left_top() + offsets[copy]) << copy;
            const float r = copy < 4 ? Text::rgb(Text::DARK_BROWN).r : 1.0f;
            EXPECT_FLOAT_EQ(d.color.r(), r) << copy;
        }
    }
    // The outline's extra pixel on either side is not part of the width.
    EXPECT_EQ(label.width(), reference.width());
}

TEST_F(NameTagTest, ChangeColorRecoloursOnlyTheText) {
    OutlinedText label(Text::BOLD_12, Text::LEFT, Text::PALE_KHAKI, Text::DARK_BROWN);
    label.change_text("A");
    label.change_color(Text::WHITE);
    label.draw({50, 20});
    auto all = drawn();
    ASSERT_EQ(all.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(all[i].color.r(), Text::rgb(Text::DARK_BROWN).r);
    }
    EXPECT_FLOAT_EQ(all[4].color.r(), 1.0f);
    // No new frame is started, so the count staying at 5 shows that an empty text adds nothing.
    OutlinedText empty;
    empty.draw({50, 20});
    EXPECT_EQ(drawn().size(), 5u);
}

TEST_F(NameTagTest, PlateGeometry) {
    NameTag tag(root["tag"], Text::BOLD_12, "Robin");
    const int16_t w = tag.label().width();
    ASSERT_GT(w, 0);
    tag.draw({100, 200});
    auto pictures = drawn_pictures();
    ASSERT_EQ(pictures.size(), 3u);
    // Half the width is an integer division. For a name 31 wide, x is 101 - 15 = 86, the left
    // piece starts at 80 and the right one at 86 + 31 = 117.
    const auto x = static_cast<int16_t>(101 - w / 2);
    EXPECT_EQ(pictures[0].name, "0/0");
    EXPECT_EQ(pictures[0].left_top(), P(static_cast<int16_t>(x - 6), 202));
    EXPECT_EQ(pictures[1].name, "0/1");
    EXPECT_EQ(pictures[1].left_top(), P(x, 202));
    EXPECT_EQ(pictures[1].width(), w);
    EXPECT_EQ(pictures[2].name, "0/2");
    EXPECT_EQ(pictures[2].left_top(), P(static_cast<int16_t>(x + w), 202));

    // The name over the middle piece, centred on x + 1, in light grey.
    const Text reference(Text::BOLD_12, Text::CENTER, Text::PALE_KHAKI, "Robin");
    auto all = drawn();
    auto inner = glyphs_of(reference, {101, 202});
    const size_t n = inner.size();
    ASSERT_EQ(all.size(), 3 + 5 * n);
    for (size_t i = 0; i < n; ++i) {
        // The quads are 3 pictures, then 4 * n outline glyphs, then the n glyphs of the text, so
        // the text starts at 3 + 4 * n.
        EXPECT_EQ(all[3 + 4 * n + i].left_top(), inner[i].left_top());
        EXPECT_FLOAT_EQ(all[3 + 4 * n + i].color.r(), Text::rgb(Text::PALE_KHAKI).r);
    }
}

TEST_F(NameTagTest, SelectionSwitchesArtAndColour) {
    NameTag tag(root["tag"], Text::BOLD_12, "Robin");
    tag.set_selected(true);
    EXPECT_TRUE(tag.is_selected());
    tag.draw({100, 200});
    EXPECT_EQ(drawn_names(), (Names{"1/0", "1/1", "1/2"}));
    // The last quad is a glyph of the text, not of its outline, so it carries the colour that
    // selection changes.
    EXPECT_FLOAT_EQ(drawn().back().color.r(), 1.0f);
    tag.set_selected(false);
    new_frame();
    tag.draw({100, 200});
    EXPECT_EQ(drawn_names(), (Names{"0/0", "0/1", "0/2"}));
    EXPECT_FLOAT_EQ(drawn().back().color.r(), Text::rgb(Text::PALE_KHAKI).r);
}

TEST_F(NameTagTest, EmptyNameDrawsTheMiddleAtNaturalSize) {
    // The name is 0 wide, so x is 101 and the left piece starts at 101 - 6 = 95. The middle piece
    // keeps its own width of 1 instead of vanishing, and the right piece, at 101 + 0, starts on
    // the same pixel.
    NameTag tag(root["tag"], Text::BOLD_12, "");
    tag.draw({100, 200});
    auto pictures = drawn_pictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].left_top(), P(95, 202));
    EXPECT_EQ(pictures[1].width(), 1);
    EXPECT_EQ(pictures[2].left_top(), P(101, 202));
}

}  // namespace
}  // namespace pq
