/*
 * Checks how a character's name tag is laid out and coloured, and which colour a level gap gives.
 * The tag tests share a fixture that writes a small UI.nx, draws a tag at a fixed point and sorts
 * the recorded quads into plate boxes, style pieces and glyphs. Expected edges are computed from
 * the label width, measured with a Text built like the tag's label, so no font metrics are written
 * down here. A style must be in the open archive before set_styled, because the tag is asked right
 * afterwards whether it is styled.
 */
#include "character/char_name_tag.h"

#include "character/level_gap_color.h"
#include "data/nx/nx_files.h"

#include "../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

const Color GREY(182.0f / 255.0f, 182.0f / 255.0f, 190.0f / 255.0f, 1.0f);
const Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color ORANGE(1.0f, 170.0f / 255.0f, 70.0f / 255.0f, 1.0f);
const Color RED(1.0f, 120.0f / 255.0f, 120.0f / 255.0f, 1.0f);

// Both ends of each band are listed: grey up to -5, white from -4 to 2, orange from 3 to 5, red
// from 6. The int16_t extremes show that the outer bands have no far limit.
TEST(LevelGapColor, Boundaries) {
    struct Case {
        int16_t gap;
        Color color;
    };
    const Case cases[] = {
        {-32768, GREY}, {-5, GREY}, {-4, WHITE}, {0, WHITE}, {2, WHITE},
        {3, ORANGE},    {5, ORANGE}, {6, RED},   {32767, RED},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(level_gap_color(c.gap, 1.0f), c.color) << c.gap;
    }
    EXPECT_EQ(level_gap_color(6, 0.25f).a(), 0.25f);
}

// The plates and labels of tags drawn at (200, 300) on the recording backend.
class CharNameTagTest : public test::WidgetTest {
protected:
    static constexpr P AT{200, 300};

    // The width of the tag's label for a text, as the tag lays it out.
    static int16_t text_width(const std::string& text) {
        return Text(Text::REGULAR_13, Text::CENTER, Text::WHITE, text, 0, true).width();
    }

    // The flat quads and the glyph colours of one draw.
    struct Drawn {
        std::vector<test::DrawnQuad> boxes;
        std::vector<test::DrawnQuad> pictures;
        std::vector<test::DrawnQuad> glyphs;
    };
    // Starts a new frame so that an earlier draw in the same test is not counted. Each list keeps
    // the drawing order, which lets the tests index boxes[0] or pictures[2]. A quad with neither
    // name below counts as a picture.
    Drawn draw(const CharNameTag& tag, uint16_t level, uint16_t player_level = 0) {
        new_frame();
        tag.draw(AT, level, player_level);
        Drawn out;
        for (const test::DrawnQuad& q : drawn()) {
            if (q.name == "box") out.boxes.push_back(q);
            else if (q.name == "glyph") out.glyphs.push_back(q);
            else out.pictures.push_back(q);
        }
        return out;
    }

    // NameTag.img with the style node at name: pieces w (6 x 16), c (2 x 16)
    // and e (5 x 16), and clr when given.
    void open_styles(const std::string& name, const std::function<void(NxWriter::Node&)>& clr = nullptr) {
        NxWriter ui;
        auto& tags = ui.root()["NameTag.img"];
        tags["11"];  // present but without children: skipped
        auto& style = tags[name];
        test::put_picture(style["w"], 6, 16);
        test::put_picture(style["c"], 2, 16);
        test::put_picture(style["e"], 5, 16);
        if (clr) clr(style["clr"]);
        // A second style with a w but no c or e. Its piece has its own width and name, so a tag
        // that took this node instead would fail the name and count checks.
        auto& later = tags["10"];
        test::put_picture(later["w"], 7, 16);
        nx_ui = open(ui, "UI.nx");
        const std::string base = "NameTag.img/" + name + "/";
        // Names are given after the archive is open, since they belong to its resolved nodes. The
        // this-> is needed because the parameter name hides the fixture's method.
        this->name(nx_ui.resolve(base + "w"), "w");
        this->name(nx_ui.resolve(base + "c"), "c");
        this->name(nx_ui.resolve(base + "e"), "e");
        this->name(nx_ui.resolve("NameTag.img/10/w"), "later w");
    }
};

