#include "gameplay/map/map_portals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/graphics_gl.h"

#include "../../support/map_ground_archive.h"
#include "../../support/render_fixture.h"

namespace pq {
namespace {

constexpr int32_t this_map = 100000000;

void add_portal(NxWriter::Node& portals, const char* id, int32_t type, const char* name, const char* target_name,
                int32_t target_map, int16_t x, int16_t y) {
    NxWriter::Node& p = portals[id];
    p["pt"] = type;
    p["pn"] = name;
    p["tn"] = target_name;
    p["tm"] = target_map;
    p["x"] = x;
    p["y"] = y;
}

// The portal art (a 30 px wide visible portal, a 40 px wide hidden one) and
// a map of portals of every kind, on a started renderer that records quads.
class MapPortalsTest : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));

        NxWriter writer;
        auto& game = writer.root()["MapHelper.img"]["portal"]["game"];
        game["pv"]["0"] = NxPixels::solid(30, 60, 0, 200, 0);
        game["pv"]["0"]["delay"] = 100;
        game["pv"]["1"] = NxPixels::solid(30, 60, 0, 100, 0);
        game["ph"]["default"]["portalContinue"]["0"] = NxPixels::solid(40, 60, 200, 0, 0);

        auto& portals = writer.root()["map"]["portal"];
        add_portal(portals, "0", 0, "sp", "", 999999999, 100, 300);
        add_portal(portals, "1", 2, "out", "in", 100000001, 500, 300);
        add_portal(portals, "2", 10, "hidden", "sp", 999999999, 800, 300);
        add_portal(portals, "3a", 1, "east", "west", this_map, 1200, 300);     // id 3
        add_portal(portals, "foo", 2, "foo", "", 100000001, 1300, 300);       // no number: skipped
        add_portal(portals, "200", 2, "twohundred", "", 100000001, 1400, 300);  // 128 or more: skipped
        add_portal(portals, "4", 3, "out", "", 100000001, 1500, 300);         // a name seen before
        add_portal(portals, "06", 2, "six", "", 100000001, 1600, 300);        // id 6, loaded first
        add_portal(portals, "6", 2, "six again", "", 100000001, 1700, 300);
        root = archives.open(writer, "Map.nx");
        MapPortals::init(root);
        portals_ = MapPortals(root["map"]["portal"], this_map);
    }

    void TearDown() override {
        // The shared art of later programs' tests must not point into this
        // test's archive, which closes now.
        MapPortals::init(NxNode());
    }

    // The widths of the quads one draw of the portals appends; the view keeps
    // every portal on the screen.
    std::vector<int16_t> drawn_widths() {
        gl().begin_frame();
        portals_.draw({-400, 0}, 1.0f);
        std::vector<int16_t> widths;
        for (const Quad& q : gl().quads()) {
            widths.push_back(static_cast<int16_t>(q.vertices[2].x - q.vertices[0].x));
        }
        std::sort(widths.begin(), widths.end());
        return widths;
    }

    test::GeneratedArchives archives;
    NxNode root;
    MapPortals portals_;
};

TEST_F(MapPortalsTest, LoadsPortalsByIdAndName) {
    EXPECT_EQ(portals_.get_portals().size(), 6u);
    EXPECT_EQ(portals_.get_portal_by_id(3), Point<int16_t>(1200, 270));
    EXPECT_EQ(portals_.get_portal_by_id(0), Point<int16_t>(100, 270));
    EXPECT_EQ(portals_.get_portal_by_id(6), Point<int16_t>(1600, 270));  // the first id 6 stays
    EXPECT_EQ(portals_.get_portal_by_id(5), Point<int16_t>(0, 0));
    EXPECT_EQ(portals_.get_portal_by_id(200), Point<int16_t>(0, 0));
    EXPECT_EQ(portals_.get_portal_by_id(255), Point<int16_t>(0, 0));

    EXPECT_EQ(portals_.get_portal_by_name("out"), Point<int16_t>(500, 270));  // loaded first
    EXPECT_EQ(portals_.get_portal_by_name("east"), Point<int16_t>(1200, 270));
    EXPECT_EQ(portals_.get_portal_by_name("foo"), Point<int16_t>(0, 0));
    EXPECT_EQ(portals_.get_portal_by_name("nowhere"), Point<int16_t>(0, 0));
    // "six again" was not loaded, but its name leads to the portal under its id.
    EXPECT_EQ(portals_.get_portal_by_name("six again"), Point<int16_t>(1600, 270));
}

