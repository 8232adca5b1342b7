#include "gameplay/autoplay/platform_graph.h"

#include <gtest/gtest.h>

#include "../../support/auto_play_fixture.h"
#include "demodata/demo_contributors.h"
#include "layouts/map_layouts.h"

namespace pq {
namespace {

using layouts::MapLayout;
using test::LayoutGraph;

// The search's three answers, for one graph.
struct RouteSearchAnswer {
    std::vector<int32_t> costs;
    std::vector<int16_t> entry_xs;
    std::vector<const PlatformEdge*> first_edges;

    RouteSearchAnswer(const PlatformGraph& graph, int32_t start, int16_t x, const std::vector<uint64_t>& blocked = {}) {
        graph.search(start, x, blocked, costs, entry_xs, first_edges);
    }
};

// A ground floor (0) with two ledges 300 px up, one at each side (1 and 2),
// each reached by a ladder, and a top floor (3) 300 px higher reached by a
// ladder from either ledge: two routes of equal cost from x 500.
MapLayout route_search_twin_ladders() {
    MapLayout layout;
    layout.chain({{0, 0}, {1000, 0}});
    layout.chain({{100, -300}, {200, -300}});
    layout.chain({{800, -300}, {900, -300}});
    layout.chain({{100, -600}, {900, -600}});
    layout.ladders.push_back({150, -300, -10, true});
    layout.ladders.push_back({850, -300, -10, true});
    layout.ladders.push_back({150, -600, -310, true});
    layout.ladders.push_back({850, -600, -310, true});
    return layout;
}

class RouteSearch : public test::AutoPlayTest {};

TEST_F(RouteSearch, NoStartLeavesEverythingUnreachable) {
    LayoutGraph g(route_search_twin_ladders());
    for (const int32_t start : {-1, 4, 99}) {
        // Old contents are overwritten.
        RouteSearchAnswer answer(g.graph, 0, 500);
        g.graph.search(start, 500, {}, answer.costs, answer.entry_xs, answer.first_edges);
        EXPECT_EQ(answer.costs, std::vector<int32_t>(4, -1)) << start;
        EXPECT_EQ(answer.entry_xs, std::vector<int16_t>(4, 0)) << start;
        EXPECT_EQ(answer.first_edges, std::vector<const PlatformEdge*>(4, nullptr)) << start;
    }
}

TEST_F(RouteSearch, TheStartCostsNothingAndEqualCostsKeepTheFirstRoute) {
    LayoutGraph g(route_search_twin_ladders());
    const RouteSearchAnswer answer(g.graph, 0, 500);
    EXPECT_EQ(answer.costs[0], 0);
    EXPECT_EQ(answer.entry_xs[0], 500);
    EXPECT_EQ(answer.first_edges[0], nullptr);
    // Each ledge: 350 px of walk and a 350 climb.
    EXPECT_EQ(answer.costs[1], 700);
    EXPECT_EQ(answer.costs[2], 700);
    EXPECT_EQ(answer.costs[3], 1050);
    // The lower ledge index is expanded first, and the other ledge's equal
    // offer does not replace its route.
    ASSERT_NE(answer.first_edges[3], nullptr);
    EXPECT_EQ(answer.first_edges[3]->target, 1);
    EXPECT_EQ(answer.entry_xs[3], 150);
    EXPECT_EQ(answer.first_edges[2]->target, 2);
}

TEST_F(RouteSearch, ABlockedSoleEdgeHidesWhatLiesBehindIt) {
    MapLayout layout;
    layout.chain({{0, 0}, {1000, 0}});
    layout.chain({{100, -300}, {200, -300}});
    layout.ladders.push_back({150, -300, -10, true});
    LayoutGraph g(layout);
    const PlatformEdge& climb = g.graph.platforms()[0].edges.at(0);
    ASSERT_EQ(climb.kind, EdgeKind::CLIMB_UP);
    const uint64_t key = PlatformGraph::edge_key(0, climb);
    EXPECT_EQ(RouteSearchAnswer(g.graph, 0, 150, {key}).costs, (std::vector<int32_t>{0, -1}));
    // Another key blocks nothing here.
    EXPECT_EQ(RouteSearchAnswer(g.graph, 0, 150, {key + 1}).costs, (std::vector<int32_t>{0, 350}));
}

TEST_F(RouteSearch, ABlockedEdgeComesBackWhenItsCountdownEnds) {
    enter(demo::AUTOPLAY_FIELD_MAP);
    AutoPlay& play = autoplay();
    play.toggle();
    step();
    ASSERT_TRUE(play.graph.is_built());
    // The perch is reached only by the ladder beside it.
    const int32_t perch = play.graph.platform_at(2000, -460);
    ASSERT_GE(perch, 0);
    play.update_routes(player());
    ASSERT_GE(play.route_cost.at(static_cast<size_t>(perch)), 0);
    const PlatformEdge* ladder = play.route_first_edge[static_cast<size_t>(perch)];
    ASSERT_NE(ladder, nullptr);
    ASSERT_EQ(ladder->kind, EdgeKind::CLIMB_UP);
    const int32_t ground = play.player_platform(player());
    play.blocked_edges[PlatformGraph::edge_key(ground, *ladder)] = 2;
    play.update_routes(player());
    EXPECT_EQ(play.route_cost[static_cast<size_t>(perch)], -1);
    step(2);
    EXPECT_TRUE(play.blocked_edges.empty());
    play.update_routes(player());
    EXPECT_GE(play.route_cost[static_cast<size_t>(perch)], 0);
}

TEST_F(RouteSearch, ADropAwayFromTheStartCostsTheWalkAndTheDrop) {
    MapLayout layout;
    layout.chain({{0, 0}, {20, 0}});
    layout.chain({{-100, 200}, {300, 200}});
    // Walls at both ends leave the drop as the only way down.
    layout.line(0, -50, 0, -5);
    layout.line(20, -50, 20, -5);
    LayoutGraph g(layout);
    ASSERT_EQ(g.graph.platforms()[0].edges.size(), 1u);
    const PlatformEdge& drop = g.graph.platforms()[0].edges[0];
    EXPECT_EQ(drop.kind, EdgeKind::DROP);
    EXPECT_EQ(drop.from_x, 5);
    const RouteSearchAnswer answer(g.graph, 0, 305);
    EXPECT_EQ(answer.costs[1], 300 + drop.cost);
    EXPECT_EQ(answer.entry_xs[1], 5);
    EXPECT_EQ(answer.first_edges[1], &drop);
}

TEST_F(RouteSearch, CostsPast2To31AreHeldBelowUnreachable) {
    EXPECT_EQ(PlatformGraph::add_route_cost(2147483000, 600, 100), 2147483646);
    EXPECT_EQ(PlatformGraph::add_route_cost(2147483646, 65535, 65595), 2147483646);
    EXPECT_EQ(PlatformGraph::add_route_cost(1000, 20, 80), 1100);
}

TEST_F(RouteSearch, RoutesAreEmptyAfterReset) {
    enter(demo::AUTOPLAY_FIELD_MAP);
    AutoPlay& play = autoplay();
    play.toggle();
    step();
    play.update_routes(player());
    EXPECT_EQ(play.route_cost.size(), play.graph.size());
    EXPECT_FALSE(play.route_first_edge.empty());
    play.reset();
    EXPECT_FALSE(play.graph.is_built());
    EXPECT_TRUE(play.route_cost.empty());
    EXPECT_TRUE(play.route_entry_x.empty());
    EXPECT_TRUE(play.route_first_edge.empty());
}

}  // namespace
}  // namespace pq
