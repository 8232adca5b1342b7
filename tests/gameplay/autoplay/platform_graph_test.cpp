/*
 * Builds platform graphs from small hand-drawn maps and compares their platforms, edges and costs
 * with exact values. A test fills a MapLayout with footholds and ladders, LayoutGraph turns it
 * into a graph, and two helpers pick one platform's edges of one kind. Platforms are numbered in
 * the order their footholds were drawn, so the first chain is platform 0 in these maps. Y grows
 * downwards: a floor at -200 lies above one at 0. Several cases sit on both sides of a limit, so
 * that a shift of one pixel fails.
 */
#include "gameplay/autoplay/platform_graph.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../../support/auto_play_fixture.h"
#include "layouts/map_layouts.h"

namespace pq {
namespace {

using layouts::MapLayout;
using test::LayoutGraph;

// The pointers lead into the graph's own edge lists, so the graph must outlive the result. The
// edges keep their order, and a platform number out of range throws from at().
std::vector<const PlatformEdge*> graph_edges_of(const PlatformGraph& graph, int32_t platform, EdgeKind kind) {
    std::vector<const PlatformEdge*> out;
    for (const PlatformEdge& edge : graph.platforms().at(static_cast<size_t>(platform)).edges)
        if (edge.kind == kind)
            out.push_back(&edge);
    return out;
}

std::vector<int16_t> graph_from_xs(const PlatformGraph& graph, int32_t platform, EdgeKind kind) {
    std::vector<int16_t> out;
    for (const PlatformEdge* edge : graph_edges_of(graph, platform, kind))
        out.push_back(edge->from_x);
    return out;
}

TEST(PlatformGraph, TheFieldDescribesAsItsGoldenFile) {
    LayoutGraph field(layouts::autoplay_field());
    const std::string path = std::string(PQ_SOURCE_DIR) + "/tests/gameplay/autoplay/autoplay_field.graph";
    // With the variable set, the golden file is rewritten first and then compared with the graph
    // it came from. The stream is a temporary that closes at the end of the statement, so the read
    // below sees the whole text.
    if (std::getenv("PQ_WRITE_GOLDEN") != nullptr)
        std::ofstream(path) << field.graph.describe();
    std::ifstream in(path);
    std::stringstream golden;
    golden << in.rdbuf();
    ASSERT_FALSE(golden.str().empty()) << path;
    EXPECT_EQ(field.graph.describe(), golden.str());
}

TEST(PlatformGraph, AGapInALinkedChainHasNoFloorAndNoMoves) {
    MapLayout layout;
    const uint16_t first = layout.chain({{0, 0}, {100, 0}});
    layout.chain({{200, 0}, {300, 0}});
    // Foothold ids start at 1, so id n sits at index n - 1. These two lines link footholds 1 and 2
    // to each other although nothing spans x 100 to 200.
    layout.footholds[first - 1].next = static_cast<uint16_t>(first + 1);
    layout.footholds[first].prev = first;
    layout.chain({{-100, 100}, {400, 100}});
    layout.chain({{120, -40}, {180, -40}});  // a ledge over the gap
    LayoutGraph g(layout);
    ASSERT_EQ(g.graph.size(), 3u);
    EXPECT_EQ(g.graph.platforms()[0].footholds.size(), 2u);
    int16_t y = 7;
    EXPECT_FALSE(g.graph.y_at(0, 150, y));
    EXPECT_TRUE(g.graph.y_at(0, 100, y));
    EXPECT_TRUE(g.graph.y_at(0, 200, y));
    // The ledge hangs right above the gap, so a start chosen from the platform's outer ends alone
    // could offer a jump to it from where there is no floor.
    for (const PlatformEdge& edge : g.graph.platforms()[0].edges)
        EXPECT_FALSE(edge.from_x > 100 && edge.from_x < 200) << edge.describe();
}

TEST(PlatformGraph, AWallSplitsAChainAndBelongsToNoPlatform) {
    MapLayout layout;
    const uint16_t first = layout.chain({{0, 0}, {100, 0}, {100, -50}, {200, -50}});
    LayoutGraph g(layout);
    EXPECT_EQ(g.graph.size(), 2u);
    EXPECT_EQ(g.graph.platform_of_foothold(first), 0);
    EXPECT_EQ(g.graph.platform_of_foothold(static_cast<uint16_t>(first + 1)), -1);
    EXPECT_EQ(g.graph.platform_of_foothold(static_cast<uint16_t>(first + 2)), 1);
}

TEST(PlatformGraph, AWallNextToAFreeEndStopsTheWalkOff) {
    // The floor ends freely at x 200. A wall 2 px beyond that end, or 2 px before it, takes the
    // walk-off at 200 away; one 3 px beyond does not. The left end at 0 stays open in all three
    // cases.
    for (const auto& [wall_x, walks] : {std::pair{202, false}, std::pair{203, true}, std::pair{198, false}}) {
        MapLayout layout;
        layout.chain({{0, 0}, {200, 0}});
        layout.chain({{-200, 100}, {400, 100}});
        layout.line(static_cast<int16_t>(wall_x), -50, static_cast<int16_t>(wall_x), -5);
        LayoutGraph g(layout);
        EXPECT_EQ(graph_from_xs(g.graph, 0, EdgeKind::WALK_OFF), walks ? (std::vector<int16_t>{0, 200}) : (std::vector<int16_t>{0}))
            << wall_x;
    }
}

TEST(PlatformGraph, DropsReachAtMost590Down) {
    for (const auto& [fall, drops] : {std::pair{590, true}, std::pair{591, false}}) {
        MapLayout layout;
        layout.chain({{0, 0}, {100, 0}});
        layout.chain({{-100, static_cast<int16_t>(fall)}, {300, static_cast<int16_t>(fall)}});
        LayoutGraph g(layout);
        EXPECT_EQ(graph_edges_of(g.graph, 0, EdgeKind::DROP).empty(), !drops) << fall;
    }
}

TEST(PlatformGraph, DropsTowardOneTargetAre120Apart) {
    MapLayout layout;
    layout.chain({{0, 0}, {400, 0}});
    layout.chain({{-100, 100}, {500, 100}});
    LayoutGraph g(layout);
    // The first start lies 5 px in from the left end; after 365 the next would be 485, past the
    // right end at 400.
    EXPECT_EQ(graph_from_xs(g.graph, 0, EdgeKind::DROP), (std::vector<int16_t>{5, 125, 245, 365}));
    for (const PlatformEdge* edge : graph_edges_of(g.graph, 0, EdgeKind::DROP)) {
        EXPECT_EQ(edge->cost, 100 / 4 + 60);
        EXPECT_EQ(edge->to_x, edge->from_x);
    }
}

// Down held over a ladder's top takes hold of the ladder: no drop starts
// within 10 px of one whose top lies under the feet; a ladder hanging below
// the floor, or 11 px aside, changes nothing.
TEST(PlatformGraph, NoDropStartsWhereDownTakesHoldOfALadder) {
    struct Case {
        int16_t ladder_x;
        int16_t ladder_top;
        std::vector<int16_t> drops;
    };
    // In the first case the start moves on from 125 to 165, and the 120 px spacing counts from
    // there: 285 follows, and 405 would lie past the floor's end.
    const std::vector<Case> cases = {
        {135, 0, {5, 165, 285}},        // 125 and 145 lie 10 px from it
        {136, 0, {5, 125, 245, 365}},   // 125 lies 11 px from it
        {125, 10, {5, 125, 245, 365}},  // its top lies 10 px below the floor
    };
    for (const Case& c : cases) {
        MapLayout layout;
        layout.chain({{0, 0}, {400, 0}});
        layout.chain({{-100, 100}, {500, 100}});
        layout.ladders.push_back({c.ladder_x, c.ladder_top, 90, true});
        LayoutGraph g(layout);
        EXPECT_EQ(graph_from_xs(g.graph, 0, EdgeKind::DROP), c.drops) << c.ladder_x << " " << c.ladder_top;
    }
}

TEST(PlatformGraph, AFloor14PxOverheadGetsNoStraightJump) {
    MapLayout layout;
    layout.chain({{0, 0}, {200, 0}});
    layout.chain({{100, -14}, {300, -14}});
    LayoutGraph g(layout);
    for (const PlatformEdge* edge : graph_edges_of(g.graph, 0, EdgeKind::JUMP))
        EXPECT_NE(edge->to_x, edge->from_x) << edge->describe();
    // 40 px overhead: straight jumps, at least 60 px apart.
    MapLayout higher;
    higher.chain({{0, 0}, {200, 0}});
    higher.chain({{100, -40}, {300, -40}});
    LayoutGraph h(higher);
    // The upper floor begins at x 100, so the jump from 60 has to go sideways; it keeps the same
    // spacing as the starts beneath that floor.
    EXPECT_EQ(graph_from_xs(h.graph, 0, EdgeKind::JUMP), (std::vector<int16_t>{60, 120, 180}));
}

// A floor at y 0 and an upper floor, with a ladder at x 100 whose top is at
// y -200.
LayoutGraph platform_graph_ladder_case(int16_t ladder_bottom, int16_t upper_y, int16_t upper_left) {
    MapLayout layout;
    layout.chain({{0, 0}, {200, 0}});
    layout.chain({{upper_left, upper_y}, {300, upper_y}});
    layout.ladders.push_back({100, -200, ladder_bottom, true});
    return LayoutGraph(layout);
}

// Up and down are judged apart. A floor 6 px above the ladder's top is still reached going up but
// gives no way down, and a floor 30 or 60 px aside is entered at its near end, x 130 or 160.
TEST(PlatformGraph, LaddersNeedTheirFootAndTop) {
    const struct {
        const char* name;
        int16_t bottom;
        int16_t upper_y;
        int16_t upper_left;
        int16_t up_to_x;  // 0: no climb up
        bool down;
    } cases[] = {
        {"foot 55 px below", -55, -200, 0, 100, true},
        {"foot 56 px below", -56, -200, 0, 0, false},
        {"top 5 px under the floor", -10, -205, 0, 100, true},
        {"top 6 px under the floor", -10, -206, 0, 100, false},
        {"floor 30 px aside", -10, -200, 130, 130, false},
        {"floor 60 px aside", -10, -200, 160, 160, false},
        {"floor 61 px aside", -10, -200, 161, 0, false},
    };
    for (const auto& c : cases) {
        LayoutGraph g = platform_graph_ladder_case(c.bottom, c.upper_y, c.upper_left);
        const auto up = graph_edges_of(g.graph, 0, EdgeKind::CLIMB_UP);
        // This has to stop the test on a mismatch, since up[0] is read next and an empty list has
        // no such element.
        ASSERT_EQ(up.size(), c.up_to_x != 0 ? 1u : 0u) << c.name;
        if (c.up_to_x != 0) {
            EXPECT_EQ(up[0]->to_x, c.up_to_x) << c.name;
            EXPECT_EQ(up[0]->from_x, 100) << c.name;
            // The ladder's length plus a fixed 60: from -200 to -55 is 145 px, which costs 205.
            EXPECT_EQ(up[0]->cost, c.bottom + 200 + 60) << c.name;
            EXPECT_EQ(up[0]->ladder_top, -200) << c.name;
        }
        EXPECT_EQ(graph_edges_of(g.graph, 1, EdgeKind::CLIMB_DOWN).size(), c.down ? 1u : 0u) << c.name;
    }
}

TEST(PlatformGraph, FloorsAtTheEndsOf16BitsBuild) {
    MapLayout layout;
    layout.chain({{32000, 0}, {32767, 0}});
    layout.chain({{31000, 100}, {32767, 100}});
    layout.chain({{-32768, 0}, {-32000, 0}});
    layout.chain({{-32768, 100}, {-31000, 100}});
    LayoutGraph g(layout);
    ASSERT_EQ(g.graph.size(), 4u);
    // Walk-offs would land outside 16 bits: none there, and no wrap-around.
    EXPECT_TRUE(graph_edges_of(g.graph, 0, EdgeKind::WALK_OFF).size() == 1u);
    // The right end is x 32767, the largest 16-bit value, so only the end that faces inwards can
    // be walked off. Platform 2 mirrors this at -32768.
    EXPECT_EQ(graph_from_xs(g.graph, 0, EdgeKind::WALK_OFF), (std::vector<int16_t>{32000}));
    EXPECT_EQ(graph_from_xs(g.graph, 2, EdgeKind::WALK_OFF), (std::vector<int16_t>{-32000}));
    // The starts run from 32005 in steps of 120; the seventh is 32725, and 32845 would pass the
    // floor's end.
    EXPECT_EQ(graph_from_xs(g.graph, 0, EdgeKind::DROP).back(), 32725);
    EXPECT_EQ(g.graph.platform_at(40000, 0), -1);
}

TEST(PlatformGraph, NothingComesOfBadLaddersPointsOrAnEmptyMap) {
    MapLayout upside_down;
    upside_down.chain({{0, 0}, {200, 0}});
    upside_down.chain({{0, -200}, {300, -200}});
    upside_down.ladders.push_back({100, -10, -200, true});
    LayoutGraph g(upside_down);
    EXPECT_TRUE(graph_edges_of(g.graph, 0, EdgeKind::CLIMB_UP).empty());
    EXPECT_TRUE(graph_edges_of(g.graph, 1, EdgeKind::CLIMB_DOWN).empty());

    MapLayout point;
    point.line(50, 0, 50, 0);
    LayoutGraph p(point);
    EXPECT_EQ(p.graph.size(), 0u);

    // A map without footholds still counts as built, unlike a graph on which build never ran; a
    // lookup answers -1 in both.
    LayoutGraph empty{MapLayout{}};
    EXPECT_TRUE(empty.graph.is_built());
    EXPECT_EQ(empty.graph.size(), 0u);
    EXPECT_EQ(empty.graph.platform_at(0, 0), -1);
    EXPECT_EQ(empty.graph.describe(), "");

    PlatformGraph never_built;
    EXPECT_FALSE(never_built.is_built());
    EXPECT_EQ(never_built.platform_at(0, 0), -1);
}

// Foothold ids are 16 bits wide, so 65535 is the highest one, and a 16-bit loop counter would wrap
// to 0 right after it. The last check looks up exactly that id.
TEST(PlatformGraph, AHostileChainOf65535FootholdsIsOnePlatform) {
    LayoutGraph g(layouts::hostile_layout());
    ASSERT_EQ(g.graph.size(), 1u);
    EXPECT_EQ(g.graph.platforms()[0].footholds.size(), 65535u);
    EXPECT_EQ(g.graph.platforms()[0].left, -32768);
    EXPECT_EQ(g.graph.platforms()[0].right, 32767);
    int16_t y = 0;
    EXPECT_TRUE(g.graph.y_at(0, 32767, y));
    EXPECT_EQ(g.graph.platform_of_foothold(65535), 0);
}

TEST(PlatformGraph, EdgeKeysAndTextsFollowTheirFields) {
    const PlatformEdge edge{3, EdgeKind::JUMP, -1, -26, 0, 0, 105};
    EXPECT_EQ(edge.describe(), "jump at x -1 -> plat 3 x -26 cost 105");
    // From high bits to low, the key holds the platform left, the target, the kind and the start
    // x. Here JUMP counts as 2, and from_x -1 must enter as 0xFFFF: widened with its sign, it
    // would flip the bits above it too.
    EXPECT_EQ(PlatformGraph::edge_key(2, edge), ((((uint64_t{2} << 20) ^ 3) << 4 ^ 2) << 16) ^ 0xFFFF);
    PlatformEdge other = edge;
    other.from_x = 0;
    EXPECT_NE(PlatformGraph::edge_key(2, edge), PlatformGraph::edge_key(2, other));
}

}  // namespace
}  // namespace pq
