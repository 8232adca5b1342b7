// The world map: where it opens, the spot table and its regions, the here
// marker following the map, the ring's pulse and the owned territories, on
// the recording backend with generated archives.
#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "character/emblem_images.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "ui/framework/ui.h"
#include "ui/windows/maps/ui_world_map.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// FIELD lies in SPOT_TOWN's region by the built-in table, so owning the town also marks the field.
// NO_SPOT_MAP gets no entry in the generated spot table, which makes it the map that shows no
// marker.
constexpr int32_t SPOT_TOWN = 100000000;
constexpr int32_t FIELD = 100010000;
constexpr int32_t NO_SPOT_MAP = 100000002;

class WorldMap : public test::WidgetTest {
protected:
    // The screen size and scale are saved before set_screen changes them, because Constants is
    // shared by the whole process and TearDown has to put them back.
    void SetUp() override {
        WidgetTest::SetUp();
        Constants& constants = Constants::get();
        saved_width_ = constants.get_viewwidth();
        saved_height_ = constants.get_viewheight();
        saved_scale_ = constants.get_uiscale();
        set_screen(1366, 768);
        // The point (100,35) stands for a window that was never placed, so each test starts from a
        // map that opens centred.
        Configuration::get<PosMAP>().set_string("(100,35)");
        // Owners and emblem pictures live in singletons, and leftovers from an earlier test would
        // add quads to the drawn lists.
        QuillCityState::get().reset();
        EmblemImages::get().reset();
        fx = std::make_unique<test::UIFixture>();

        NxWriter ui;
        auto& map = ui.root()["UIWindow2.img"]["QuillWorldMap"];
        test::put_picture(map["backgrnd"], 640, 480);
        test::put_picture(map["here"], 11, 13);
        test::put_picture(map["ring"], 17, 19);
        map["spot"][std::to_string(SPOT_TOWN)] = NxVector{100, 200};
        map["spot"][std::to_string(FIELD)] = NxVector{300, 220};
        // Neither this name nor the next is a usable map id: "x1" is no number, and 99999999999
        // does not fit into an int32_t.
        map["spot"]["x1"] = NxVector{1, 1};
        map["spot"]["99999999999"] = NxVector{2, 2};
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);
        auto& emblem = ui.root()["UIWindow2.img"]["QuillEmblem"];
        test::put_picture(emblem["ring"], 23, 25);
        test::put_picture(emblem["disc"]["20"]["4"], 27, 29);
        test::put_picture(emblem["symbol"]["6"]["20"], 31, 33);
        nx_ui = open(ui, "UI.nx");
    }
    // The UI fixture goes first, while the state that its windows were built on is still in place.
    void TearDown() override {
        fx.reset();
        QuillCityState::get().reset();
        EmblemImages::get().reset();
        Configuration::get<PosMAP>().set_string("(100,35)");
        Constants& constants = Constants::get();
        constants.set_viewwidth(saved_width_);
        constants.set_viewheight(saved_height_);
        constants.set_uiscale(saved_scale_);
        // One test opens a map archive of its own, and its region data must not reach the next
        // test.
        nx_map = NxNode();
        WidgetTest::TearDown();
    }

    // At scale 1 the expected positions follow directly from the screen size, with no conversion
    // between view and UI units.
    static void set_screen(int16_t width, int16_t height) {
        Constants& constants = Constants::get();
        constants.set_uiscale(1.0f);
        constants.set_viewwidth(width);
        constants.set_viewheight(height);
    }
    // The reference cast throws std::bad_cast if another kind of host is installed, so a wrong
    // setup stops the test instead of reading a foreign object.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }

    // Names are looked up through the current nx_ui, so after a test swaps the archive they belong
    // to the new pictures.
    void name_art() {
        const NxNode map = nx_ui["UIWindow2.img"]["QuillWorldMap"];
        name(map["backgrnd"], "backgrnd");
        name(map["here"], "here");
        name(map["ring"], "ring");
        const NxNode emblem = nx_ui["UIWindow2.img"]["QuillEmblem"];
        name(emblem["ring"], "territory ring");
        name(emblem["disc"]["20"]["4"], "disc");
        name(emblem["symbol"]["6"]["20"], "symbol");
    }

    // Draws the window once and returns the named pictures drawn.
    std::vector<test::DrawnQuad> frame(const UIWorldMap& window) {
        new_frame();
        window.draw(1.0f);
        // The names must be in place before drawn_pictures() is read, since a picture without one
        // comes back as "?" and is dropped below. The close button is not named, so it stays out
        // of the list.
        name_art();
        std::vector<test::DrawnQuad> named;
        for (const test::DrawnQuad& quad : drawn_pictures())
            if (quad.name != "?")
                named.push_back(quad);
        return named;
    }

    std::unique_ptr<test::UIFixture> fx;

