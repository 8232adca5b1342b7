// The mini map: its place and hidden state, the map's own art and
// projection, the dots and their tooltips, contested outposts and the title
// naming the owner of the map's town.
#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "app/string_utils.h"
#include "character/emblem_images.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "features/outposts/outpost_display.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "testserver/packet.h"
#include "ui/windows/maps/ui_mini_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Each id but the name matches a node that SetUp() writes below Map/Map1, and a test selects one
// by setting the host's map. A new id here needs its node there, and a change to a node has to be
// carried over to these notes and to the expected positions.
constexpr int32_t TOWN = 100000000;  // 200 x 150 art, scale 0.1, offset (50, 40), box (5, 5)-(195, 145)
constexpr int32_t NO_SCALE = 100000001;  // a canvas without a projection
constexpr int32_t NO_ART = 100000002;  // no "miniMap" at all
constexpr int32_t SWAPPED = 100000003;  // box corners swapped
constexpr int32_t HUGE_SCALE = 100000004;  // x scale 1e9, y scale NaN
constexpr int32_t BARE = 100000005;  // canvas and x scale only
constexpr int32_t NARROW_TOWN = 100140000;  // the first town's, 70 px wide: 20 px of room

// The size of TOWN's picture, which is also the window's size once that map is loaded. The title
// test works out the room for the owner's name from the width.
constexpr int16_t CANVAS_WIDTH = 200;
constexpr int16_t CANVAS_HEIGHT = 150;
// Written to the string archive for TOWN and measured in the title test, so both use the same
// text.
constexpr const char* TOWN_NAME = "Hollow";

// Writes a complete set of values, so maps that lack some are put together by hand in SetUp(). The
// box corners are stored as given, without sorting, which is how SWAPPED gets its box.
void put_mini_map(NxWriter::Node& map, uint16_t width, uint16_t height, double scale_x, double scale_y, double x,
                  double y, P lt, P rb) {
    NxWriter::Node& mini = map["miniMap"];
    test::put_picture(mini["canvas"], width, height);
    mini["quillScaleX"] = scale_x;
    mini["quillScaleY"] = scale_y;
    mini["quillX"] = x;
    mini["quillY"] = y;
    mini["quillBoxLT"] = NxVector{lt.x(), lt.y()};
    mini["quillBoxRB"] = NxVector{rb.x(), rb.y()};
}

