// The city siege on the stage: the monument plate (town, owner, HP bar,
// shield countdown, whether hits count) and the owner-change banner, on a
// renderer that records quads.
#include "features/city/quill_city_state.h"

#include "app/map_names.h"
#include "character/emblem_images.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "render/graphics_gl.h"

#include "../../support/map_ground_archive.h"
#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// The same id keys the town's name in the String archive and fills monument_town and the banner's
// CityOwnerChange, so the texts can find "Square".
constexpr int32_t SIEGE_TEST_TOWN = 100000000;
// x 400 is the axis on which the plate, its bar and its texts are centred. y 500 is what the crest
// offset is added to.
const P SIEGE_TEST_ANCHOR{400, 500};
constexpr int16_t SIEGE_TEST_TOP = 400;  // the top of the monument's art

// A quad's place and atlas cell, to find a picture or a laid-out text among
// the quads of a frame.
bool same_cell(const Quad& a, const Quad& b) {
    // Only the first corner and its atlas coordinates are compared, not the size or the colour.
    // Callers that care about those check them separately.
    return a.vertices[0].x == b.vertices[0].x && a.vertices[0].y == b.vertices[0].y &&
           a.vertices[0].u == b.vertices[0].u && a.vertices[0].v == b.vertices[0].v;
}

