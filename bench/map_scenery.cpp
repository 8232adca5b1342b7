// Map scenery costs on the renderer's do-nothing OpenGL layer (quads are
// built and counted, nothing reaches a driver):
//  - drawing 40 backgrounds of mixed tiling, parallax and drift per frame;
//  - drawing 5,000 tiles and objects over eight layers, per item;
//  - the draw of drifting backgrounds after one update step and after 10^6,
//    with the ratio of the two (drift is kept within one tile spacing, so it
//    stays 1);
//  - one weather step of 120 particles, with the heap allocations per step.

#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/map/map_backgrounds.h"
#include "gameplay/map/map_tiles_objs.h"
#include "gameplay/map/weather.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "support/heap_counter.h"
#include "support/scenery_layers.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int BACKGROUNDS = 40;
constexpr int SCENERY_ITEMS = 5000;

// The archive of the benchmarks: Map.nx with a background set, a tile set,
// an object set, a map of 40 backgrounds, a map of 5,000 tiles and objects,
// and a weather picture. Written once into a temporary folder.
class SceneryArchive {
public:
    SceneryArchive() {
        folder_ = std::filesystem::temp_directory_path() / ("pq_bench_scenery_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        pq::NxWriter w;
        auto& back = w.root()["Back"]["bench.img"];
        for (int i = 0; i < 4; ++i) {
            back["back"][std::to_string(i)] = pq::NxPixels::pattern(static_cast<uint16_t>(200 + 100 * i), 150, i);
        }
        auto& backs = w.root()["backs"];
        auto& drift = w.root()["drift"];
        for (int i = 0; i < BACKGROUNDS; ++i) {
            for (auto* list : {&backs, &drift}) {
                auto& node = (*list)[std::to_string(i)];
                node["bS"] = "bench";
                node["no"] = i % 4;
                node["a"] = 255;
                node["rx"] = -10 - i;
                node["ry"] = -10 - i;
                node["y"] = i * 10;
            }
            backs[std::to_string(i)]["type"] = i % 4;  // plain and tiled
            drift[std::to_string(i)]["type"] = 4 + i % 4;  // drifting
        }
        auto& tiles = w.root()["Tile"]["bench.img"]["bsc"];
        for (int i = 0; i < 8; ++i) {
            auto& tile = tiles[std::to_string(i)];
            tile = pq::NxPixels::pattern(90, 60, 100 + i);
            tile["z"] = i;
        }
        auto& objs = w.root()["Obj"]["bench.img"]["a"]["b"];
        for (int i = 0; i < 8; ++i) {
            objs[std::to_string(i)] = pq::NxPixels::pattern(40, 80, 200 + i);
        }
        auto& map = w.root()["scenery"];
        pq::bench::write_scenery_layers(map, SCENERY_ITEMS, 0);
        w.root()["snow"] = pq::NxPixels::pattern(8, 8, 9);
        const std::string path = (folder_ / "Map.nx").string();
        w.save(path);
        file_ = std::make_unique<pq::NxFile>(path);
        pq::nx_map = file_->root();

        pq::Constants& constants = pq::Constants::get();
        constants.set_viewwidth(1280);
        constants.set_viewheight(720);
        constants.set_uiscale(1.0f);
        pq::GraphicsGL::get().reinit();
    }

    ~SceneryArchive() {
        pq::nx_map = pq::NxNode();
        file_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<pq::NxFile> file_;
};

SceneryArchive& archive() {
    static SceneryArchive instance;
    return instance;
}

void BM_DrawBackgrounds(benchmark::State& state) {
    archive();
    const pq::MapBackgrounds backgrounds(pq::nx_map["backs"]);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    size_t quads = 0;
    for (auto _ : state) {
        gl.begin_frame();
        backgrounds.draw_back(137.0, -42.0, 0.5f);
        quads = gl.quads().size();
        benchmark::DoNotOptimize(quads);
    }
    state.counters["quads_per_frame"] = static_cast<double>(quads);
}
BENCHMARK(BM_DrawBackgrounds);

void BM_DrawTilesAndObjects(benchmark::State& state) {
    archive();
    const pq::MapTilesObjs scenery(pq::nx_map["scenery"]);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    size_t quads = 0;
    for (auto _ : state) {
        gl.begin_frame();
        for (int32_t layer = 0; layer < pq::MapTilesObjs::LAYERS; ++layer) {
            scenery.draw(layer, pq::Point<int16_t>(0, 0), 0.5f);
        }
        quads = gl.quads().size();
        benchmark::DoNotOptimize(quads);
    }
    state.counters["quads_per_frame"] = static_cast<double>(quads);
    state.SetItemsProcessed(state.iterations() * SCENERY_ITEMS);
}
BENCHMARK(BM_DrawTilesAndObjects);

// Draws the drifting set after one step and after 10^6 steps in the same
// loop and reports both costs and their ratio.
void BM_DriftDrawAfterManySteps(benchmark::State& state) {
    archive();
    pq::MapBackgrounds fresh(pq::nx_map["drift"]);
    pq::MapBackgrounds aged(pq::nx_map["drift"]);
    fresh.update();
    for (int i = 0; i < 1'000'000; ++i) aged.update();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    using Clock = std::chrono::steady_clock;
    Clock::duration fresh_time{};
    Clock::duration aged_time{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        gl.begin_frame();
        fresh.draw_back(137.0, -42.0, 0.5f);
        const auto t1 = Clock::now();
        gl.begin_frame();
        aged.draw_back(137.0, -42.0, 0.5f);
        const auto t2 = Clock::now();
        fresh_time += t1 - t0;
        aged_time += t2 - t1;
    }
    const auto n = static_cast<double>(state.iterations());
    const double fresh_ns = std::chrono::duration<double, std::nano>(fresh_time).count() / n;
    const double aged_ns = std::chrono::duration<double, std::nano>(aged_time).count() / n;
    state.counters["after_1_step_ns"] = fresh_ns;
    state.counters["after_1e6_steps_ns"] = aged_ns;
    state.counters["ratio"] = fresh_ns > 0 ? aged_ns / fresh_ns : 0;
}
BENCHMARK(BM_DriftDrawAfterManySteps);

void BM_WeatherStep(benchmark::State& state) {
    archive();
    pq::Weather weather;
    weather.set(pq::nx_map["snow"], "snow", "");
    for (int i = 0; i < 10; ++i) weather.update();  // past any first growth
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        weather.update();
        benchmark::DoNotOptimize(weather.particles().data());
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
    state.counters["particles"] = static_cast<double>(weather.particles().size());
}
BENCHMARK(BM_WeatherStep);

}  // namespace

BENCHMARK_MAIN();