// Runs the real mini map window against a recording host, which supplies the map, the player's
// position, the NPCs and the other players. Town owners, outposts and settings come from objects
// shared by the whole process, so they are reset around each test. The usual course is to fill
// these sources, call make_on() to load the map, and then draw or hover.
class MiniMap : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = std::make_unique<test::UIFixture>();
        // Resetting before any window is made gives the test the default place and visibility,
        // whatever ran before it.
        reset_state();

        NxWriter map;
        NxWriter::Node& folder = map.root()["Map"]["Map1"];
        put_mini_map(folder["100000000.img"], CANVAS_WIDTH, CANVAS_HEIGHT, 0.1, 0.1, 50, 40, P(5, 5), P(195, 145));
        test::put_picture(folder["100000001.img"]["miniMap"]["canvas"], 120, 80);
        folder["100000002.img"]["info"]["town"] = int64_t{1};
        put_mini_map(folder["100000003.img"], 160, 100, 0.1, 0.1, 0, 0, P(150, 90), P(10, 10));
        put_mini_map(folder["100000004.img"], 160, 100, 1e9, std::numeric_limits<double>::quiet_NaN(), 0, 0, P(4, 6),
                     P(150, 90));
        // The missing y scale, offsets and box corners are the point of this map: the projection
        // has to manage without them.
        NxWriter::Node& bare = folder["100000005.img"]["miniMap"];
        test::put_picture(bare["canvas"], 100, 100);
        bare["quillScaleX"] = 0.5;
        put_mini_map(folder["100140000.img"], 70, 60, 0.1, 0.1, 0, 0, P(0, 0), P(70, 60));
        nx_map = open(map, "Map.nx");
        name(nx_map["Map"]["Map1"]["100000000.img"]["miniMap"]["canvas"], "canvas");

        NxWriter strings;
        // TOWN is the one map that gets a name here.
        strings.root()["Map.img"]["heartland"]["100000000"]["mapName"] = std::string(TOWN_NAME);
        nx_string = open(strings, "String.nx");

        NxWriter art;
        NxWriter::Node& dots = art.root()["UIWindow2.img"]["QuillMiniMap"]["dot"];
        test::put_picture(dots["me"], 4, 4);
        test::put_picture(dots["player"], 4, 4);
        test::put_picture(dots["npc"], 4, 4);
        NxWriter::Node& mini = art.root()["UIWindow2.img"]["QuillOutpost"]["mini"];
        test::put_picture(mini["free"], 8, 8);
        test::put_picture(mini["held"], 8, 8);
        nx_ui = open(art, "UI.nx");
        const NxNode dot_art = nx_ui["UIWindow2.img"]["QuillMiniMap"]["dot"];
        name(dot_art["me"], "me");
        name(dot_art["player"], "player");
        name(dot_art["npc"], "npc");
        name(nx_ui["UIWindow2.img"]["QuillOutpost"]["mini"]["free"], "free");
        name(nx_ui["UIWindow2.img"]["QuillOutpost"]["mini"]["held"], "held");

        // At (0, 0) the player's own dot lands at (50, 40) on TOWN. The empty lists mean that a
        // test sees just the NPCs and players it adds itself.
        host().map = TOWN;
        host().position = P(0, 0);
        host().stage_npcs = std::vector<StageNpc>{};
        host().other_players = std::vector<P>{};
    }
    void TearDown() override {
        // The window goes before the UI it works with, and the shared state is reset once no
        // window is left to read it. The base class cleans up last.
        minimap.reset();
        ui.reset();
        reset_state();
        nx_map = NxNode();
        WidgetTest::TearDown();
    }
    // "(0, 0)" is the stored form of a window that was never placed, and "0" that of a shown one.
    // The other three objects outlive a single test, so an owner, outpost or emblem left in them
    // would show up in the next.
    static void reset_state() {
        (void)Configuration::get<PosMINIMAP>().set_string("(0, 0)");
        (void)Configuration::get<MiniMapType>().set_string("0");
        QuillCityState::get().reset();
        outpost_display().reset();
        EmblemImages::get().reset();
    }

    // A cast to a reference throws if the host is of another type, so the test ends with an error
    // and no null check is needed.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    test::RecordingState& state() { return ui->state(); }
    // Destroys the window made before, so references from an earlier call must not be used. The
    // constructor reads the saved place and visibility, which means a test sets them before
    // calling this.
    UIMiniMap& make() {
        minimap = std::make_unique<UIMiniMap>();
        return *minimap;
    }
    // A new window after one step on the host's map.
    UIMiniMap& make_on(int32_t map) {
        // The map is set before the step because update() is what loads it. After make() alone the
        // window has no size.
        host().map = map;
        make();
        minimap->update();
        return *minimap;
    }
    std::vector<std::string> frame_names() {
        // A new frame is begun first, so the names belong to this one draw.
        new_frame();
        minimap->draw(1.0f);
        return drawn_names();
    }
    // Hovers the window at an offset from its top-left corner; the tooltip
    // text it leaves ("" for none).
    std::string hover(P offset) {
        minimap->send_cursor(false, minimap->get_position() + offset);
        // The tooltip is shared by the UI, so its text counts only while the mini map is its
        // parent.
        return state().text_parent == Tooltip::MINIMAP ? state().shown_text : "";
    }
    // Makes the given name the sole owner entry and raises the counter. The window compares the
    // counter to see whether its title is out of date, so a change to the list alone would go
    // unnoticed.
    void own_town(const std::string& owner, uint8_t colour = 5) {
        QuillCityState& city = QuillCityState::get();
        city.town_owners = {TownOwner{0, TOWN, 77, owner, 3, colour}};
        ++city.town_owners_version;
    }
    // An id of 0 means nobody, and the name is then left empty. The owner is otherwise "Ann" and
    // the capturer "Bob", the names the expected tooltips contain.
    static OutpostRecord outpost(P at, int32_t owner, int32_t capturer, uint8_t capture_state) {
        OutpostRecord record;
        record.id = 1;
        record.position = at;
        record.owner_id = owner;
        record.owner_name = owner != 0 ? "Ann" : "";
        record.capturer_id = capturer;
        record.capturer_name = capturer != 0 ? "Bob" : "";
        record.capture_state = capture_state;
        return record;
    }

    std::unique_ptr<test::UIFixture> ui;
    std::unique_ptr<UIMiniMap> minimap;
};