TEST_F(MapPortalsTest, WarpInfoOfEachKind) {
    const auto& by_id = portals_.get_portals();
    const WarpInfo& out = by_id.at(1).get_warp_info();
    EXPECT_EQ(out.mapid, 100000001);
    EXPECT_EQ(out.toname, "in");
    EXPECT_EQ(out.name, "out");
    EXPECT_TRUE(out.valid);
    EXPECT_FALSE(out.intramap);

    const WarpInfo& inside = by_id.at(3).get_warp_info();
    EXPECT_TRUE(inside.valid);
    EXPECT_TRUE(inside.intramap);

    const WarpInfo& nowhere = by_id.at(2).get_warp_info();
    EXPECT_FALSE(nowhere.valid);
    EXPECT_FALSE(nowhere.intramap);

    const WarpInfo none;
    EXPECT_EQ(none.mapid, 999999999);
    EXPECT_FALSE(none.valid);
    EXPECT_EQ(by_id.at(1).get_type(), 2);
}

TEST_F(MapPortalsTest, PortalBoxIsInclusive) {
    const Portal& hidden = portals_.get_portals().at(2);  // at (800, 300)
    EXPECT_EQ(hidden.bounds(), Rectangle<int16_t>(775, 825, 200, 325));
    struct Case {
        Point<int16_t> player;
        bool touched;
    };
    const Case cases[] = {
        {{775, 200}, true}, {{825, 325}, true}, {{800, 300}, true},
        {{774, 300}, false}, {{826, 300}, false}, {{800, 199}, false}, {{800, 326}, false},
    };
    for (const Case& c : cases) {
        portals_.update(c.player);
        EXPECT_EQ(portals_.get_portals().at(2).is_touched(), c.touched) << c.player.x() << "," << c.player.y();
        // Only types 3 and 10 keep track.
        EXPECT_FALSE(portals_.get_portals().at(1).is_touched());
    }
}

TEST_F(MapPortalsTest, WarpsAtMostOnceEvery48Steps) {
    const Point<int16_t> on_portal(500, 300);
    for (int step = 0; step < 47; ++step) {
        portals_.update(on_portal);
        ASSERT_FALSE(portals_.find_warp_at(on_portal).valid) << "step " << step;
    }
    portals_.update(on_portal);
    EXPECT_EQ(portals_.find_warp_at(on_portal).name, "out");
    // Held on: the next warp comes 48 steps later.
    EXPECT_FALSE(portals_.find_warp_at(on_portal).valid);
    for (int step = 0; step < 47; ++step) {
        portals_.update(on_portal);
        ASSERT_FALSE(portals_.find_warp_at(on_portal).valid) << "step " << step;
    }
    portals_.update(on_portal);
    EXPECT_TRUE(portals_.find_warp_at(on_portal).valid);

    // A search that finds nothing also waits 48 steps before the next.
    for (int step = 0; step < 48; ++step) {
        portals_.update({0, 0});
    }
    EXPECT_FALSE(portals_.find_warp_at({3000, 3000}).valid);
    portals_.update(on_portal);
    EXPECT_FALSE(portals_.find_warp_at(on_portal).valid);
}

TEST_F(MapPortalsTest, EmptyPortalsWaitToo) {
    MapPortals empty;
    EXPECT_EQ(empty.get_portal_by_id(0), Point<int16_t>(0, 0));
    for (int step = 0; step < 48; ++step) {
        empty.update({0, 0});
    }
    EXPECT_FALSE(empty.find_warp_at({0, 0}).valid);
}

TEST_F(MapPortalsTest, HiddenPortalsShowOnlyWhileTouched) {
    // Away from the hidden portal: the two visible portals (type 2) only;
    // types 0, 1 and 3 have no art.
    portals_.update({0, 0});
    EXPECT_EQ(drawn_widths(), (std::vector<int16_t>{30, 30}));

    portals_.update({800, 300});
    EXPECT_EQ(drawn_widths(), (std::vector<int16_t>{30, 30, 40}));

    portals_.update({826, 300});
    EXPECT_EQ(drawn_widths(), (std::vector<int16_t>{30, 30}));
}

TEST_F(MapPortalsTest, WithoutArtNothingIsDrawn) {
    MapPortals::init(NxNode());
    portals_.update({800, 300});
    EXPECT_TRUE(drawn_widths().empty());
}

}  // namespace
}  // namespace pq
