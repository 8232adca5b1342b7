// The map-object containers:
//   - drawing one layer of 2,000 objects of which 1,900 lie off screen (the
//     cull's cost per object);
//   - one drop step (MapDrops::update and find_loot_in_range) over 500
//     drops, with the heap allocations per steady step (goal: 0);
//   - the characters' cursor test over 200 characters.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_drops.h"
#include "gameplay/mapobjects/map_objects.h"
#include "nxwrite/nx_writer.h"
#include "support/heap_counter.h"

namespace {

using P = pq::Point<int16_t>;

// A floor at y = 300 across 20,000 px.
struct Floor {
    std::string path = (std::filesystem::temp_directory_path() / "bench_map_objects.nx").string();
    std::unique_ptr<pq::NxFile> file;

    // Writes one level foothold from x = -10000 to 10000. The archive has to be saved before
    // NxFile opens the same path.
    Floor() {
        pq::NxWriter w;
        auto& fh = w.root()["foothold"]["0"]["0"]["1"];
        fh["x1"] = -10000;
        fh["y1"] = 300;
        fh["x2"] = 10000;
        fh["y2"] = 300;
        w.save(path);
        file = std::make_unique<pq::NxFile>(path);
    }
    ~Floor() {
        // Releases the archive before deleting it, since Windows refuses to remove a file that is
        // still open.
        file.reset();
        std::filesystem::remove(path);
    }
};

const pq::Physics& physics() {
    // Declared before the physics object that is built from its nodes, so it is constructed first
    // and destroyed last.
    static Floor floor;
    static const pq::Physics instance(floor.file->root()["foothold"]);
    return instance;
}

// Counts its draws, so the cull's work is all that is measured.
class Marker : public pq::MapObject {
public:
    // Keeps a reference to the caller's counter, so the counter must outlive the marker. The
    // reference also lets the const draw increase it.
    Marker(int32_t oid, P position, int64_t& draws) : MapObject(oid, position), draws_(draws) {}
    void draw(double, double, float) const override { ++draws_; }

private:
    int64_t& draws_;
};

void BM_DrawLayerMostlyOffScreen(benchmark::State& state) {
    pq::Constants& constants = pq::Constants::get();
    // Fixes the view the cull tests against, so the split between visible and hidden objects does
    // not depend on defaults.
    constants.set_viewwidth(1280);
    constants.set_viewheight(720);
    constants.set_uiscale(1.0f);
    int64_t draws = 0;
    pq::MapObjects objects;
    for (int32_t i = 0; i < 2000; ++i) {
        const bool on_screen = i % 20 == 0;  // 100 of 2,000
        // Visible objects stay within the 1280 px width: i = 200 gives 1400 % 1280 = 120. Hidden
        // ones run from 3003 (i = 1) to 8997 (i = 1999), well past the right edge and still within
        // int16_t.
        const auto x = static_cast<int16_t>(on_screen ? (i * 7) % 1280 : 3000 + i * 3);
        objects.add(std::make_unique<Marker>(i, P(x, 300), draws));
    }
    for (auto _ : state) {
        objects.draw(0, 0.0, 0.0, 1.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2000);
    // The rate is objects per second, and the invert flag turns it into seconds per object. With
    // 1,000 iterations in 0.01 s, that is 0.01 / 2,000,000 = 5e-9, printed as 5n.
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2000,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Checks the cull itself: 100 means that just the on-screen objects were drawn.
    state.counters["drawn_per_frame"] = static_cast<double>(draws) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawLayerMostlyOffScreen);

void BM_DropsStepAndLoot(benchmark::State& state) {
    const pq::Physics& engine = physics();
    pq::MapDrops drops;
    for (int32_t i = 1; i <= 500; ++i) {
        pq::DropSpawn spawn;
        spawn.oid = i;
        spawn.gold = true;
        spawn.id = i * 7;
        // Drops are 20 px apart, from x = -4980 to 5000, all above the floor. Each starts 100 px
        // over its destination at floor height, and the three modes take turns.
        spawn.start = P(static_cast<int16_t>(-5000 + i * 20), 200);
        spawn.dest = P(static_cast<int16_t>(-5000 + i * 20), 300);
        spawn.mode = static_cast<int8_t>(i % 3);
        drops.send_spawn(std::move(spawn));
    }
    // Let them land.
    for (int s = 0; s < 200; ++s) drops.update(engine);
    int64_t steps = 0;
    // Read after the 200 landing steps, so allocations made while spawning and falling are left
    // out and the figure describes settled drops.
    const int64_t allocations_at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        drops.update(engine);
        // Far from every drop: the search visits them all.
        benchmark::DoNotOptimize(drops.find_loot_in_range(P(9000, -9000)));
        ++steps;
    }
    const int64_t counted = pq::bench::heap_allocations() - allocations_at_start;
    // The zero check avoids a division by zero if the loop body never ran.
    state.counters["allocations_per_step"] = steps > 0 ? static_cast<double>(counted) / static_cast<double>(steps) : 0;
}
BENCHMARK(BM_DropsStepAndLoot);

void BM_CharactersCursor(benchmark::State& state) {
    pq::MapChars chars;
    for (int32_t i = 1; i <= 200; ++i) {
        pq::CharSpawn spawn;
        spawn.oid = i;
        spawn.name = "c" + std::to_string(i);
        // Characters stand at x = 40 to 8000 on the floor line, far from the cursor point used
        // below.
        spawn.position = P(static_cast<int16_t>(i * 40), 300);
        chars.send_spawn(std::move(spawn));
    }
    // One step before measuring. It also builds the shared physics on first use, which keeps that
    // work out of the loop and its allocation count.
    chars.update(physics());
    int64_t steps = 0;
    const int64_t allocations_at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        // Hovering where no character stands: every one is tested.
        benchmark::DoNotOptimize(chars.send_cursor(false, P(-500, -500), P(0, 0)));
        ++steps;
    }
    const int64_t counted = pq::bench::heap_allocations() - allocations_at_start;
    state.counters["allocations_per_test"] = steps > 0 ? static_cast<double>(counted) / static_cast<double>(steps) : 0;
}
BENCHMARK(BM_CharactersCursor);

}  // namespace

BENCHMARK_MAIN();
