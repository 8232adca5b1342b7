/*
 * Checks the balloons of mini rooms: which entry a character id holds, which art a style picks,
 * where picture and title land and how a long title is cut. Entries and art sit behind
 * MiniRooms::get(), so the fixture resets both around each test. A test stores an entry, starts a
 * frame, draws the balloon and reads the recorded quads back. For the title, the same text is
 * drawn alone at the expected point and the two sets of glyphs are compared.
 */
#include "character/mini_rooms.h"

#include "data/nx/nx_files.h"

#include "../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Balloon art 0 (100 x 20, origin (3, 4)) and 3 (120 x 90); the other
// styles are missing from the archive.
class MiniRoomsTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        rooms().clear();
        rooms().reset_art();
    }

    void TearDown() override {
        rooms().clear();
        rooms().reset_art();
        WidgetTest::TearDown();
    }

    static MiniRooms& rooms() { return MiniRooms::get(); }

    // A test that skips this call runs without balloon art. The names given at the end let a
    // recorded quad tell which picture it shows.
    void open_art() {
        NxWriter ui;
        auto& skins = ui.root()["ChatBalloon.img"]["miniroom"]["PSSkin"];
        test::put_picture(skins["0"], 100, 20, 3, 4);
        test::put_picture(skins["3"], 120, 90);
        nx_ui = open(ui, "UI.nx");
        name(nx_ui.resolve("ChatBalloon.img/miniroom/PSSkin/0"), "art0");
        name(nx_ui.resolve("ChatBalloon.img/miniroom/PSSkin/3"), "art3");
    }

    std::vector<test::DrawnQuad> glyphs() const {
        std::vector<test::DrawnQuad> out;
        for (const auto& d : drawn()) {
            if (d.name == "glyph") out.push_back(d);
        }
        return out;
    }

    // The glyphs of a balloon title drawn alone at a point.
    std::vector<test::DrawnQuad> title_glyphs(const std::string& title, P position) {
        // Starting a frame here drops the quads recorded so far, so the glyphs returned are this
        // title's alone.
        new_frame();
        Text(Text::REGULAR_11, Text::CENTER, Text::BLACK, title).draw(DrawParams(position));
        return glyphs();
    }

    static void expect_same(const std::vector<test::DrawnQuad>& got, const std::vector<test::DrawnQuad>& expected,
                            const std::string& label) {
        // A size mismatch leaves this helper before the loop could index past the shorter list;
        // the calling test goes on.
        ASSERT_EQ(got.size(), expected.size()) << label;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].left_top(), expected[i].left_top()) << label << " glyph " << i;
            EXPECT_EQ(got[i].right, expected[i].right) << label << " glyph " << i;
        }
    }
};

TEST_F(MiniRoomsTest, EntriesBySetFindAndRemove) {
    EXPECT_EQ(rooms().find(5), nullptr);
    rooms().set(5, 4, 900, "Old", 1);
    // A second set for the same character replaces every field of the first.
    rooms().set(5, 2, 901, "New", 3);
    const MiniRoomEntry* entry = rooms().find(5);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, 2);
    EXPECT_EQ(entry->room_id, 901);
    EXPECT_EQ(entry->title, "New");
    EXPECT_EQ(entry->style, 3);

    rooms().set(6, 4, 1, "Other", 0);
    rooms().remove(5);
    rooms().remove(77);  // nothing there
    EXPECT_EQ(rooms().find(5), nullptr);
    EXPECT_NE(rooms().find(6), nullptr);
    rooms().clear();
    EXPECT_EQ(rooms().find(6), nullptr);
}

TEST_F(MiniRoomsTest, BalloonArtByStyle) {
    open_art();
    struct Case {
        uint8_t style;
        const char* art;
        P top_left;  // of the picture, for a character at (300, 400)
        P title;     // where the title is drawn
    };
    // Both pictures are centred on x = 300 and end at y = 322: 302 + 20 for art 0, 232 + 90 for
    // art 3. The left edges are 300 - 50 and 300 - 60, so the origin (3, 4) of art 0 does not
    // shift its quad.
    const Case cases[] = {
        {0, "art0", {250, 302}, {300, 311}},
        {3, "art3", {240, 232}, {300, 300}},
        {5, "art0", {250, 302}, {300, 311}},  // no art 5: art 0
        {9, "art0", {250, 302}, {300, 311}},
        {200, "art0", {250, 302}, {300, 311}},
    };
    for (const Case& c : cases) {
        const std::string label = "style " + std::to_string(c.style);
        rooms().set(5, 4, 1, "Shop", c.style);
        new_frame();
        rooms().draw_balloon(5, {300, 400});
        const auto pictures = drawn_pictures();
        // Copied out now, because title_glyphs below starts a new frame.
        const auto balloon_glyphs = glyphs();
        ASSERT_EQ(pictures.size(), 1u) << label;
        EXPECT_EQ(pictures[0].name, c.art) << label;
        EXPECT_EQ(pictures[0].left_top(), c.top_left) << label;
        expect_same(balloon_glyphs, title_glyphs("Shop", c.title), label);
    }
}

TEST_F(MiniRoomsTest, TitleIsCutWithin14BytesAtACharacterBoundary) {
    open_art();
    const std::string a_umlaut = "\xC3\x84";
    struct Case {
        std::string title;
        std::string shown;
    };
    // The third title has 1 + 7 * 2 = 15 bytes. A cut at 14 would split the last umlaut, so six
    // stay and 13 bytes are shown.
    const Case cases[] = {
        {"abcdefghijklmnopqrst", "abcdefghijklmn"},
        {"abcdefghijklmn", "abcdefghijklmn"},
        // A 2-byte character over bytes 14 and 15 is left out whole.
        {"a" + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut,
         "a" + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut + a_umlaut},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiniRooms::shown_title(c.title), c.shown);
        rooms().set(5, 4, 1, c.title, 0);
        new_frame();
        rooms().draw_balloon(5, {300, 400});
        expect_same(glyphs(), title_glyphs(c.shown, {300, 311}), c.title);
    }
}

TEST_F(MiniRoomsTest, TwoBalloonsKeepTheirOwnTitles) {
    open_art();
    rooms().set(1, 4, 1, "Alpha", 0);
    rooms().set(2, 4, 2, "Beta", 0);
    new_frame();
    rooms().draw_balloon(1, {100, 400});
    rooms().draw_balloon(2, {500, 400});
    rooms().draw_balloon(3, {700, 400});  // no room: nothing
    EXPECT_EQ(drawn_names(), (std::vector<std::string>{"art0", "art0"}));

    // title_glyphs starts a frame per call, so the two titles are joined here in drawing order and
    // the balloons are drawn again in a frame of their own.
    auto expected = title_glyphs("Alpha", {100, 311});
    const auto beta = title_glyphs("Beta", {500, 311});
    expected.insert(expected.end(), beta.begin(), beta.end());
    new_frame();
    rooms().draw_balloon(1, {100, 400});
    rooms().draw_balloon(2, {500, 400});
    expect_same(glyphs(), expected, "two balloons");
}

TEST_F(MiniRoomsTest, WithoutArtOnlyTheTitleIsDrawn) {
    // No archive is opened, so the fallback to art 0 finds nothing either. The title then sits at
    // y = 331, 20 below its place on art 0.
    rooms().set(5, 4, 1, "Shop", 2);
    new_frame();
    rooms().draw_balloon(5, {300, 400});
    EXPECT_TRUE(drawn_pictures().empty());
    expect_same(glyphs(), title_glyphs("Shop", {300, 331}), "no art");
}

}  // namespace
}  // namespace pq