TEST_F(CharNameTagTest, LabelTextByLevel) {
    CharNameTag tag("Bramble");
    EXPECT_EQ(tag.get_name(), "Bramble");
    struct Case {
        uint16_t level;
        std::string text;
    };
    // One tag goes through these levels in turn, so a label left over from the previous level
    // shows up as a wrong box width. Level 0 after 57 must drop the prefix again.
    for (const Case& c : {Case{0, "Bramble"}, Case{57, "Lv 57 Bramble"}, Case{0, "Bramble"}, Case{200, "Lv 200 Bramble"}}) {
        SCOPED_TRACE(c.level);
        const Drawn d = draw(tag, c.level);
        ASSERT_EQ(d.boxes.size(), 3u);
        EXPECT_EQ(d.boxes[0].width(), text_width(c.text) + 3);
    }
}

TEST_F(CharNameTagTest, PlainPlateHasCutCorners) {
    CharNameTag tag("Bramble");
    const int16_t w = text_width("Lv 57 Bramble");
    // Half the label width, rounded down, lies left of x = 200. For a width of 81, h is 40: the
    // main box covers 159 to 243 and the 1 px strips stand at 158 and 243. They start one pixel
    // lower and are 2 px shorter, which leaves the four corners empty.
    const int16_t h = static_cast<int16_t>(w / 2);
    const Drawn d = draw(tag, 57);
    ASSERT_EQ(d.boxes.size(), 3u);
    const Color plate(24.0f / 255.0f, 20.0f / 255.0f, 36.0f / 255.0f, 0.9f);
    const struct {
        int16_t left, top, width, height;
    } expected[] = {
        {static_cast<int16_t>(200 - h - 1), 302, static_cast<int16_t>(w + 3), 15},
        {static_cast<int16_t>(200 - h - 2), 303, 1, 13},
        {static_cast<int16_t>(200 - h + w + 2), 303, 1, 13},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.boxes[i].left_top(), P(expected[i].left, expected[i].top)) << i;
        EXPECT_EQ(d.boxes[i].width(), expected[i].width) << i;
        EXPECT_EQ(d.boxes[i].height(), expected[i].height) << i;
        EXPECT_EQ(d.boxes[i].color, plate) << i;
    }
    EXPECT_FALSE(d.glyphs.empty());
}

TEST_F(CharNameTagTest, PlainTextColourFollowsTheLevelGap) {
    CharNameTag tag("Bramble");
    struct Case {
        uint16_t level;
        uint16_t player;
        Color color;
    };
    // The gap is level minus player: 10 - 15 = -5 is grey, 21 - 15 = 6 is red. A zero on either
    // side means no gap, so 0 against 15 stays white although -15 would be grey.
    const Case cases[] = {
        {10, 15, GREY}, {11, 15, WHITE}, {17, 15, WHITE}, {18, 15, ORANGE}, {20, 15, ORANGE},
        {21, 15, RED},  {90, 0, WHITE},  {0, 15, WHITE},  {1, 200, GREY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " vs " + std::to_string(c.player));
        const Drawn d = draw(tag, c.level, c.player);
        ASSERT_FALSE(d.glyphs.empty());
        EXPECT_EQ(d.glyphs[0].color, c.color);
    }
    // Until the Stage holds the player there is no gap.
    new_frame();
    tag.draw(AT, 90);
    EXPECT_EQ(drawn().back().color, WHITE);
}

