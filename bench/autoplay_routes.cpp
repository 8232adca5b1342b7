// Auto-play's platform graph and route search on seeded layouts of 50 to
// 5,000 platforms and on the hostile 65,535-foothold chain: the build (once
// per map, inside one 8 ms step), the search from 20 starts with 0 and 20
// blocked edges beside a plain Dijkstra and an A* to one far platform over
// the same edges, the target choice with 200 mobs over 500 platforms, the
// route step while an edge is followed, and a steady auto-play step with
// 200 mobs, which should allocate nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "character/player/player.h"
#include "data/nx/nx_files.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/map/map_info.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/mapobjects/spawn_records.h"
#include "gameplay/stage/stage.h"
#include "layouts/map_layouts.h"
#include "net/handlers/login/login_records.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"

namespace {

// A layout read back into a foothold tree and ladders, with its graph.
struct BenchLayout {
    pq::FootholdTree tree;
    std::vector<pq::Ladder> ladders;
    pq::PlatformGraph graph;
};

// range 0: the hostile chain; otherwise that many seeded platforms.
const BenchLayout& bench_layout(int64_t platforms) {
    static std::map<int64_t, std::unique_ptr<BenchLayout>> cache;
    static pq::bench::GeneratedArchives archives("pq_autoplay_routes");
    std::unique_ptr<BenchLayout>& slot = cache[platforms];
    if (slot)
        return *slot;
    pq::NxWriter writer;
    pq::layouts::write_layout(writer.root()["map.img"], platforms == 0
                                                            ? pq::layouts::hostile_layout()
                                                            : pq::layouts::seeded_layout(7, static_cast<int32_t>(platforms)));
    const std::string name = "layout" + std::to_string(platforms) + ".nx";
    const pq::NxNode map = archives.add(writer, name.c_str())["map.img"];
    slot = std::make_unique<BenchLayout>();
    slot->tree = pq::FootholdTree(map["foothold"]);
    slot->ladders = pq::MapInfo(map, slot->tree.get_walls(), slot->tree.get_borders()).get_ladders();
    slot->graph.build(slot->tree, slot->ladders);
    return *slot;
}

void BM_AutoPlayGraphBuild(benchmark::State& state) {
    const BenchLayout& layout = bench_layout(state.range(0));
    pq::PlatformGraph graph;
    for (auto _ : state) {
        graph.build(layout.tree, layout.ladders);
        benchmark::DoNotOptimize(graph.size());
    }
    size_t edges = 0;
    for (const pq::Platform& p : graph.platforms())
        edges += p.edges.size();
    state.counters["platforms"] = static_cast<double>(graph.size());
    state.counters["edges"] = static_cast<double>(edges);
}
BENCHMARK(BM_AutoPlayGraphBuild)->ArgName("platforms")->Arg(50)->Arg(500)->Arg(5000)->Arg(0)->Unit(benchmark::kMillisecond);

// 20 start platforms spread over the graph, and the keys of its first
// `count` edges in platform order, to block.
std::vector<int32_t> bench_starts(const pq::PlatformGraph& graph) {
    std::vector<int32_t> starts;
    for (int32_t i = 0; i < 20; ++i)
        starts.push_back(static_cast<int32_t>(graph.size() * static_cast<size_t>(i) / 20));
    return starts;
}

std::vector<uint64_t> bench_blocked(const pq::PlatformGraph& graph, int64_t count) {
    std::vector<uint64_t> keys;
    for (size_t p = 0; p < graph.size() && static_cast<int64_t>(keys.size()) < count; p += 7)
        for (const pq::PlatformEdge& e : graph.platforms()[p].edges)
            if (static_cast<int64_t>(keys.size()) < count)
                keys.push_back(pq::PlatformGraph::edge_key(static_cast<int32_t>(p), e));
    return keys;
}

// range 0: platforms (0 hostile); range 1: blocked edges.
void BM_AutoPlayRouteSearch(benchmark::State& state) {
    const pq::PlatformGraph& graph = bench_layout(state.range(0)).graph;
    const std::vector<int32_t> starts = bench_starts(graph);
    const std::vector<uint64_t> blocked = bench_blocked(graph, state.range(1));
    std::vector<int32_t> costs;
    std::vector<int16_t> entries;
    std::vector<const pq::PlatformEdge*> firsts;
    std::vector<double> times;
    size_t next = 0;
    for (auto _ : state) {
        const int32_t start = starts[next++ % starts.size()];
        const auto begin = std::chrono::steady_clock::now();
        graph.search(start, graph.platforms()[static_cast<size_t>(start)].left, blocked, costs, entries, firsts);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        benchmark::DoNotOptimize(costs.data());
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_us"] = times.empty() ? 0.0 : times[times.size() * 99 / 100];
}
BENCHMARK(BM_AutoPlayRouteSearch)
    ->ArgNames({"platforms", "blocked"})
    ->ArgsProduct({{50, 500, 5000, 0}, {0, 20}})
    ->Unit(benchmark::kMicrosecond);

// The same graph as adjacency arrays: what a plain Dijkstra or an A* needs.
struct PlainGraph {
    std::vector<uint32_t> first;  // per platform, into arcs
    std::vector<std::pair<int32_t, int32_t>> arcs;  // target, cost
    std::vector<int32_t> centre;

    explicit PlainGraph(const pq::PlatformGraph& graph) {
        for (const pq::Platform& p : graph.platforms()) {
            first.push_back(static_cast<uint32_t>(arcs.size()));
            centre.push_back((int32_t{p.left} + p.right) / 2);
            for (const pq::PlatformEdge& e : p.edges)
                arcs.emplace_back(e.target, e.cost);
        }
        first.push_back(static_cast<uint32_t>(arcs.size()));
    }
};

void BM_AutoPlayPlainDijkstra(benchmark::State& state) {
    const pq::PlatformGraph& graph = bench_layout(state.range(0)).graph;
    const PlainGraph plain(graph);
    const std::vector<int32_t> starts = bench_starts(graph);
    std::vector<int64_t> dist;
    size_t next = 0;
    using Entry = std::pair<int64_t, int32_t>;
    for (auto _ : state) {
        const int32_t start = starts[next++ % starts.size()];
        dist.assign(graph.size(), -1);
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
        dist[static_cast<size_t>(start)] = 0;
        heap.emplace(0, start);
        while (!heap.empty()) {
            const auto [d, u] = heap.top();
            heap.pop();
            if (d != dist[static_cast<size_t>(u)])
                continue;
            for (uint32_t a = plain.first[static_cast<size_t>(u)]; a < plain.first[static_cast<size_t>(u) + 1]; ++a) {
                const auto [v, c] = plain.arcs[a];
                const int64_t nd = d + c;
                if (dist[static_cast<size_t>(v)] < 0 || nd < dist[static_cast<size_t>(v)]) {
                    dist[static_cast<size_t>(v)] = nd;
                    heap.emplace(nd, v);
                }
            }
        }
        benchmark::DoNotOptimize(dist.data());
    }
}
BENCHMARK(BM_AutoPlayPlainDijkstra)->ArgName("platforms")->Arg(50)->Arg(500)->Arg(5000)->Arg(0)->Unit(benchmark::kMicrosecond);

// A* from each start to the platform farthest along the list, with the x
// distance as its (admissible for these costs) estimate.
void BM_AutoPlayAStarToOne(benchmark::State& state) {
    const pq::PlatformGraph& graph = bench_layout(state.range(0)).graph;
    const PlainGraph plain(graph);
    const std::vector<int32_t> starts = bench_starts(graph);
    const auto goal = static_cast<int32_t>(graph.size() - 1);
    std::vector<int64_t> dist;
    size_t next = 0;
    using Entry = std::pair<int64_t, int32_t>;
    for (auto _ : state) {
        const int32_t start = starts[next++ % starts.size()];
        const auto estimate = [&](int32_t v) {
            return int64_t{std::abs(plain.centre[static_cast<size_t>(v)] - plain.centre[static_cast<size_t>(goal)])} / 4;
        };
        dist.assign(graph.size(), -1);
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
        dist[static_cast<size_t>(start)] = 0;
        heap.emplace(estimate(start), start);
        while (!heap.empty()) {
            const auto [f, u] = heap.top();
            heap.pop();
            if (u == goal)
                break;
            const int64_t d = dist[static_cast<size_t>(u)];
            if (f != d + estimate(u))
                continue;
            for (uint32_t a = plain.first[static_cast<size_t>(u)]; a < plain.first[static_cast<size_t>(u) + 1]; ++a) {
                const auto [v, c] = plain.arcs[a];
                const int64_t nd = d + c;
                if (dist[static_cast<size_t>(v)] < 0 || nd < dist[static_cast<size_t>(v)]) {
                    dist[static_cast<size_t>(v)] = nd;
                    heap.emplace(nd + estimate(v), v);
                }
            }
        }
        benchmark::DoNotOptimize(dist.data());
    }
}
BENCHMARK(BM_AutoPlayAStarToOne)->ArgName("platforms")->Arg(50)->Arg(500)->Arg(5000)->Arg(0)->Unit(benchmark::kMicrosecond);

// A steady auto-play step on a demo map with 200 mobs: it chases the
// nearest, choosing again every 125 steps; after the first steps nothing is
// allocated.
void BM_AutoPlaySteadyStep(benchmark::State& state) {
    static const pq::bench::DemoArchiveFolder folder("pq_autoplay_step");
    folder.open(pq::nx_map, "Map.nx");
    pq::Stage& stage = pq::Stage::get();
    pq::CharEntry hero;
    hero.id = 1;
    hero.stats.name = "Hero";
    stage.load_player(hero);
    stage.load(100000000, 0);
    for (int32_t i = 0; i < 200; ++i) {
        pq::MobSpawn spawn;
        spawn.oid = 1000 + i;
        spawn.id = 100100;
        spawn.position = {static_cast<int16_t>(100 + 14 * i), 0};
        stage.get_mobs().send_spawn(spawn);
    }
    stage.get_mobs().update(stage.get_physics());
    pq::AutoPlay& play = pq::AutoPlay::get();
    if (!play.is_enabled())
        play.toggle();
    for (int i = 0; i < 100; ++i)
        play.step(stage);
    // Without the Stage's update the player never moves: his still count and
    // his steps without progress are held at 0, as a walking player's are, or
    // stalls and the chase's time limit would give mobs up.
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        play.still_steps = 0;
        play.route_steps = 0;
        play.step(stage);
    }
    state.counters["allocations_per_step"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
    play.toggle();
    stage.clear();
    pq::nx_map = pq::NxNode();
}
BENCHMARK(BM_AutoPlaySteadyStep)->Unit(benchmark::kMicrosecond);

// The Stage on a demo map for the hero, with auto-play's graph over a seeded
// layout of `platforms` instead, the hero on its first platform and 200 mobs
// spread over the others.
void bench_target_field(int64_t platforms) {
    static const pq::bench::DemoArchiveFolder folder("pq_autoplay_targets");
    folder.open(pq::nx_map, "Map.nx");
    pq::Stage& stage = pq::Stage::get();
    pq::CharEntry hero;
    hero.id = 1;
    hero.stats.name = "Hero";
    stage.load_player(hero);
    stage.load(100000000, 0);
    for (int32_t i = 0; i < 200; ++i) {
        pq::MobSpawn spawn;
        spawn.oid = 1000 + i;
        spawn.id = 100100;
        stage.get_mobs().send_spawn(spawn);
    }
    stage.get_mobs().update(stage.get_physics());
    const BenchLayout& layout = bench_layout(platforms);
    pq::AutoPlay& play = pq::AutoPlay::get();
    play.graph.build(layout.tree, layout.ladders);
    const auto on_platform = [&play](size_t p) {
        const pq::Platform& platform = play.graph.platforms()[p];
        const auto x = static_cast<int16_t>((int32_t{platform.left} + platform.right) / 2);
        int16_t y = 0;
        if (!play.graph.y_at(static_cast<int32_t>(p), x, y))
            play.graph.y_at(static_cast<int32_t>(p), platform.left, y);
        return pq::Point<int16_t>(x, y);
    };
    stage.get_player().respawn(on_platform(0), false);
    for (int32_t i = 0; i < 200; ++i)
        if (pq::Mob* mob = stage.get_mobs().get_mob(1000 + i))
            mob->set_position(on_platform(1 + static_cast<size_t>(i) * (play.graph.size() - 1) / 200));
}

void bench_target_field_end() {
    pq::AutoPlay& play = pq::AutoPlay::get();
    play.reset();
    play.target_oid = 0;
    pq::Stage::get().clear();
    pq::nx_map = pq::NxNode();
}

// One choice: the route search from the player and the ranking of 200 mobs.
void BM_AutoPlayChooseTarget(benchmark::State& state) {
    bench_target_field(500);
    pq::AutoPlay& play = pq::AutoPlay::get();
    const pq::Player& player = pq::Stage::get().get_player();
    play.choose_target(player);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        play.target_oid = 0;
        play.choose_target(player);
        benchmark::DoNotOptimize(play.target_oid);
    }
    state.counters["allocations_per_call"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
    state.counters["chosen"] = play.target_oid != 0 ? 1 : 0;
    bench_target_field_end();
}
BENCHMARK(BM_AutoPlayChooseTarget)->Unit(benchmark::kMicrosecond);

// One route step toward a mob on another platform while the player stays
// where he is: the search and the first edge's keys, every step.
void BM_AutoPlayRouteStep(benchmark::State& state) {
    bench_target_field(500);
    pq::AutoPlay& play = pq::AutoPlay::get();
    if (!play.is_enabled())
        play.toggle();
    const pq::Player& player = pq::Stage::get().get_player();
    play.choose_target(player);
    const pq::Mob* mob = pq::Stage::get().get_mobs().get_mob(play.target_oid);
    const pq::Point<int16_t> target = mob != nullptr ? mob->get_position() : player.get_position();
    for (int i = 0; i < 10; ++i)
        play.route_to(player, target);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        play.still_steps = 0;
        play.route_to(player, target);
        benchmark::DoNotOptimize(play.decision.data());
    }
    state.counters["allocations_per_step"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
    play.toggle();
    bench_target_field_end();
}
BENCHMARK(BM_AutoPlayRouteStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
