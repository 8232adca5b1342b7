/*
 * The city banner and the bounty board are drawn from small generated archives, and the recorded
 * quads are checked for position, size and order. Pieces are told apart by their height, so each
 * piece of art in the fixture has a height of its own. The nx_ globals and the state behind the
 * banner, emblem, posters and towns outlive a test, so the fixture resets them before and after
 * each one. Both suite names stand for the same fixture.
 */
#include "gameplay/mapobjects/npc_displays.h"

#include "app/map_names.h"
#include "character/emblem_images.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "render/graphics_gl.h"

#include "../../support/map_ground_archive.h"
#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// The expected coordinates below are offsets from this point: the default cloth at x 340 is 400 -
// 60, half its width of 120, and its top at 180 is 500 - 320.
constexpr P FEET{400, 500};

// The art of both displays in UI.nx, each piece of its own size (origins at
// the top-left corner but for the centred disc and symbol), String.nx with
// the name of map 100050000, on a renderer that records quads.
class NpcDisplayTest : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A failure here is fatal, so the test body is skipped and does not draw on a renderer
        // that never started.
        ASSERT_TRUE(start(test::default_font_paths()));
        NxWriter ui;
        auto& emblem = ui.root()["UIWindow2.img"]["QuillEmblem"];
        emblem["cloth"]["8"] = NxPixels::solid(120, 144, 1, 1, 1);
        emblem["disc"]["96"]["8"] = NxPixels::solid(96, 96, 2, 2, 2);
        // The origin is half the size, so the disc is centred on its draw position and its corner
        // lies 48 px up and left of it. The symbol does the same with 45.
        emblem["disc"]["96"]["8"]["origin"] = NxVector{48, 48};
        emblem["symbol"]["0"]["96"] = NxPixels::solid(90, 90, 3, 3, 3);
        emblem["symbol"]["0"]["96"]["origin"] = NxVector{45, 45};
        auto& bounty = ui.root()["UIWindow2.img"]["QuillBounty"];
        bounty["poster"]["paper"] = NxPixels::solid(56, 70, 4, 4, 4);
        bounty["poster"]["cross"] = NxPixels::solid(41, 41, 5, 5, 5);
        bounty["poster"]["coin"] = NxPixels::solid(9, 9, 6, 6, 6);
        // The key is the stamp's name without hyphen and space, the form under which the poster
        // test below expects the art to be found.
        bounty["stamp"]["AnnMarie2"]["small"] = NxPixels::solid(31, 21, 7, 7, 7);
        nx_ui = archives.open(ui, "UI.nx");
        write_map_name("Square");
        reset();
    }
    // The global nodes are emptied here because the archives they come from are a member of the
    // fixture and are destroyed right after this.
    void TearDown() override {
        reset();
        nx_ui = NxNode();
        nx_string = NxNode();
        nx_npc = NxNode();
    }
    void reset() {
        reset_city_banner();
        EmblemImages::get().reset();
        QuillBountyState::get().reset_art();
        QuillBountyState::get().get_posters() = {};
        QuillCityState::get().reset();
    }
    // An empty name gives an archive without any entry for the town, which is how the fallback
    // label is tested. The counter gives each archive a new file name, String1.nx first, so one
    // that is still open is not overwritten.
    void write_map_name(const std::string& name) {
        NxWriter strings;
        if (!name.empty()) strings.root()["Map.img"][map_category(TOWN)][std::to_string(TOWN)]["mapName"] = name;
        nx_string = archives.open(strings, "String" + std::to_string(++archive_count) + ".nx");
    }
    // Npc.nx with the banner geometry of the city NPC.
    void write_geometry(NxVector lt, NxVector rb) {
        // Both corners are offsets from the feet of the NPC, with negative y upwards.
        NxWriter npc;
        npc.root()["9010400.img"]["info"]["bannerLT"] = lt;
        npc.root()["9010400.img"]["info"]["bannerRB"] = rb;
        nx_npc = archives.open(npc, "Npc" + std::to_string(++archive_count) + ".nx");
    }
    template <typename Draw>
    std::vector<Quad> drawn(Draw&& draw) {
        // The new frame drops the quads of earlier draws, so the result holds only what this call
        // drew.
        gl().begin_frame();
        draw();
        return gl().quads();
    }
    // Vertices 0 and 2 are opposite corners, so their difference is the size of the quad.
    static int width_of(const Quad& q) { return static_cast<int>(q.vertices[2].x - q.vertices[0].x); }
    static int height_of(const Quad& q) { return static_cast<int>(q.vertices[2].y - q.vertices[0].y); }
    // Returns the first match in draw order, or null. The pointer refers into the given vector, so
    // callers keep the vector in a local variable for as long as they use it.
    static const Quad* find_height(const std::vector<Quad>& quads, int h) {
        const auto it = std::find_if(quads.begin(), quads.end(), [&](const Quad& q) { return height_of(q) == h; });
        return it == quads.end() ? nullptr : &*it;
    }
    std::vector<Quad> banner(bool flip = false) { return drawn([&] { draw_city_banner(FEET, TOWN, flip); }); }

    static constexpr int32_t TOWN = 100050000;
    test::GeneratedArchives archives;
    int archive_count = 0;
};