TEST_F(CharNameTagTest, StyledTagUsesThePiecesAndTheStyleColour) {
    // Alpha byte 0, red 255: opaque red.
    open_styles("1", [](NxWriter::Node& clr) { clr = int64_t{0x00FF0000}; });
    CharNameTag tag("Bramble");
    tag.set_styled(true);
    EXPECT_TRUE(tag.is_styled());
    const int16_t w = text_width("Lv 57 Bramble");
    const int16_t h = static_cast<int16_t>(w / 2);
    const Drawn d = draw(tag, 57, 1);
    EXPECT_TRUE(d.boxes.empty());
    ASSERT_EQ(d.pictures.size(), 3u);
    EXPECT_EQ(d.pictures[0].name, "w");
    // The middle starts at the same x as w and is stretched from 2 px to the label width. For a
    // width of 81 it covers 160 to 241, and e begins at 240, one pixel inside it.
    EXPECT_EQ(d.pictures[0].left_top(), P(static_cast<int16_t>(200 - h), 301));
    EXPECT_EQ(d.pictures[1].name, "c");
    EXPECT_EQ(d.pictures[1].left_top(), P(static_cast<int16_t>(200 - h), 301));
    EXPECT_EQ(d.pictures[1].width(), w);
    EXPECT_EQ(d.pictures[1].height(), 16);
    EXPECT_EQ(d.pictures[2].name, "e");
    EXPECT_EQ(d.pictures[2].left_top(), P(static_cast<int16_t>(200 + h), 301));
    ASSERT_FALSE(d.glyphs.empty());
    EXPECT_EQ(d.glyphs[0].color, Color(1.0f, 0.0f, 0.0f, 1.0f));  // no gap colour
}

TEST_F(CharNameTagTest, StyleColourReadsAllFourBytes) {
    // From the top byte down this is alpha 0x80, red 0x10, green 0x20, blue 0x30. An alpha other
    // than 0 is kept as it is.
    open_styles("0", [](NxWriter::Node& clr) { clr = int64_t{0x80102030}; });
    CharNameTag tag("Bramble");
    tag.set_styled(true);
    const Drawn d = draw(tag, 3);
    ASSERT_FALSE(d.glyphs.empty());
    EXPECT_EQ(d.glyphs[0].color, Color(uint8_t{0x10}, uint8_t{0x20}, uint8_t{0x30}, uint8_t{0x80}));
}

TEST_F(CharNameTagTest, UnreadableStyleColourKeepsWhite) {
    // A string is no colour, but the style itself still counts and its three pieces are drawn.
    open_styles("2", [](NxWriter::Node& clr) { clr = "red"; });
    CharNameTag tag("Bramble");
    tag.set_styled(true);
    const Drawn d = draw(tag, 3);
    ASSERT_EQ(d.pictures.size(), 3u);
    ASSERT_FALSE(d.glyphs.empty());
    EXPECT_EQ(d.glyphs[0].color, WHITE);
}

TEST_F(CharNameTagTest, EmptyStyledNameStretchesTheMiddleToOnePixel) {
    open_styles("3");
    CharNameTag tag("");
    tag.set_styled(true);
    // The label is 0 px wide, so its half is 0 too and the outer pieces both land on x = 200.
    const Drawn d = draw(tag, 0);
    ASSERT_EQ(d.pictures.size(), 3u);
    EXPECT_EQ(d.pictures[1].width(), 1);
    EXPECT_EQ(d.pictures[0].left_top(), P(200, 301));
    EXPECT_EQ(d.pictures[2].left_top(), P(200, 301));
    EXPECT_TRUE(d.glyphs.empty());
}

TEST_F(CharNameTagTest, RestylingPicksTheSameStyleAndRebuildsTheLevelText) {
    open_styles("4");
    CharNameTag tag("Bramble");
    tag.set_styled(true);
    // The glyph count with the level prefix is the reference. The level is 57 in both draws, so a
    // label rebuilt only on a level change would keep the bare name after the second set_styled.
    const size_t glyphs_before = draw(tag, 57).glyphs.size();
    tag.set_styled(true);
    const Drawn d = draw(tag, 57);
    ASSERT_EQ(d.pictures.size(), 3u);
    EXPECT_EQ(d.pictures[0].name, "w");
    EXPECT_EQ(d.pictures[1].width(), text_width("Lv 57 Bramble"));
    EXPECT_EQ(d.glyphs.size(), glyphs_before);
}

TEST_F(CharNameTagTest, WithoutStylesTheTagStaysPlain) {
    CharNameTag tag("Bramble");
    tag.set_styled(true);  // no NameTag.img at all
    EXPECT_FALSE(tag.is_styled());
    EXPECT_EQ(draw(tag, 5).boxes.size(), 3u);

    open_styles("5");
    CharNameTag asked_false("Bramble");
    asked_false.set_styled(false);
    EXPECT_FALSE(asked_false.is_styled());
}

}  // namespace
}  // namespace pq