// Fixture for the siege tests. SetUp puts generated archives behind the global nodes,
// show_monument or announce_owner_change fills the QuillCityState singleton, and drawn returns the
// quads of one frame. The helpers pick pictures out of these quads by atlas cell, by size or as a
// run of glyphs. The singletons outlive a test, so state is reset before and after each one.
class CitySiegeDisplay : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));
        // Each piece of its own size; the emblem pictures centred.
        NxWriter ui;
        // The sizes carry the expected layout. The top piece (12) and the bottom piece (18) leave
        // 69 of the 99 px plate to the middle, which is only 2 px high here and has to be
        // stretched. The track is 192 wide, so centred on x 400 it starts at 304.
        auto& art = ui.root()["UIWindow2.img"]["QuillCity"];
        art["plate"]["top"] = NxPixels::solid(216, 12, 1, 1, 1);
        art["plate"]["mid"] = NxPixels::solid(216, 2, 2, 2, 2);
        art["plate"]["bottom"] = NxPixels::solid(216, 18, 3, 3, 3);
        art["bar"]["track"] = NxPixels::solid(192, 8, 4, 4, 4);
        art["bar"]["frame"] = NxPixels::solid(192, 9, 5, 5, 5);
        // Only 3 px wide, while the tests expect up to 190, so the fill has to be stretched. That
        // is why it is found by its atlas cell and not by its size.
        art["bar"]["fill"] = NxPixels::solid(3, 6, 6, 6, 6);
        art["bar"]["shield"] = NxPixels::solid(4, 6, 7, 7, 7);
        art["announce"]["left"] = NxPixels::solid(58, 50, 8, 8, 8);
        art["announce"]["mid"] = NxPixels::solid(2, 51, 9, 9, 9);
        art["announce"]["right"] = NxPixels::solid(14, 52, 10, 10, 10);
        auto& emblem = ui.root()["UIWindow2.img"]["QuillEmblem"];
        // The node names are the pixel sizes: 14 for the emblem beside the owner's name, 36 for
        // the crest and the banner. The first digit is enough to tell them apart.
        for (const char* size : {"14", "36"}) {
            const uint16_t side = size[0] == '1' ? 14 : 36;
            const auto half = static_cast<int32_t>(side / 2);
            for (const char* colour : {"0", "3", "5"}) {
                emblem["disc"][size][colour] = NxPixels::solid(side, side, 11, 11, 11);
                emblem["disc"][size][colour]["origin"] = NxVector{half, half};
            }
            // The symbol is 4 px smaller than its disc, 10 or 32 px, and its origin is 2 px less,
            // so both share a centre. The different size lets sized() tell disc from symbol.
            emblem["symbol"]["2"][size] =
                NxPixels::solid(static_cast<uint16_t>(side - 4), static_cast<uint16_t>(side - 4), 12, 12, 12);
            emblem["symbol"]["2"][size]["origin"] = NxVector{half - 2, half - 2};
        }
        nx_ui = archives.open(ui, "UI.nx");
        write_town_name("Square");
        // Comes after the new archives are in place, so that what a test loads next is read from
        // them and not kept from an earlier test.
        reset_siege_state();
    }
    void TearDown() override {
        // The state goes before the nodes are cleared. The nodes are globals, while the archives
        // behind them belong to the fixture and are destroyed after TearDown.
        reset_siege_state();
        nx_ui = NxNode();
        nx_string = NxNode();
        nx_mob = NxNode();
    }
    static void reset_siege_state() {
        // Both singletons are reset together: one holds the siege state with its art and texts,
        // the other the emblem pictures.
        QuillCityState::get().reset();
        EmblemImages::get().reset();
    }
    void write_town_name(const std::string& name) {
        NxWriter strings;
        strings.root()["Map.img"][map_category(SIEGE_TEST_TOWN)][std::to_string(SIEGE_TEST_TOWN)]["mapName"] = name;
        // The counter gives each String archive of a test its own file name, so a second call
        // writes String2.nx and leaves String1.nx, opened in SetUp, alone.
        nx_string = archives.open(strings, "String" + std::to_string(++archive_count) + ".nx");
    }
    static QuillCityState& city() { return QuillCityState::get(); }

    // A monument block as a mode 1 leaves it, its texts built.
    static void show_monument(int32_t hp, int32_t max_hp, int32_t shield = 0, int32_t owner = 13) {
        // Writes the fields directly and builds the texts last, because they are made from those
        // fields. A test that changes a field afterwards has to call rebuild_monument_texts again.
        // Owner 0 stands for no owner and leaves the name and the tag empty.
        QuillCityState& c = city();
        c.monument_shown = true;
        c.monument_town = SIEGE_TEST_TOWN;
        c.owner_id = owner;
        c.owner_name = owner != 0 ? "Heathguard" : "";
        c.owner_tag = owner != 0 ? "HG" : "";
        c.monument_hp = hp;
        c.monument_max_hp = max_hp;
        c.shield_seconds = shield;
        c.hits_count = true;
        c.owner_symbol = 2;
        c.owner_colour = 5;
        // The shield's seconds are counted in update steps from here, so the first second takes a
        // full 125 updates.
        c.steps_since_update = 0;
        c.load_art();
        c.rebuild_monument_texts();
    }
    template <typename Draw>
    std::vector<Quad> drawn(Draw&& draw) {
        // A new frame drops the quads recorded before, so the result holds what draw added and
        // nothing else. It is returned as a copy and stays valid when a helper draws another
        // frame.
        gl().begin_frame();
        draw();
        return gl().quads();
    }
    // The plate of one frame in which the monument was drawn.
    std::vector<Quad> plate() {
        // Sets the pending plate by hand instead of through mark_monument_drawn, which would also
        // draw the crest emblem. The flag has to be set for each frame because drawing the plate
        // clears it.
        return drawn([] {
            city().plate_pending = true;
            city().plate_anchor = SIEGE_TEST_ANCHOR;
            city().plate_top = SIEGE_TEST_TOP;
            city().draw_monument_plate();
        });
    }
    // The quads of a picture drawn with art's atlas cell.
    std::vector<Quad> pieces_of(const std::vector<Quad>& quads, const Texture& art) {
        // Draws the art once by itself to learn its atlas coordinates, then keeps the quads that
        // start at the same ones. Place and size are ignored, so stretched pieces are found too.
        // Art that draws nothing gives an empty result.
        const std::vector<Quad> alone = drawn([&] { art.draw(DrawParams(P(10, 10))); });
        std::vector<Quad> out;
        if (alone.empty())
            return out;
        for (const Quad& q : quads)
            if (q.vertices[0].u == alone[0].vertices[0].u && q.vertices[0].v == alone[0].vertices[0].v)
                out.push_back(q);
        return out;
    }
    // Whether the text, drawn alone at the position in the colour, appears
    // whole among the quads.
    bool shows_text(const std::vector<Quad>& quads, const Text& text, P at,
                    Color colour = Color(1.0f, 1.0f, 1.0f, 1.0f)) {
        // Laying the text out alone gives the exact quads to expect, so no glyph positions are
        // written into the tests. A text without quads counts as not shown.
        const std::vector<Quad> alone = drawn([&] { text.draw(DrawParams(at, colour)); });
        if (alone.empty() || alone.size() > quads.size())
            return false;
        // Looks for the glyphs as one unbroken run in drawing order. With 3 glyphs among 10 quads
        // the run can start at 0 to 7. Red and alpha are compared as well, which tells a tinted or
        // faded text from a white one.
        for (size_t first = 0; first + alone.size() <= quads.size(); ++first) {
            bool all = true;
            for (size_t k = 0; k < alone.size() && all; ++k)
                all = same_cell(quads[first + k], alone[k]) &&
                      quads[first + k].vertices[0].r == alone[k].vertices[0].r &&
                      quads[first + k].vertices[0].a == alone[k].vertices[0].a;
            if (all)
                return true;
        }
        return false;
    }
    // Vertices 0 and 2 are opposite corners, so their difference is the size as drawn, after any
    // stretching.
    static int width_of(const Quad& q) { return q.vertices[2].x - q.vertices[0].x; }
    static int height_of(const Quad& q) { return q.vertices[2].y - q.vertices[0].y; }
    // For the emblem's disc and symbol, which the tests recognise by their size: 14, 36 or 32 px
    // square.
    static std::vector<Quad> sized(const std::vector<Quad>& quads, int w, int h) {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (width_of(q) == w && height_of(q) == h)
                out.push_back(q);
        return out;
    }

    test::GeneratedArchives archives;
    int archive_count = 0;
};

