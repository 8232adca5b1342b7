// The status bar's classic skin, taken when the archive has no main bar:
// its height, the buttons placed from the right edge, the boxed menus, the
// frost crystal counter, the gauges cut out of one image and the number
// glyphs.
#include "status_bar_fixture.h"

#include "app/core/constants.h"
#include "character/stats/exp_table.h"
#include "data/nx/nx_files.h"
#include "render/text.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pq {
namespace {

using B = UIStatusBar::Buttons;

// The last letters are glyph names for signs: p for %, s for /, L for [ and R for ].
constexpr const char* CLASSIC_GLYPHS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "p", "s", "L", "R", "."};

// Chooses the classic skin by reporting no main bar and supplies its pictures. bar() creates the
// bar on first use, so a test sets the width before calling it; a later width takes effect with
// the next step.
class StatusBarClassic : public test::HudTest {
protected:
    bool with_main_bar() const override { return false; }
    void write_art(NxWriter::Node& root) override {
        NxWriter::Node& skin = root["StatusBar.img"];
        test::put_picture(skin["base"]["backgrnd"], 64, 71);
        // The width is a member so that a test can write the art again with a narrower gauge
        // image.
        test::put_picture(skin["gauge"]["bar"], bar_width_, 31);
        for (const char* glyph : CLASSIC_GLYPHS)
            test::put_picture(skin["number"][glyph], 6, 8);
        for (const char* button : {"StatKey", "InvenKey", "EquipKey", "SkillKey", "KeySet", "QuickSlot", "QuickSlotD",
                                   "BtMenu", "BtShort", "BtTrade", "BtParty", "BtTeam"})
            test::put_button_states(skin[button], 24, 24);
    }
    void name_art() override {
        for (const char* glyph : CLASSIC_GLYPHS)
            name(nx_ui["StatusBar.img"]["number"][glyph], std::string("glyph ") + glyph);
    }
    // The recording renderer's screen is 720 pixels high.
    void use_width(int16_t width) {
        ASSERT_TRUE(Constants::get().set_uiscale(1.0f));
        Constants::get().set_viewwidth(width);
        Constants::get().set_viewheight(720);
    }
    UIStatusBar& bar() {
        if (bar_ == nullptr)
            bar_ = ui->state().put<UIStatusBar>(stats);
        return *bar_;
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            bar().update();
    }
    void frame() {
        new_frame();
        bar().draw(1.0f);
    }
    // Button and menu positions are relative to this point, 512 across and at the bottom of the
    // screen, so they need it added before they can be compared with drawn quads or the cursor.
    Point<int16_t> origin() const { return {512, ui_screen_size().y()}; }
    // Boxes of a size in a colour.
    size_t boxes(int16_t width, int16_t height, Text::Color colour) const {
        // Red, green and blue are compared but not opacity, so a translucent box counts as well.
        const Text::Rgb& rgb = Text::rgb(colour);
        size_t count = 0;
        for (const test::DrawnQuad& quad : drawn())
            if (quad.name == "box" && quad.width() == width && quad.height() == height && quad.color.r() == rgb.r &&
                quad.color.g() == rgb.g && quad.color.b() == rgb.b)
                ++count;
        return count;
    }

    uint16_t bar_width_ = 340;
    UIStatusBar* bar_ = nullptr;
};

TEST_F(StatusBarClassic, IsSeventyOnePixelsHigh) {
    use_width(1024);
    ASSERT_TRUE(bar().is_classic());
    EXPECT_EQ(bar().bar_height(), 71);
    EXPECT_EQ(bar().get_top(), 720 - 71);
    // The top row of pixels, y = 649, belongs to the bar; 648 does not.
    EXPECT_TRUE(bar().is_in_range({10, 720 - 71}));
    EXPECT_FALSE(bar().is_in_range({10, 720 - 72}));
}

TEST_F(StatusBarClassic, ButtonsAndMenusArePlacedFromTheRightEdge) {
    use_width(1366);
    // The left position is the width minus 1154: 1366 gives 212 and 1500 gives 346. Menu rows
    // start 6 pixels inside the box and are 20 apart, hence -163 and -143.
    EXPECT_EQ(bar().get_button(B::BT_MENU)->get_position(), Point<int16_t>(212, -36));
    EXPECT_EQ(bar().get_classic_menu_position(), Point<int16_t>(212, -169));
    EXPECT_EQ(bar().get_button(B::MENU_STATS)->get_position(), Point<int16_t>(218, -163));
    EXPECT_EQ(bar().get_button(B::MENU_SKILLS)->get_position(), Point<int16_t>(218, -143));
    EXPECT_EQ(bar().get_button(B::BT_SLOTS_CLOSE)->get_position(), Point<int16_t>(1366 - 548, -66));

    // A new width places them again.
    use_width(1500);
    // Buttons are not moved by the width change itself but by the next update.
    steps(1);
    EXPECT_EQ(bar().get_button(B::BT_MENU)->get_position(), Point<int16_t>(1500 - 1154, -36));
    EXPECT_EQ(bar().get_classic_menu_position(), Point<int16_t>(1500 - 1154, -169));
}