using CityBanner = NpcDisplayTest;

TEST_F(CityBanner, DefaultsPlaceCornerEmblemAndLabel) {
    for (const bool flip : {false, true}) {
        reset();
        const std::vector<Quad> quads = banner(flip);
        const Quad* cloth = find_height(quads, 144);
        ASSERT_NE(cloth, nullptr);
        // The default banner is centred on the feet, so mirroring does not move it and both passes
        // expect 340.
        EXPECT_FLOAT_EQ(cloth->vertices[0].x, 340.0f) << "flip " << flip;
        EXPECT_FLOAT_EQ(cloth->vertices[0].y, 180.0f);
        EXPECT_EQ(width_of(*cloth), 120);
        const Quad* disc = find_height(quads, 96);
        ASSERT_NE(disc, nullptr);
        EXPECT_FLOAT_EQ(disc->vertices[0].x, 400.0f - 48.0f);
        EXPECT_FLOAT_EQ(disc->vertices[0].y, 236.0f - 48.0f);
        ASSERT_NE(find_height(quads, 90), nullptr) << "the symbol on the disc";
    }
    // The label last: the same text drawn by itself at (400, 282).
    const std::vector<Quad> quads = banner();
    Text alone(Text::BOLD_15, Text::CENTER, Text::WHITE, "Square");
    const std::vector<Quad> expected = drawn([&] { alone.draw(DrawParams(P(400, 282))); });
    ASSERT_FALSE(expected.empty());
    ASSERT_GE(quads.size(), expected.size());
    // The label is found by position in the list: its quads are the last ones, as many as the text
    // gives when drawn alone. The size check above keeps this unsigned subtraction from wrapping.
    const size_t first = quads.size() - expected.size();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(quads[first + i].vertices[0].x, expected[i].vertices[0].x);
        EXPECT_FLOAT_EQ(quads[first + i].vertices[0].y, expected[i].vertices[0].y);
    }
}

TEST_F(CityBanner, GeometryFromTheNpcAndItsLimits) {
    struct Case {
        NxVector lt;
        NxVector rb;
        float unflipped;
        float flipped;
    };
    // In the first case the corners span 100 x 140. Unflipped, the cloth starts at 400 - 20 = 380;
    // mirrored, the right corner becomes the left one, 400 - 80 = 320. The second area is only 30
    // wide and the third only 50 high, and both fall back to the default 340.
    for (const Case& c : {Case{{-20, -300}, {80, -160}, 380.0f, 320.0f}, Case{{-20, -300}, {10, -160}, 340.0f, 340.0f},
                          Case{{-20, -300}, {80, -250}, 340.0f, 340.0f}}) {
        write_geometry(c.lt, c.rb);
        for (const bool flip : {false, true}) {
            reset_city_banner();
            const std::vector<Quad> quads = banner(flip);
            // The cloth is taken as the quad that reaches highest on the screen, so this search
            // does not depend on its size.
            const auto cloth = std::min_element(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) {
                return a.vertices[0].y < b.vertices[0].y;
            });
            ASSERT_NE(cloth, quads.end());
            EXPECT_FLOAT_EQ(cloth->vertices[0].x, flip ? c.flipped : c.unflipped) << c.rb.x << " flip " << flip;
        }
    }
}

TEST_F(CityBanner, UnownedTownShowsItsNameOrItsNumber) {
    banner();
    EXPECT_EQ(city_banner().label.get_text(), "Square");
    EXPECT_FALSE(city_banner().owned);
    write_map_name("");
    // The label came from the old archive, so the banner is reset before the new one is drawn.
    reset_city_banner();
    banner();
    EXPECT_EQ(city_banner().label.get_text(), "Town 100050000");
    EXPECT_EQ(map_name_or_town(0), "Unknown");
}