// The fill is 190 * hp / max_hp, cut to whole pixels and kept between 1 and 190 while any HP is
// left. 2,500 of 5,000 gives 95, and 1 of 1,000,000 still gives 1. For 2,000,000,000 of
// 2,100,000,000 the product is 380,000,000,000, far beyond 32 bits, and the result 180.95 becomes
// 180. The text shows negative HP as 0 but does not cap HP above the maximum.
TEST_F(CitySiegeDisplay, HpFillIsComputedWideAndCapped) {
    struct Case {
        int32_t hp;
        int32_t max_hp;
        int fill;  // 0: none drawn
        std::string text;
    };
    for (const Case& c :
         {Case{0, 5000, 0, "0 / 5,000"}, Case{-7, 5000, 0, "0 / 5,000"}, Case{1, 1000000, 1, "1 / 1,000,000"},
          Case{7000, 5000, 190, "7,000 / 5,000"}, Case{2500, 5000, 95, "2,500 / 5,000"},
          Case{2000000000, 2100000000, 180, "2,000,000,000 / 2,100,000,000"}}) {
        SCOPED_TRACE(c.text);
        reset_siege_state();
        show_monument(c.hp, c.max_hp);
        EXPECT_EQ(city().hp_text.get_text(), c.text);
        const std::vector<Quad> quads = plate();
        const std::vector<Quad> fill = pieces_of(quads, city().bar_fill_art);
        if (c.fill == 0) {
            // With no HP there must be no quad at all, not one of zero width, so the position
            // checks below are skipped.
            EXPECT_TRUE(fill.empty());
            continue;
        }
        ASSERT_EQ(fill.size(), 1u);
        EXPECT_EQ(width_of(fill[0]), c.fill);
        EXPECT_EQ(height_of(fill[0]), 6);
        // y0 = top - 99 without a shield; the fill 95 px left of x, y0 + 45.
        EXPECT_EQ(fill[0].vertices[0].x, 305);
        // One pixel right of and below the track's corner at (304, y0 + 44), so the 190 px of a
        // full bar leave a pixel of the 192 px track free on either side.
        EXPECT_EQ(fill[0].vertices[0].y, SIEGE_TEST_TOP - 99 + 45);
        EXPECT_TRUE(pieces_of(quads, city().bar_shield_art).empty());
    }
}