TEST_F(MiniMap, ANeverPlacedWindowOpensAtSixSix) {
    // The setting holds "(0, 0)" here, which opens at (6, 6) and not in the corner. A stored place
    // such as (300, 40) is used as it is.
    EXPECT_EQ(make().get_position(), P(6, 6));
    EXPECT_EQ(minimap->get_dimension(), P(0, 0)) << "no size before a map is loaded";
    ASSERT_TRUE(Configuration::get<PosMINIMAP>().set_string("(300, 40)"));
    EXPECT_EQ(make().get_position(), P(300, 40));
}

TEST_F(MiniMap, TheMinimapKeyShowsAndHidesAndRemembersIt) {
    ASSERT_TRUE(Configuration::get<MiniMapType>().set_string("3"));
    make();
    EXPECT_FALSE(minimap->is_active());
    // The second argument tells a press from a release and the third marks Escape, so a press
    // without Escape is the one combination that toggles.
    minimap->send_key(7, false, false);
    minimap->send_key(7, true, true);
    EXPECT_FALSE(minimap->is_active()) << "a release and Escape do nothing";
    minimap->send_key(7, true, false);
    EXPECT_TRUE(minimap->is_active());
    // The toggle writes the setting at once: "0" for shown and "3" for hidden.
    EXPECT_EQ(Configuration::get<MiniMapType>().get_string(), "0");
    minimap->send_key(7, true, false);
    EXPECT_FALSE(minimap->is_active());
    EXPECT_EQ(Configuration::get<MiniMapType>().get_string(), "3");
    ASSERT_TRUE(Configuration::get<MiniMapType>().set_string("2"));
    EXPECT_TRUE(make().is_active()) << "only 3 hides it";
}

TEST_F(MiniMap, AMapWithoutArtShowsNothingUntilOneWithArtComes) {
    // An NPC stands at the very point hovered below, so an empty tooltip is due to the map and not
    // to a missing NPC.
    host().stage_npcs = std::vector<StageNpc>{{1, 9000, P(0, 0), true, "Gale", ""}};
    for (const int32_t map : {NO_ART, NO_SCALE}) {
        SCOPED_TRACE(map);
        make_on(map);
        // NO_SCALE does have a picture, but without a projection no dot could be placed, so it is
        // treated like a map with no art.
        EXPECT_FALSE(minimap->has_canvas());
        EXPECT_EQ(minimap->get_dimension(), P(0, 0));
        EXPECT_TRUE(frame_names().empty());
        EXPECT_EQ(hover(P(50, 40)), "");
    }
    host().map = TOWN;
    minimap->update();
    EXPECT_EQ(minimap->get_dimension(), P(CANVAS_WIDTH, CANVAS_HEIGHT)) << "the same window, no rebuild";
    // With no outposts or other players, the frame is the picture, the NPC and the player's own
    // dot on top of it.
    EXPECT_EQ(frame_names(), (std::vector<std::string>{"canvas", "npc", "me"}));
    EXPECT_EQ(hover(P(50, 40)), "Gale");
}