TEST_F(StatusBarClassic, TheSkillsRowLightsUpOnlyWhenTheMenuIsFullyOpen) {
    use_width(1366);
    bar().toggle_menu();
    const Point<int16_t> skills_row = origin() + bar().get_button(B::MENU_SKILLS)->get_position() + Point<int16_t>(5, 5);
    // Seven steps leave the menu one short of fully open, and until then a row under the cursor
    // must not light up.
    steps(7);
    bar().send_cursor(false, skills_row);
    frame();
    EXPECT_EQ(boxes(118, 20, Text::ORANGE), 0u);

    steps(1);
    // The cursor is sent again at the same point so that the row is judged with the menu fully
    // open.
    bar().send_cursor(false, skills_row);
    frame();
    EXPECT_EQ(boxes(118, 20, Text::ORANGE), 1u);
    // The box frames four rows of 20 with 14 pixels to spare, 94 high, and is likewise 14 wider
    // than the 118 pixel row.
    EXPECT_EQ(boxes(132, 4 * 20 + 14, Text::NAVY_BLUE), 1u);
}

TEST_F(StatusBarClassic, TheCrystalCounterIsLightBlueBelowTheMaximumAndWhiteAtIt) {
    struct Case {
        int32_t crystals;
        Text::Color colour;
    };
    use_width(1024);
    for (const Case c : {Case{3, Text::LIGHT_BLUE}, Case{5, Text::WHITE}, Case{0, Text::NUM_COLORS}}) {
        SCOPED_TRACE(c.crystals);
        // No step runs between setting the count and the frame, so the counter has to be read
        // while drawing.
        host().crystals = c.crystals;
        host().crystal_max = 5;
        frame();
        // Name, level and menu labels are other glyphs: find the counter's
        // by its place, 1 px above the gauges' corner and 8 right of it.
        const Point<int16_t> corner = origin() + Point<int16_t>(-356 + 8, -34 - 1);
        size_t counted = 0;
        for (const test::DrawnQuad& quad : drawn()) {
            // The corner is (164, 685), so glyphs from 164 to 244 across and 671 to 699 down are
            // taken as the counter's.
            if (quad.name != "glyph" || quad.top < corner.y() - 14 || quad.top > corner.y() + 14 ||
                quad.left < corner.x() || quad.left > corner.x() + 80)
                continue;
            ++counted;
            const Text::Rgb& rgb = Text::rgb(c.colour);
            EXPECT_EQ(quad.color.r(), rgb.r);
            EXPECT_EQ(quad.color.b(), rgb.b);
        }
        // With no crystals the counter disappears altogether; it does not show 0.
        if (c.crystals == 0) {
            EXPECT_EQ(counted, 0u);
        } else {
            EXPECT_GT(counted, 0u);
        }
    }
}

TEST_F(StatusBarClassic, NumbersUseTheSkinsLetterGlyphs) {
    std::string text = "12[34/56]78%";
    // The text is changed in place, one character for one, so its length stays the same.
    UIStatusBar::map_classic_glyphs(text);
    EXPECT_EQ(text, "12L34s56R78p");

    use_width(1024);
    set_stats(stats, 50, 100);
    steps(1);
    frame();
    const auto names = drawn_names();
    for (const char* glyph : {"glyph L", "glyph s", "glyph R", "glyph p"})
        EXPECT_NE(std::find(names.begin(), names.end(), glyph), names.end()) << glyph;
}

// The EXP gauge's picture would reach past the bitmap's right edge.
TEST_F(StatusBarClassic, ANarrowGaugeImageGivesNoExpGaugeButNumbersStill) {
    NxWriter writer;
    // The width must change before the art is written, and nx_ui must be replaced before the bar
    // below is made. The glyphs are then named again, because the earlier labels belong to the
    // first archive's nodes.
    bar_width_ = 300;
    write_art(writer.root());
    nx_ui = open(writer, "UI-narrow.nx");
    name_art();
    use_width(1024);
    set_stats(stats, 50, 100);
    // Half of level 10's experience would give a visible gauge, so its absence can only come from
    // the image.
    stats.set_exp(exp_to_next_level(10) / 2);
    UIStatusBar narrow(stats);
    for (int i = 0; i < 40; ++i)
        narrow.update();
    new_frame();
    narrow.draw(1.0f);
    const Point<int16_t> gauges = origin() + Point<int16_t>(-356, -34);
    // Counts the 16 pixel high quads that start dx right of the gauges' corner and 15 below it.
    const auto at = [&](int16_t dx) {
        const auto quads = drawn();
        return std::count_if(quads.begin(), quads.end(), [&](const test::DrawnQuad& q) {
            return q.left == gauges.x() + dx && q.top == gauges.y() + 15 && q.height() == 16;
        });
    };
    // HP starts at 2 and is still cut from the 300 pixel image, which shows that the image loaded;
    // EXP would start at 223 and is left out.
    EXPECT_GT(at(2), 0);    // HP
    EXPECT_EQ(at(223), 0);  // no EXP
    const auto names = drawn_names();
    EXPECT_NE(std::find(names.begin(), names.end(), "glyph p"), names.end());
}

}  // namespace
}  // namespace pq