private:
    int16_t saved_width_ = 0;
    int16_t saved_height_ = 0;
    float saved_scale_ = 1.0f;
};

// Returns the first match in draw order, or null. The pointer goes into the caller's vector, so
// that vector has to stay alive and unchanged while the result is used.
const test::DrawnQuad* find(const std::vector<test::DrawnQuad>& quads, const std::string& name) {
    const auto it = std::find_if(quads.begin(), quads.end(), [&](const test::DrawnQuad& q) { return q.name == name; });
    return it == quads.end() ? nullptr : &*it;
}

TEST_F(WorldMap, AnUnplacedWindowOpensCentredWithItsTopClamped) {
    struct Case {
        int16_t screen_width;
        int16_t screen_height;
        const char* stored;
        Point<int16_t> expected;
    };
    // Centring is (screen - window) / 2, with the top held between 0 and 150. For 1366 x 768 that
    // is (1366 - 640) / 2 = 363 and (768 - 480) / 2 = 144. At height 1080 the top would be 300 and
    // is cut to 150. At 600 x 400 the left stays at -20, while the top of -40 is raised to 0. The
    // space in "(100, 35)" makes no difference, and any other point is used as stored.
    const Case cases[] = {
        {1366, 768, "(100,35)", {363, 144}},
        {1366, 1080, "(100,35)", {363, 150}},
        {1366, 768, "(100, 35)", {363, 144}},
        {600, 400, "(100,35)", {-20, 0}},
        {1366, 768, "(40, 50)", {40, 50}},
    };
    for (const Case& c : cases) {
        set_screen(c.screen_width, c.screen_height);
        // The stored point has to be set before the window is built, as the position is checked
        // straight after construction.
        Configuration::get<PosMAP>().set_string(c.stored);
        const UIWorldMap window;
        EXPECT_EQ(window.get_position(), c.expected) << c.screen_width << " x " << c.screen_height << " " << c.stored;
        EXPECT_EQ(window.get_dimension(), Point<int16_t>(640, 480));
    }
}

TEST_F(WorldMap, AWindowDraggedToTheUnplacedSpotIsCentredNextTime) {
    Configuration::get<PosMAP>().set_string("(10, 10)");
    {
        UIWorldMap window;
        // Grab the top strip and drop the window at (100, 35).
        window.send_cursor(true, {20, 15});
        // The grab at (20, 15) is 10 right and 5 down from the window's corner at (10, 10). With
        // that offset kept, a cursor at (110, 40) puts the corner at (100, 35).
        window.send_cursor(true, {110, 40});
        window.send_cursor(false, {110, 40});
        EXPECT_EQ(window.get_position(), Point<int16_t>(100, 35));
    }
    EXPECT_EQ(Configuration::get<PosMAP>().get_point(), Point<int16_t>(100, 35));
    const UIWorldMap next;
    // A stored (100, 35) cannot be told apart from a window that was never placed, so this
    // deliberate drop is not remembered.
    EXPECT_EQ(next.get_position(), Point<int16_t>(363, 144));
}

// The region comes from the first source that has an entry: the picture's region table, then the
// map's own info, then the built-in intervals. A source counts by having the entry, not by its
// value, which is why a 0 can win.
TEST_F(WorldMap, SpotsTakeTheirRegionFromThePictureTheMapOrTheTable) {
    NxWriter ui;
    auto& map = ui.root()["UIWindow2.img"]["QuillWorldMap"];
    test::put_picture(map["backgrnd"], 64, 48);
    // In archive order: names that are no map id are dropped.
    const char* names[] = {"x1", "100020000", "100025000", "100135000", "100195000", "99999999999", "200000000",
                           "0", "100140000"};
    for (const char* name : names)
        map["spot"][name] = NxVector{5, 6};
    // A region entry of 0 holds even though the map's own info has one.
    map["region"]["100020000"] = 0;
    nx_ui = open(ui, "UI2.nx");
    NxWriter maps;
    // Map images are grouped by the first digit of the id: 100020000 is under Map1 and 200000000
    // under Map2.
    maps.root()["Map"]["Map1"]["100020000.img"]["info"]["region"] = 555;
    maps.root()["Map"]["Map2"]["200000000.img"]["info"]["region"] = 777;
    nx_map = open(maps, "Map.nx");

    const UIWorldMap window;
    std::vector<std::pair<int32_t, int32_t>> regions;
    for (const WorldMapSpot& spot : window.get_spots())
        regions.emplace_back(spot.map_id, spot.region);
    // 100020000 keeps the picture's 0 over both the 555 in its info and the built-in 100000000.
    // 200000000 takes 777 from its info. The other four have neither entry and fall to the table,
    // where 100135000 and 100195000 lie in gaps and give 0.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {100020000, 0}, {100025000, 100000000}, {100135000, 0},
        {100195000, 0}, {200000000, 777},       {100140000, 100000000},
    };
    // Both lists are sorted, so the test fixes which spots survive and their regions but not the
    // order in which the window keeps them.
    std::vector<std::pair<int32_t, int32_t>> sorted = regions;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::pair<int32_t, int32_t>> sorted_expected = expected;
    std::sort(sorted_expected.begin(), sorted_expected.end());
    EXPECT_EQ(sorted, sorted_expected);
    for (const WorldMapSpot& spot : window.get_spots())
        EXPECT_EQ(spot.position, Point<int16_t>(5, 6));
}