TEST_F(MiniMap, ProjectionHeldInTheBoxWhateverTheScale) {
    struct Case {
        int32_t map;
        P position;
        P expected;
    };
    // A position is scaled, shifted by the offset, rounded and then held in the box. On TOWN (300,
    // -100) gives 30 + 50 = 80 and -10 + 40 = 30, while (-1000, 30000) gives -50 and 3040, held to
    // 5 and 145. With swapped corners the left-top corner wins: 200 is first lowered to 10 and
    // then raised to 150.
    const Case cases[] = {
        {TOWN, P(0, 0), P(50, 40)},
        {TOWN, P(300, -100), P(80, 30)},
        {TOWN, P(-1000, 30000), P(5, 145)},
        {TOWN, P(14, 0), P(51, 40)},  // 51.4 rounds down
        {TOWN, P(15, 0), P(52, 40)},  // 51.5 rounds away from zero
        {SWAPPED, P(0, 0), P(150, 90)},
        {SWAPPED, P(2000, 2000), P(150, 90)},
        {HUGE_SCALE, P(1, 7), P(150, 6)},  // 1e9 held in 16 bits, then the box; NaN to the box's top
        {HUGE_SCALE, P(-1, 0), P(4, 6)},
        {BARE, P(100, 100), P(0, 0)},  // missing values read 0: every dot on the (0, 0) box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.position.x() << ", " << c.position.y() << ")");
        // The projection belongs to the loaded map, so each case loads its own before asking.
        make_on(c.map);
        EXPECT_EQ(minimap->to_minimap(c.position), c.expected);
    }
}

TEST_F(MiniMap, DotsInTheirOrderAtTheirProjections) {
    host().position = P(100, 100);
    // The second NPC is inactive. It would appear at (30, 40), inside the box, so its absence from
    // the frame comes from that flag.
    host().stage_npcs = std::vector<StageNpc>{{1, 9000, P(200, 0), true, "Gale", ""},
                                              {2, 9001, P(-200, 0), false, "Hidden", ""}};
    host().other_players = std::vector<P>{P(0, 300)};
    outpost_display().outposts = {outpost(P(400, 0), 3, 0, 0)};
    make_on(TOWN);
    new_frame();
    minimap->draw(1.0f);
    const auto quads = drawn_pictures();
    // The order is the order of painting: NPCs, outposts, other players and last the player, who
    // is never covered by another dot. The assertion also guards the indexes below.
    ASSERT_EQ(drawn_names(), (std::vector<std::string>{"canvas", "npc", "held", "player", "me"}));
    const P at = minimap->get_position();
    EXPECT_EQ(quads[0].left_top(), at);
    // The NPC at x 200 lands at 50 + 20 = 70. Each picture's corner sits on the projected point
    // itself, not shifted to centre it. The window's place is added because quads are in screen
    // coordinates, so this one starts at (76, 46).
    EXPECT_EQ(quads[1].left_top(), at + P(70, 40));
    EXPECT_EQ(quads[2].left_top(), at + P(90, 40));
    EXPECT_EQ(quads[3].left_top(), at + P(50, 70));
    EXPECT_EQ(quads[4].left_top(), at + P(60, 50));
}