TEST_F(CitySiegeDisplay, PlateLayoutWithAndWithoutAnOwner) {
    show_monument(2500, 5000);
    // The monument's name is built from the town's name in the String archive, the owner's label
    // from tag and name.
    EXPECT_EQ(city().name_text.get_text(), "Square Monument");
    EXPECT_EQ(city().owner_text.get_text(), "[HG] Heathguard");
    EXPECT_EQ(city().hits_text.get_text(), "Your hits count");
    // 99 is the plate's height without a shield line: 12 + 69 + 18. The plate thus ends exactly at
    // the top of the monument's art.
    const int16_t y0 = SIEGE_TEST_TOP - 99;
    std::vector<Quad> quads = plate();

    const std::vector<Quad> top = pieces_of(quads, city().plate_top_art);
    const std::vector<Quad> mid = pieces_of(quads, city().plate_mid_art);
    const std::vector<Quad> bottom = pieces_of(quads, city().plate_bottom_art);
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(mid.size(), 1u);
    ASSERT_EQ(bottom.size(), 1u);
    // 400 less half of the plate's width of 216.
    EXPECT_EQ(top[0].vertices[0].x, 292);
    EXPECT_EQ(top[0].vertices[0].y, y0);
    EXPECT_EQ(mid[0].vertices[0].y, y0 + 12);
    EXPECT_EQ(height_of(mid[0]), 69);
    EXPECT_EQ(bottom[0].vertices[0].y, SIEGE_TEST_TOP - 18);
    const std::vector<Quad> track = pieces_of(quads, city().bar_track_art);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track[0].vertices[0].x, 304);
    EXPECT_EQ(track[0].vertices[0].y, y0 + 44);

    EXPECT_TRUE(shows_text(quads, city().name_text, P(400, static_cast<int16_t>(y0 + 6))));
    EXPECT_TRUE(shows_text(quads, city().hp_text, P(400, static_cast<int16_t>(y0 + 53))));
    EXPECT_TRUE(shows_text(quads, city().hits_text, P(400, static_cast<int16_t>(y0 + 70))));
    // The owner's name in its emblem's tint, after the small emblem.
    const int16_t w = city().owner_text.width();
    // Emblem and name are centred as one group: 14 px of emblem, a gap of 4 and the name's width
    // w. With w = 100 the group starts at 400 - 59 = 341 and the name, placed by its middle, sits
    // at 341 + 18 + 50 = 409.
    const auto t = static_cast<int16_t>(400 - (w + 18) / 2);
    EXPECT_TRUE(shows_text(quads, city().owner_text,
                           P(static_cast<int16_t>(t + 18 + w / 2), static_cast<int16_t>(y0 + 24)),
                           city_color(5, 1.0f)));
    const std::vector<Quad> small_disc = sized(quads, 14, 14);
    ASSERT_EQ(small_disc.size(), 1u);
    // The disc's centre lies 7 px into the group and its origin is 7, so its left edge falls on t
    // itself.
    EXPECT_EQ(small_disc[0].vertices[0].x, t + 7 - 7);
    EXPECT_EQ(small_disc[0].vertices[0].y, y0 + 36 - 7);

    // No owner: "No owner" in the middle, no emblem; hits that do nothing.
    reset_siege_state();
    show_monument(2500, 5000, 0, 0);
    city().hits_count = false;
    // show_monument has already built the texts with hits_count true, so the change shows only
    // after another rebuild.
    city().rebuild_monument_texts();
    EXPECT_EQ(city().owner_text.get_text(), "No owner");
    EXPECT_EQ(city().owner_text.get_color(), Text::SILVER);
    EXPECT_EQ(city().hits_text.get_text(), "Your hits do nothing");
    quads = plate();
    // Without an emblem the label is not shifted by the 18 px and sits on the plate's axis.
    EXPECT_TRUE(shows_text(quads, city().owner_text, P(400, static_cast<int16_t>(y0 + 24))));
    EXPECT_TRUE(sized(quads, 14, 14).empty());
}