TEST_F(WorldMap, BuiltInRegionsCoverWholeIntervals) {
    struct Case {
        int32_t map_id;
        int32_t region;
    };
    // The ends of an interval belong to it: 100040000 is still in the first region and 100040001
    // is in none. Ids inside count too, such as 100025000. A region can also own ids apart from
    // its main run, as 100140000 does for 100000000. Zero and negative ids give 0.
    const Case cases[] = {
        {100000000, 100000000}, {100010000, 100000000}, {100025000, 100000000}, {100040000, 100000000},
        {100040001, 0},         {100140000, 100000000}, {100050000, 100050000}, {100075000, 100050000},
        {100150000, 100050000}, {100100000, 100100000}, {100130000, 100100000}, {100135000, 0},
        {100160000, 100100000}, {100170000, 100170000}, {100185000, 100170000}, {100190000, 100170000},
        {100195000, 0},         {0, 0},                 {-100000000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(builtin_world_region(c.map_id), c.region) << c.map_id;
}

TEST_F(WorldMap, TheHereMarkerFollowsTheMapOnTheNextStep) {
    // The map is set before construction because the window must know its spot at once, without a
    // first update.
    host().map = SPOT_TOWN;
    UIWorldMap window;
    ASSERT_TRUE(window.has_here());
    EXPECT_EQ(window.get_here_position(), Point<int16_t>(100, 200));

    host().map = FIELD;
    // A new map id alone moves nothing: the position is looked up again in update(), so the old
    // spot still holds here.
    EXPECT_EQ(window.get_here_position(), Point<int16_t>(100, 200));
    window.update();
    EXPECT_TRUE(window.has_here());
    EXPECT_EQ(window.get_here_position(), Point<int16_t>(300, 220));
    const auto quads = frame(window);
    const test::DrawnQuad* ring = find(quads, "ring");
    ASSERT_NE(ring, nullptr);
    // The ring's corner sits exactly on the spot, whereas the marker is drawn 30 pixels above it.
    EXPECT_EQ(ring->left_top(), window.get_position() + Point<int16_t>(300, 220));
    const test::DrawnQuad* here = find(quads, "here");
    ASSERT_NE(here, nullptr);
    // The marker bobs by 2 * sin(angle), rounded, so by -2 to 2 pixels around 220 - 30 = 190. The
    // angle is read after drawing, which works because only update() advances it and frame() does
    // not call that.
    const int16_t bob = static_cast<int16_t>(std::lround(2.0f * std::sin(window.get_pulse_angle())));
    EXPECT_EQ(here->left_top(), window.get_position() + Point<int16_t>(300, static_cast<int16_t>(190 + bob)));

    // Moving to a map without a spot has to clear the old position, or the marker would stay on
    // the field. The background must still be drawn.
    host().map = NO_SPOT_MAP;
    window.update();
    EXPECT_FALSE(window.has_here());
    const auto hidden = frame(window);
    EXPECT_EQ(find(hidden, "ring"), nullptr);
    EXPECT_EQ(find(hidden, "here"), nullptr);
    EXPECT_NE(find(hidden, "backgrnd"), nullptr);
}

TEST_F(WorldMap, TheRingPulsesBetweenATenthAndFullWithAPeriodOfAbout157Steps) {
    host().map = SPOT_TOWN;
    UIWorldMap window;
    // Both start outside the range of an opacity, so the first step replaces them.
    float lowest = 2.0f;
    float highest = -1.0f;
    std::vector<int> wraps;
    float last_angle = window.get_pulse_angle();
    // 500 steps cover three whole periods of about 157, so at least two wraps occur wherever the
    // angle starts.
    for (int step = 1; step <= 500; ++step) {
        window.update();
        const float alpha = window.ring_alpha();
        lowest = std::min(lowest, alpha);
        highest = std::max(highest, alpha);
        // The angle grows until it wraps back below a full turn, so a smaller value than before
        // marks the end of a period.
        if (window.get_pulse_angle() < last_angle)
            wraps.push_back(step);
        last_angle = window.get_pulse_angle();
        ASSERT_GE(window.get_pulse_angle(), 0.0f);
        ASSERT_LT(window.get_pulse_angle(), UIWorldMap::FULL_TURN);
    }
    EXPECT_NEAR(lowest, 0.1f, 0.01f);
    EXPECT_NEAR(highest, 1.0f, 0.01f);
    ASSERT_GE(wraps.size(), 2u);
    // Steps are whole while the period need not be, so the distance between two wraps may be off
    // by one.
    EXPECT_NEAR(wraps[1] - wraps[0], 157, 1);

    // The ring is drawn with that opacity, white.
    const auto quads = frame(window);
    const test::DrawnQuad* ring = find(quads, "ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->color.a(), window.ring_alpha(), 0.01f);
    EXPECT_FLOAT_EQ(ring->color.r(), 1.0f);
}

TEST_F(WorldMap, OwnedTerritoriesDrawTheirRingsAndEmblems) {
    // Without a spot for the current map the marker and its ring stay out of the list, leaving the
    // territory pictures.
    host().map = NO_SPOT_MAP;
    // The town of both spots is owned in colour 4; the field is also a
    // single-map territory of its own (symbol 6); an unowned town entry for
    // the town's own map id draws no emblem.
    QuillCityState::get().set_town_owners({
        {TownOwner::TOWN, SPOT_TOWN, 7, "Reeds", 6, 4},
        {TownOwner::SINGLE_MAP, FIELD, 9, "Moss", 6, 4},
        {TownOwner::TOWN, 100050000, 0, "", 6, 4},
    });
    // This one window is used for both ownership states below. It is const and never updated, so
    // the second frame shows that a change of owners takes effect at the next drawing.
    const UIWorldMap window;
    const auto quads = frame(window);
    const Point<int16_t> origin = window.get_position();

    std::vector<std::string> order;
    for (const test::DrawnQuad& quad : quads)
        order.push_back(quad.name);
    // Background, a ring per spot of the owned town, the town's own emblem
    // and the field's single-map emblem.
    EXPECT_EQ(order, (std::vector<std::string>{"backgrnd", "territory ring", "territory ring", "disc", "symbol",
                                               "disc", "symbol"}));
    // The indices follow the order just checked: 1 and 2 are the rings, 3 and 5 the discs of the
    // two emblems.
    const test::DrawnQuad& town_ring = quads[1];
    EXPECT_EQ(town_ring.left_top(), origin + Point<int16_t>(100, 200));
    // The ring picture is tinted with the colour of the owner's emblem, here 32, 160, 150 for
    // colour 4, at an opacity of 0.9.
    EXPECT_NEAR(town_ring.color.r(), 32 / 255.0f, 0.01f);
    EXPECT_NEAR(town_ring.color.g(), 160 / 255.0f, 0.01f);
    EXPECT_NEAR(town_ring.color.b(), 150 / 255.0f, 0.01f);
    EXPECT_NEAR(town_ring.color.a(), 0.9f, 0.01f);
    EXPECT_EQ(quads[2].left_top(), origin + Point<int16_t>(300, 220));
    // An emblem's disc sits 19 right of and 19 above its spot: (100, 200) gives (119, 181), and
    // (300, 220) gives (319, 201).
    EXPECT_EQ(quads[3].left_top(), origin + Point<int16_t>(119, 181));
    EXPECT_EQ(quads[5].left_top(), origin + Point<int16_t>(319, 201));

    // Nobody owns anything: only the picture.
    QuillCityState::get().set_town_owners({{TownOwner::TOWN, SPOT_TOWN, 0, "", 6, 4}});
    const auto bare = frame(window);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].name, "backgrnd");
}

TEST_F(WorldMap, CloseButtonAndEscapeHideItQuietly) {
    UIWorldMap window;
    EXPECT_EQ(window.button_pressed(0), Button::NORMAL);
    EXPECT_FALSE(window.is_active());
    window.make_active();
    // Only a press of escape closes the window. Its release and the press of another key, tried
    // first, must leave it open.
    window.send_key(0, false, true);
    EXPECT_TRUE(window.is_active());
    window.send_key(0, true, false);
    EXPECT_TRUE(window.is_active());
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
    // The log is checked at the end, so it covers the button, the reopening and escape together.
    EXPECT_TRUE(fx->host.sounds.empty());
}

TEST_F(WorldMap, WithoutThePictureTheWindowCannotBeReached) {
    // The archive is emptied before the window is built. With no background the size is zero, so
    // even the window's own corner is out of range, and with no spots there is nothing to mark.
    nx_ui = NxNode();
    const UIWorldMap window;
    EXPECT_EQ(window.get_dimension(), Point<int16_t>(0, 0));
    EXPECT_FALSE(window.is_in_range(window.get_position()));
    EXPECT_TRUE(window.get_spots().empty());
    EXPECT_FALSE(window.has_here());
}

}  // namespace
}  // namespace pq