TEST_F(MiniMap, NpcTooltipReachesFivePixelsAcrossAndTenUp) {
    host().stage_npcs = std::vector<StageNpc>{{1, 9000, P(0, 0), true, "Gale", "Blacksmith"},
                                              {2, 9001, P(500, 0), true, "Iris", ""},
                                              {3, 9002, P(1000, 0), false, "Hidden", ""}};
    make_on(TOWN);
    // Where Gale's position (0, 0) lands in the window. The case offsets are measured from here.
    const P gale(50, 40);
    struct Case {
        P offset;
        std::string text;
    };
    // Each limit is tried with its last pixel inside and the first one outside: 5 and 6 to either
    // side, 10 and 11 upwards, 1 and 2 downwards. Iris stands at x 500, which lands 50 pixels
    // right of Gale, and the inactive NPC at x 1000 lands 100 pixels right.
    const Case cases[] = {
        {P(5, 0), "Gale (Blacksmith)"}, {P(-5, 0), "Gale (Blacksmith)"}, {P(6, 0), ""}, {P(-6, 0), ""},
        {P(0, -10), "Gale (Blacksmith)"}, {P(0, -11), ""}, {P(0, 1), "Gale (Blacksmith)"}, {P(0, 2), ""},
        {P(50, 0), "Iris"},  // no function line: the name alone
        {P(100, 0), ""},  // an inactive NPC has no tooltip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x() << "," << c.offset.y());
        EXPECT_EQ(hover(gale + c.offset), c.text);
    }
    // The last case left no tooltip, so one is opened again to give remove_cursor() something to
    // clear.
    hover(gale);
    minimap->remove_cursor();
    EXPECT_EQ(state().text_parent, Tooltip::NONE);
}