TEST_F(CityBanner, AnOwnedTownShowsItsOwner) {
    // Both entries carry the same town number and the one to be passed over comes first, so a
    // search by number alone would show the wrong owner.
    QuillCityState::get().town_owners = {TownOwner{1, TOWN, 5, "Map holder", 2, 3},
                                         TownOwner{0, TOWN, 5, "Oakheart", 2, 3}};
    banner();
    EXPECT_TRUE(city_banner().owned);
    EXPECT_EQ(city_banner().label.get_text(), "Oakheart") << "the town's entry, not a single map's";
    // An owner id of 0 means that nobody holds the town. There is no reset before the next draw:
    // the banner has to notice a change of owners by itself.
    QuillCityState::get().town_owners = {TownOwner{0, TOWN, 0, "", 0, 0}};
    banner();
    EXPECT_FALSE(city_banner().owned);
    EXPECT_EQ(city_banner().label.get_text(), "Square");
}

TEST_F(CityBanner, LongLabelIsShortenedAtCharacterBoundaries) {
    // The literal is split after two of the escapes because a hex escape takes in all hex digits
    // that follow, and the next letters, b and e, are such digits.
    const std::string name = "\xC3\x9C" "ber Gro\xC3\x9F" "e Marktpl\xC3\xA4tze Ost!";  // 30 bytes
    ASSERT_EQ(name.size(), 30u);
    write_map_name(name);
    banner();
    const std::string shown = city_banner().label.get_text();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    // The limit of 110 px applies to the shortened text with its two dots.
    EXPECT_LE(city_banner().label.width(), 110);
    const std::string kept = shown.substr(0, shown.size() - 2);
    ASSERT_LT(kept.size(), name.size());
    EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
    // In UTF-8 the later bytes of a character have the form 10xxxxxx. The first byte dropped must
    // not be one of them: 0xA4 & 0xC0 is 0x80 and would fail, while a plain letter such as t
    // (0x74) gives 0x40.
    EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80) << "cut inside a character";
}

// The groups are not plain number ranges: 100140000 belongs to 100000000, although 100100000 lies
// between them and heads a group of its own. Maps outside the groups give 0.
TEST_F(CityBanner, MapRegionGroups) {
    struct Case {
        int32_t map;
        int32_t region;
    };
    for (const Case& c : {Case{100000000, 100000000}, Case{100040000, 100000000}, Case{100140000, 100000000},
                          Case{100090000, 100050000}, Case{100160000, 100100000}, Case{100170000, 100170000},
                          Case{100190000, 100170000}, Case{100200000, 0}, Case{104000000, 0}}) {
        EXPECT_EQ(map_region(c.map), c.region) << c.map;
    }
}

using BountyBoard = NpcDisplayTest;

TEST_F(BountyBoard, ClosedPosterDrawsCrossAndStampOpenOneNeither) {
    // The reset in SetUp leaves the posters in their default state, so the first one is closed
    // without being told so.
    auto& posters = QuillBountyState::get().get_posters();
    posters[0].shown = true;
    posters[0].stamp = "Ann-Marie 2";
    posters[1].shown = true;
    posters[1].open = true;
    const std::vector<Quad> quads = drawn([] { draw_bounty_board(QuillBountyState::get(), FEET); });
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [](const Quad& q) { return height_of(q) == 70; }), 2)
        << "both papers";
    const Quad* cross = find_height(quads, 41);
    const Quad* stamp = find_height(quads, 21);
    ASSERT_NE(cross, nullptr);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [](const Quad& q) { return height_of(q) == 41; }), 1);
    // Left poster: x0 = 400 - 68.
    EXPECT_FLOAT_EQ(cross->vertices[0].x, 332.0f + 7.0f);
    // The cross lies at (7, 267 - 430 + 430) from the poster's left edge and the screen's top,
    // that is at x 339 and y 267; the stamp follows at x 360 and y 286.
    EXPECT_FLOAT_EQ(cross->vertices[0].y, 500.0f - 233.0f);
    EXPECT_FLOAT_EQ(stamp->vertices[0].x, 332.0f + 28.0f);
    EXPECT_FLOAT_EQ(stamp->vertices[0].y, 500.0f - 214.0f);
}

}  // namespace
}  // namespace pq