TEST_F(CitySiegeDisplay, ShieldCountsDownThenThePlateShrinks) {
    show_monument(2500, 5000, 3);
    std::vector<std::string> seen{city().shield_text.get_text()};
    for (int second = 1; second <= 3; ++second) {
        // A second is 125 updates of 8 ms. The text must hold through 124 of them and change on
        // the very next.
        for (int i = 0; i < 124; ++i)
            city().update();
        EXPECT_EQ(city().shield_text.get_text(), seen.back()) << "not yet a second";
        city().update();
        seen.push_back(city().shield_text.get_text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Shielded 0:03", "Shielded 0:02", "Shielded 0:01", "Shielded 0:00"}));

    // Shielded (before the time is up): 17 px higher, a taller middle, the
    // shield line, the shield texture.
    reset_siege_state();
    // The countdown above has used the shield up, so the state is set again with all 3 seconds
    // left.
    show_monument(2500, 5000, 3);
    std::vector<Quad> quads = plate();
    auto mid = pieces_of(quads, city().plate_mid_art);
    ASSERT_EQ(mid.size(), 1u);
    // The shield line adds 17 px: 69 + 17 = 86 for the middle and 99 + 17 = 116 for the whole
    // plate.
    EXPECT_EQ(height_of(mid[0]), 86);
    EXPECT_EQ(pieces_of(quads, city().plate_top_art).at(0).vertices[0].y, SIEGE_TEST_TOP - 116);
    EXPECT_EQ(pieces_of(quads, city().bar_shield_art).size(), 1u);
    // The shield's texture takes the place of the HP fill, so the two are never expected together.
    EXPECT_TRUE(pieces_of(quads, city().bar_fill_art).empty());
    const auto shielded_y0 = static_cast<int16_t>(SIEGE_TEST_TOP - 116);
    EXPECT_TRUE(shows_text(quads, city().shield_text, P(400, static_cast<int16_t>(shielded_y0 + 70))));
    // The plate starts 17 px higher and this line sits 17 px lower in it, so it stays at the same
    // place on screen: 400 - 116 + 87 = 371, and 400 - 99 + 70 = 371 without the shield.
    EXPECT_TRUE(shows_text(quads, city().hits_text, P(400, static_cast<int16_t>(shielded_y0 + 87))));

    // 3 seconds of 125 updates each, after which the plate must have its unshielded layout again
    // without any new message.
    for (int i = 0; i < 375; ++i)
        city().update();
    quads = plate();
    mid = pieces_of(quads, city().plate_mid_art);
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_EQ(height_of(mid[0]), 69);
    EXPECT_EQ(pieces_of(quads, city().plate_top_art).at(0).vertices[0].y, SIEGE_TEST_TOP - 99);
    EXPECT_TRUE(pieces_of(quads, city().bar_shield_art).empty());
    EXPECT_EQ(pieces_of(quads, city().bar_fill_art).size(), 1u);
    const auto y0 = static_cast<int16_t>(SIEGE_TEST_TOP - 99);
    // The hits line has moved into the row that the shield line held, so the old text must be gone
    // from there.
    EXPECT_FALSE(shows_text(quads, city().shield_text, P(400, static_cast<int16_t>(y0 + 70))));
    EXPECT_TRUE(shows_text(quads, city().hits_text, P(400, static_cast<int16_t>(y0 + 70))));
}

TEST_F(CitySiegeDisplay, LongNamesEndInDotsNeverInsideACharacter) {
    // Two-byte characters all along, so a cut by bytes would split one.
    std::string town;
    for (int i = 0; i < 30; ++i)
        town += "Åsé";
    // The name has to be in place before show_monument, which builds the monument's text from it.
    write_town_name(town);
    show_monument(2500, 5000);
    const std::string full = town + " Monument";
    const std::string& shown = city().name_text.get_text();
    // Keeps the size - 2 below from wrapping around on a shorter text.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    const std::string kept = shown.substr(0, shown.size() - 2);
    EXPECT_EQ(full.compare(0, kept.size(), kept), 0) << "a front part of the name";
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so the first byte left out must
    // not be one. Å is C3 85: a cut after C3 would leave 85 as the next byte, and 85 & C0 is 80.
    EXPECT_NE(static_cast<unsigned char>(full[kept.size()]) & 0xC0, 0x80) << "cut between characters";
    EXPECT_LE(city().name_text.width(), 200);
    // The longest part that fits: one more character does not.
    const size_t next = full[kept.size()] == ' ' ? 1 : 2;
    Text longer(Text::BOLD_12, Text::CENTER, Text::WHITE, full.substr(0, kept.size() + next) + "..");
    EXPECT_GT(longer.width(), 200);

    // The owner's label is cut at 182 pixels the same way.
    city().owner_name = town;
    // Without a tag the label is the bare name, so a position in the label is also a position in
    // town, which the check on the cut below relies on.
    city().owner_tag.clear();
    city().rebuild_monument_texts();
    const std::string& owner = city().owner_text.get_text();
    EXPECT_EQ(owner.substr(owner.size() - 2), "..");
    EXPECT_NE(static_cast<unsigned char>(town[owner.size() - 2]) & 0xC0, 0x80);
    // 182 is 200 less the 18 px that the small emblem and its gap take, so emblem and label
    // together keep to the same 200 px as the name.
    EXPECT_LE(city().owner_text.width(), 182);
}

TEST_F(CitySiegeDisplay, TheOwnersEmblemSitsAtTheCrest) {
    // Default crest (0, -146): the 36-pixel disc, then the symbol, centred.
    show_monument(2500, 5000);
    // Marking the monument draws the emblem at once but only notes where the plate goes. The plate
    // itself waits for draw_monument_plate, so no plate piece is among these quads.
    std::vector<Quad> quads = drawn([] { city().mark_monument_drawn(SIEGE_TEST_ANCHOR, SIEGE_TEST_TOP); });
    std::vector<Quad> disc = sized(quads, 36, 36);
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_EQ(disc[0].vertices[0].x, 400 - 18);
    // The anchor's y, plus the crest's -146, less the disc's origin of 18: 336.
    EXPECT_EQ(disc[0].vertices[0].y, 500 - 146 - 18);
    EXPECT_EQ(sized(quads, 32, 32).size(), 1u) << "the symbol";
    EXPECT_TRUE(city().plate_pending);
    EXPECT_EQ(city().plate_anchor, SIEGE_TEST_ANCHOR);
    EXPECT_EQ(city().plate_top, SIEGE_TEST_TOP);

    // The monument's own crest, read when the art is loaded.
    NxWriter mob;
    mob.root()["0100300.img"]["info"]["crest"] = NxVector{6, -120};
    nx_mob = archives.open(mob, "Mob.nx");
    // The crest was already taken over by the first load_art, so the state is reset for
    // show_monument to load again, now with the Mob archive in place.
    reset_siege_state();
    show_monument(2500, 5000);
    quads = drawn([] { city().mark_monument_drawn(SIEGE_TEST_ANCHOR, SIEGE_TEST_TOP); });
    disc = sized(quads, 36, 36);
    ASSERT_EQ(disc.size(), 1u);
    // The crest (6, -120) moves the disc's centre to (406, 380), and its origin takes 18 off both.
    EXPECT_EQ(disc[0].vertices[0].x, 406 - 18);
    EXPECT_EQ(disc[0].vertices[0].y, 380 - 18);

    // No owner: nothing drawn, the plate still anchored.
    reset_siege_state();
    show_monument(2500, 5000, 0, 0);
    quads = drawn([] { city().mark_monument_drawn(SIEGE_TEST_ANCHOR, SIEGE_TEST_TOP); });
    EXPECT_TRUE(quads.empty());
    EXPECT_TRUE(city().plate_pending);
}

TEST_F(CitySiegeDisplay, ThePlateShowsOnlyInFramesWithTheMonument) {
    show_monument(2500, 5000);
    // Called outside drawn(), so the emblem's quads are dropped when the next frame begins and
    // only the plate is left to check.
    city().mark_monument_drawn(SIEGE_TEST_ANCHOR, SIEGE_TEST_TOP);
    std::vector<Quad> quads = drawn([] { city().draw_monument_plate(); });
    EXPECT_EQ(pieces_of(quads, city().plate_top_art).size(), 1u);
    // Drawing uses the flag up. The monument has to mark itself again in each frame in which the
    // plate is to show.
    EXPECT_FALSE(city().plate_pending);
    // The next frame without the monument: nothing.
    quads = drawn([] { city().draw_monument_plate(); });
    EXPECT_TRUE(quads.empty());

    // A drawn monument without a block (the map changed): nothing either.
    city().clear_monument();
    city().mark_monument_drawn(SIEGE_TEST_ANCHOR, SIEGE_TEST_TOP);
    quads = drawn([] { city().draw_monument_plate(); });
    EXPECT_TRUE(quads.empty());
    // The flag is cleared even when there is nothing to draw, so it cannot bring up a plate in a
    // later frame.
    EXPECT_FALSE(city().plate_pending);
}

TEST_F(CitySiegeDisplay, TheBannerFadesInAndOut) {
    // No monument is shown here, so the art that show_monument would load is loaded by hand.
    city().load_art();
    city().announce_owner_change(CityOwnerChange{SIEGE_TEST_TOWN, "Heathguard", "HG", 2, 3});
    EXPECT_EQ(city().announce_time_left, 6000);
    struct Case {
        int32_t left;
        float opacity;
    };
    // Half opacity comes 125 ms after the start and again 300 ms before the end, so the banner
    // appears faster than it goes. At both ends nothing is drawn at all, rather than transparent
    // quads.
    for (const Case& c : {Case{6000, 0.0f}, Case{5875, 0.5f}, Case{3000, 1.0f}, Case{300, 0.5f}, Case{0, 0.0f}}) {
        SCOPED_TRACE(c.left);
        // Sets the time left directly, which tests each moment without running the updates that
        // lead to it.
        city().announce_time_left = c.left;
        const std::vector<Quad> quads = drawn([] { city().draw_announcement(); });
        const std::vector<Quad> left = pieces_of(quads, city().announce_left_art);
        if (c.opacity == 0.0f) {
            EXPECT_TRUE(left.empty());
            continue;
        }
        ASSERT_EQ(left.size(), 1u);
        EXPECT_FLOAT_EQ(left[0].vertices[0].a, c.opacity);
        // Centred on the 1280-pixel UI: x = (W - (m + 82)) / 2.
        const int16_t m = std::max(city().announce_line.width(), city().announce_notice.width());
        // m is the wider of the two lines. The 82 px around it are the left piece (58), 10 px of
        // room in the middle piece and the right piece (14). With m = 200 the banner starts at
        // 499, its middle runs from 557 to 767 and the right piece follows at 767.
        const int x = (1280 - (m + 82)) / 2;
        EXPECT_EQ(left[0].vertices[0].x, x);
        EXPECT_EQ(left[0].vertices[0].y, 96);
        const std::vector<Quad> mid = pieces_of(quads, city().announce_mid_art);
        ASSERT_EQ(mid.size(), 1u);
        EXPECT_EQ(mid[0].vertices[0].x, x + 58);
        EXPECT_EQ(width_of(mid[0]), m + 10);
        const std::vector<Quad> right = pieces_of(quads, city().announce_right_art);
        ASSERT_EQ(right.size(), 1u);
        EXPECT_EQ(right[0].vertices[0].x, x + m + 68);
        const std::vector<Quad> disc = sized(quads, 36, 36);
        ASSERT_EQ(disc.size(), 1u);
        // The 36 px disc is centred 30 px into the banner, within the 58 px of the left piece, and
        // fades along with it.
        EXPECT_EQ(disc[0].vertices[0].x, x + 30 - 18);
        EXPECT_FLOAT_EQ(disc[0].vertices[0].a, c.opacity);
        EXPECT_TRUE(shows_text(quads, city().announce_line, P(static_cast<int16_t>(x + 58), 101),
                               Color(1.0f, 1.0f, 1.0f, c.opacity)));
    }
}

TEST_F(CitySiegeDisplay, AMapChangeKeepsTheBannerCountingDown) {
    show_monument(2500, 5000);
    city().announce_owner_change(CityOwnerChange{SIEGE_TEST_TOWN, "Heathguard", "", 0, 0});
    // Clearing the stage takes the monument's block away but must leave the banner, whose time
    // belongs to the announcement and not to the map.
    Stage::get().clear();
    EXPECT_FALSE(city().monument_shown);
    EXPECT_EQ(city().announce_time_left, 6000);
    // 125 updates of 8 ms take exactly one second off the 6,000 ms.
    for (int i = 0; i < 125; ++i)
        city().update();
    EXPECT_EQ(city().announce_time_left, 5000);
    // Shows that the banner can still be drawn after the change, so the empty frame at the end is
    // due to its time running out.
    EXPECT_FALSE(pieces_of(drawn([] { city().draw_announcement(); }), city().announce_left_art).empty());
    // The 5,000 ms left are 625 updates of 8 ms, which brings the time to exactly 0.
    for (int i = 0; i < 625; ++i)
        city().update();
    EXPECT_EQ(city().announce_time_left, 0);
    EXPECT_TRUE(drawn([] { city().draw_announcement(); }).empty());
}

}  // namespace
}  // namespace pq
