// The map physics on a generated map of 3,000 footholds over 20,000 px:
//   - one physics step for 300 walking objects (ns per move_object), with the
//     heap allocations per step counted by a replaced operator new (goal: 0);
//   - one floor lookup (get_fhid_below) beside one equal_range on a plain
//     std::unordered_multimap holding the same x columns (goal: within 2x);
//   - building the foothold tree: time and the bytes of its tables.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/nx/nx_file.h"
#include "gameplay/physics/physics.h"
#include "nxwrite/nx_writer.h"
#include "support/heap_counter.h"

namespace {

constexpr int FOOTHOLDS = 3000;
constexpr int MAP_LEFT = -10000;
constexpr int MAP_WIDTH = 20000;
constexpr int TIERS = 10;
constexpr int OBJECTS = 300;

// Ten tiers of chained ground 200 px apart, each across the whole map, made
// of floors and slopes with a wall now and then: 3,000 footholds in all.
struct Archive {
    std::string path = (std::filesystem::temp_directory_path() / "bench_map_physics.nx").string();
    std::unique_ptr<pq::NxFile> file;

    Archive() {
        pq::NxWriter w;
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> rise(-20, 20);
        constexpr int per_tier = FOOTHOLDS / TIERS;
        constexpr int step = MAP_WIDTH / per_tier;
        int id = 1;
        for (int tier = 0; tier < TIERS; ++tier) {
            auto& group = w.root()["foothold"][std::to_string(tier % 8)][std::to_string(tier)];
            int y = -1000 + tier * 200;
            for (int i = 0; i < per_tier; ++i, ++id) {
                const int x = MAP_LEFT + i * step;
                auto& fh = group[std::to_string(id)];
                const bool wall = i % 50 == 49;
                const int next_y = wall ? y - 40 : (i % 3 == 0 ? y + rise(rng) : y);
                fh["x1"] = x;
                fh["y1"] = y;
                fh["x2"] = wall ? x : x + step;
                fh["y2"] = next_y;
                fh["prev"] = i == 0 ? 0 : id - 1;
                fh["next"] = i == per_tier - 1 ? 0 : id + 1;
                y = next_y;
            }
        }
        w.save(path);
        file = std::make_unique<pq::NxFile>(path);
    }
    ~Archive() {
        file.reset();
        std::filesystem::remove(path);
    }
};

pq::NxNode foothold_node() {
    static Archive archive;
    return archive.file->root()["foothold"];
}

const pq::Physics& physics() {
    static const pq::Physics instance(foothold_node());
    return instance;
}

// Points spread over the map, the same for both lookups.
const std::vector<std::pair<double, double>>& lookup_points() {
    static const std::vector<std::pair<double, double>> points = [] {
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> x(MAP_LEFT, MAP_LEFT + MAP_WIDTH);
        std::uniform_real_distribution<double> y(-1300, 1000);
        std::vector<std::pair<double, double>> out(4096);
        for (auto& p : out) {
            p = {x(rng), y(rng)};
        }
        return out;
    }();
    return points;
}

void BM_MoveObject(benchmark::State& state) {
    const pq::Physics& engine = physics();
    std::vector<pq::PhysicsObject> objects;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> x(MAP_LEFT + 100, MAP_LEFT + MAP_WIDTH - 100);
    std::uniform_int_distribution<int> tier(0, TIERS - 1);
    for (int i = 0; i < OBJECTS; ++i) {
        pq::PhysicsObject p(pq::Point<int16_t>(static_cast<int16_t>(x(rng)), static_cast<int16_t>(-1100 + tier(rng) * 200)));
        p.on_ground = false;
        p.set_flag(pq::PhysicsObject::TURN_AT_EDGES);
        objects.push_back(p);
    }
    std::vector<double> direction(OBJECTS, 1.0);
    // Let them land first.
    for (int s = 0; s < 300; ++s) {
        for (pq::PhysicsObject& p : objects) {
            engine.move_object(p);
        }
    }

    int64_t steps = 0;
    const int64_t allocations_at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        for (int i = 0; i < OBJECTS; ++i) {
            pq::PhysicsObject& p = objects[static_cast<size_t>(i)];
            // Walks like a mob: turns where the physics stopped it.
            if (!p.is_flag_set(pq::PhysicsObject::TURN_AT_EDGES)) {
                direction[static_cast<size_t>(i)] = -direction[static_cast<size_t>(i)];
                p.set_flag(pq::PhysicsObject::TURN_AT_EDGES);
            }
            p.hforce = 0.15 * direction[static_cast<size_t>(i)];
            engine.move_object(p);
        }
        ++steps;
        benchmark::ClobberMemory();
    }
    const int64_t counted = pq::bench::heap_allocations() - allocations_at_start;
    state.SetItemsProcessed(steps * OBJECTS);
    state.counters["ns_per_move"] =
        benchmark::Counter(static_cast<double>(steps * OBJECTS), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = steps > 0 ? static_cast<double>(counted) / static_cast<double>(steps) : 0;
}
BENCHMARK(BM_MoveObject);

void BM_GetFhidBelow(benchmark::State& state) {
    const pq::FootholdTree& tree = physics().get_fht();
    const auto& points = lookup_points();
    size_t i = 0;
    for (auto _ : state) {
        const auto& p = points[i++ & (points.size() - 1)];
        benchmark::DoNotOptimize(tree.get_fhid_below(p.first, p.second));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetFhidBelow);

// The reference: the same columns in a plain hash multimap, one equal_range
// per lookup, its ids touched as the scan would.
void BM_MultimapEqualRange(benchmark::State& state) {
    std::unordered_multimap<int16_t, uint16_t> columns;
    const pq::FootholdTree& tree = physics().get_fht();
    for (uint16_t id = 1; id <= FOOTHOLDS; ++id) {
        const pq::Foothold& fh = tree.get_fh(id);
        if (fh.exists() && !fh.is_wall()) {
            for (int x = fh.left(); x <= fh.right(); ++x) {
                columns.emplace(static_cast<int16_t>(x), id);
            }
        }
    }
    const auto& points = lookup_points();
    size_t i = 0;
    for (auto _ : state) {
        const auto& p = points[i++ & (points.size() - 1)];
        const auto range = columns.equal_range(static_cast<int16_t>(p.first));
        uint32_t sum = 0;
        for (auto it = range.first; it != range.second; ++it) {
            sum += it->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MultimapEqualRange);

void BM_BuildTree(benchmark::State& state) {
    const pq::NxNode src = foothold_node();
    size_t bytes = 0;
    size_t footholds = 0;
    for (auto _ : state) {
        const pq::FootholdTree tree(src);
        bytes = tree.memory_bytes();
        footholds = tree.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["tree_bytes"] = static_cast<double>(bytes);
    state.counters["footholds"] = static_cast<double>(footholds);
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