TEST_F(MiniMap, OutpostTooltipsAndBlinkingNeedBothCaptureMarks) {
    struct Case {
        int32_t owner;
        int32_t capturer;
        uint8_t capture_state;
        std::string text;
    };
    // The capture is mentioned when there is a capturer and the state is 1. The second and third
    // rows have one of the two marks each and read as plainly owned, and without an owner the text
    // is "Free" whatever the state.
    const Case cases[] = {
        {3, 4, 1, "Outpost: Ann (Bob taking it)"},
        {3, 4, 0, "Outpost: Ann"},
        {3, 0, 1, "Outpost: Ann"},
        {0, 0, 0, "Outpost: Free"},
        {0, 4, 2, "Outpost: Free"},
        {3, 4, 3, "Outpost: Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const OutpostRecord record = outpost(P(0, 0), c.owner, c.capturer, c.capture_state);
        // The text is checked straight from the function and again below through the window, so a
        // mismatch shows which of the two is at fault.
        EXPECT_EQ(outpost_tooltip(record), c.text);
        outpost_display().outposts = {record};
        make_on(TOWN);
        // The marker's reach: 3 left, 9 right, 15 up, 1 down of its point.
        EXPECT_EQ(hover(P(50 - 3, 40 - 15)), c.text);
        EXPECT_EQ(hover(P(50 + 9, 40 + 1)), c.text);
        EXPECT_EQ(hover(P(50 + 10, 40)), "");
        const std::string marker = c.owner != 0 ? "held" : "free";
        const bool blinks = c.capturer != 0 && c.capture_state == OutpostRecord::TAKING;
        // make_on() has already run one update, so counting starts at 1. A blinking marker is seen
        // in steps 1 to 29, gone in 30 to 59 and back in 60 to 89; other markers must be there in
        // all of them.
        for (int step = 1; step < 90; ++step) {
            const bool phase_off = (step / 30) % 2 == 1;
            const auto names = frame_names();
            const bool shown = std::find(names.begin(), names.end(), marker) != names.end();
            ASSERT_EQ(shown, !(blinks && phase_off)) << "after step " << step;
            minimap->update();
        }
    }
}

TEST_F(MiniMap, TitleNamesTheTownOwnerWithinTheRoom) {
    // The widths are measured with the font in use, so the test doesn't depend on fixed letter
    // sizes.
    const int32_t name_width = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, TOWN_NAME).width();
    const int32_t dot_width = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, "\xC2\xB7").width();
    // The picture's 200 pixels, less the map name, the separating dot and the fixed spacing, leave
    // 154 minus the two measured widths for the owner's name.
    const int32_t room = CANVAS_WIDTH - (name_width + dot_width + 26) - 20;
    // Stops early if the font leaves too little room for the checks below to mean anything.
    ASSERT_GE(room, 24);

    make_on(TOWN);
    EXPECT_FALSE(minimap->shows_title()) << "nobody owns the town";

    own_town("Ann");
    minimap->update();
    ASSERT_TRUE(minimap->shows_title()) << "a new counter rebuilds the title";
    EXPECT_EQ(minimap->get_owner_text().get_text(), "Ann");
    new_frame();
    minimap->draw(1.0f);
    bool owner_tinted = false;
    const Color blue = emblem_text_colours(5);
    // One letter in the owner's colour is enough. Blue and red are compared with a small tolerance
    // because the recorded colours are floating-point values.
    for (const test::DrawnQuad& quad : drawn())
        if (quad.name == "glyph" && std::abs(quad.color.b() - blue.b()) < 1e-3f &&
            std::abs(quad.color.r() - blue.r()) < 1e-3f)
            owner_tinted = true;
    EXPECT_TRUE(owner_tinted) << "the owner's name in its emblem colour";

    // Sixty wide letters can't fit in the room, so this name must be shortened.
    const std::string long_name(60, 'W');
    // Two-byte letters, then three-byte ones.
    const std::string wide_name = "\xC3\x85sa \xC3\x98rnulfsd\xC3\xB3ttir "
                                  "\xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5\xE6\x9C\xAC"
                                  "\xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5\xE6\x9C\xAC";
    // The same checks run on one-byte and on longer letters, since a cut at a byte count could
    // split one of the latter.
    for (const std::string& owner : {long_name, wide_name}) {
        own_town(owner);
        minimap->update();
        ASSERT_TRUE(minimap->shows_title());
        const std::string shown = minimap->get_owner_text().get_text();
        EXPECT_LE(minimap->get_owner_text().width(), room);
        // More than two characters means that something of the name is left in front of the dots,
        // and it keeps the subtraction below from wrapping round.
        ASSERT_GT(shown.size(), 2u);
        EXPECT_EQ(shown.substr(shown.size() - 2), "..");
        const std::string kept = shown.substr(0, shown.size() - 2);
        EXPECT_EQ(owner.substr(0, kept.size()), kept);
        // Cutting at the full length changes nothing when the text ends on a whole character. A
        // split last letter would be dropped, and the two would differ.
        EXPECT_EQ(utf8_cut(kept, kept.size()), kept) << "whole characters only";
    }

    // Without a new counter the title stays as it was.
    QuillCityState::get().town_owners.front().owner_name = "Bea";
    minimap->update();
    EXPECT_NE(minimap->get_owner_text().get_text(), "Bea");
    // The new name was in the list already; raising the counter is what makes the next update()
    // read it.
    ++QuillCityState::get().town_owners_version;
    minimap->update();
    EXPECT_EQ(minimap->get_owner_text().get_text(), "Bea");

    // The owner's entry stays in the list, but with an empty name there is nothing to put in the
    // title.
    QuillCityState::get().town_owners.front().owner_name.clear();
    ++QuillCityState::get().town_owners_version;
    minimap->update();
    EXPECT_FALSE(minimap->shows_title()) << "an owner without a name";
}

TEST_F(MiniMap, NoTitleWhereTheRoomIsTooSmall) {
    // The counter needn't be raised here because the window is made afterwards. The owner is
    // entered for TOWN, the town that NARROW_TOWN belongs to.
    QuillCityState::get().town_owners = {TownOwner{0, TOWN, 77, "Ann", 3, 5}};
    make_on(NARROW_TOWN);
    // The map itself is loaded, so the missing title is not caused by missing art.
    EXPECT_TRUE(minimap->has_canvas());
    EXPECT_FALSE(minimap->shows_title());
}

TEST_F(MiniMap, TownOfMapAndOwnerColours) {
    // Three towns are paired with themselves and with one further map each: 100140000 leads to
    // 100000000, for example. A map outside them, zero and a negative id give 0, which stands for
    // no town.
    const std::pair<int32_t, int32_t> towns[] = {
        {100000000, 100000000}, {100140000, 100000000}, {100050000, 100050000}, {100150000, 100050000},
        {100100000, 100100000}, {100160000, 100100000}, {100010000, 0},         {0, 0},
        {-100000000, 0},
    };
    for (const auto& [map, town] : towns)
        EXPECT_EQ(town_of_map(map), town) << map;

    EXPECT_FLOAT_EQ(emblem_text_colours(0).g(), 0.45f);
    EXPECT_FLOAT_EQ(emblem_text_colours(8).r(), 0.67f);
    EXPECT_FLOAT_EQ(emblem_text_colours(9).g(), 0.45f) << "above 8: entry 0";
    // Entry 5 is the default colour of own_town(), which the title test looks for.
    EXPECT_FLOAT_EQ(emblem_text_colours(5).b(), 1.0f);
}


// The outpost packet (424) through its handler to the mini map: only a
// capture the server calls taking (state 1) is told as one and blinks; a
// paused or resetting one, whose box on the stage says so, is not.
class MiniMapOutpostState : public MiniMap {
protected:
    void SetUp() override {
        MiniMap::SetUp();
        // The handlers are registered after the shared state has been reset. From then on a
        // dispatched packet fills the same outpost display that the window reads.
        register_handlers(dispatcher);
    }
    // Ann's outpost at the map's (0, 0), with Bob's alliance at the flag in
    // the given capture state.
    void server_outpost(int8_t state) {
        testserver::Packet packet(424);
        // Ann's id 3 and Bob's id 4 are both set, so the capturer is present in every case and the
        // state alone decides the result.
        packet.i8(1).i32(7).i16(0).i16(0).i16(60).i32(3).str("Ann").i32(4).str("Bob");
        // The state is the third byte of this row. The others stay fixed, so the cases differ in
        // nothing else.
        packet.i8(4).i8(10).i8(state).i8(6).i8(20).i8(10);
        // The packet's bytes are copied into signed ones because that is the form dispatch() is
        // given.
        const std::vector<int8_t> bytes(packet.body().begin(), packet.body().end());
        dispatcher.dispatch(bytes.data(), bytes.size());
    }
    // Whether the held marker is missing from any of 90 frames.
    bool marker_blinks() {
        bool hidden = false;
        // Ninety steps cover a full stretch of 30 hidden ones. The result stays true once a frame
        // without the marker has been seen.
        for (int step = 0; step < 90; ++step) {
            const auto names = frame_names();
            hidden = hidden || std::find(names.begin(), names.end(), "held") == names.end();
            minimap->update();
        }
        return hidden;
    }

    PacketDispatcher dispatcher;
};

TEST_F(MiniMapOutpostState, OnlyATakingCaptureIsToldAndBlinks) {
    const struct {
        int8_t state;
        const char* text;
        bool blinks;
    } cases[] = {
        {0, "Outpost: Ann", false},
        {1, "Outpost: Ann (Bob taking it)", true},
        {2, "Outpost: Ann", false},  // paused: an enemy at the flag
        {3, "Outpost: Ann", false},  // resetting: nobody at the flag
        {9, "Outpost: Ann", false},  // a state the game does not know
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.state});
        server_outpost(c.state);
        // Each case sends the same outpost again. A count of one shows that the packet replaced
        // the earlier record and didn't add to it.
        ASSERT_EQ(outpost_display().get_outposts().size(), 1u);
        // A new window for each case starts its blinking from the beginning.
        make_on(TOWN);
        EXPECT_EQ(hover(P(50, 40)), c.text);
        EXPECT_EQ(marker_blinks(), c.blinks);
    }
}

}  // namespace
}  // namespace pq
