// Composed look costs over the demo archives (no OpenGL context: the
// renderer's do-nothing layer records quads without uploading):
//  - the first use of an item whose sprites cover every demo stance
//    (Clothing built with an empty atlas);
//  - 100 dressed looks updated and drawn per frame: CPU time, quads and heap
//    allocations per frame (counted by a replaced operator new; zero once
//    warm-up frames have grown the buffers);
//  - copying a look;
//  - random_below per call (a fresh Mersenne Twister seeded from the random
//    device each time).
// Times are in microseconds (nanoseconds for the small ones).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "character/look/char_look.h"
#include "character/look/clothing.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"

namespace {

// The demo archives, written once into a temporary folder and opened.
struct DemoArchives {
    pq::bench::DemoArchiveFolder folder{"pq_charlook_bench"};
    DemoArchives() {
        folder.open_character_archives();
        pq::CharLook::init();
    }
};

DemoArchives& archives() {
    static DemoArchives instance;
    return instance;
}

void BM_FirstClothing(benchmark::State& state) {
    archives();
    for (auto _ : state) {
        state.PauseTiming();
        pq::GraphicsGL::get().clear_atlas();
        state.ResumeTiming();
        const pq::Clothing top(1040002, pq::CharLook::get_drawinfo());
        benchmark::DoNotOptimize(top.get_eqslot());
    }
}
BENCHMARK(BM_FirstClothing)->Unit(benchmark::kMicrosecond);

std::vector<pq::CharLook> crowd() {
    const std::vector<std::vector<int32_t>> outfits = {
        {1040002, 1060002, 1072001, 1002000, 1302000},
        {1041002, 1061002, 1082002, 1102000, 1002001, 1402000},
        {1050000, 1072001, 1092000, 1002002, 1302000},
        {1040002, 1061002, 1082002, 1452000},
    };
    const pq::Stance stances[] = {pq::Stance::STAND1, pq::Stance::WALK1, pq::Stance::ALERT, pq::Stance::LADDER,
                                  pq::Stance::JUMP};
    std::vector<pq::CharLook> looks;
    for (int i = 0; i < 100; ++i) {
        pq::CharLook look;
        look.set_body(i % 4);
        look.set_hair(30000 + 10 * (i % 4) + i % 8);
        look.set_face(20000);
        for (const int32_t id : outfits[static_cast<std::size_t>(i) % outfits.size()]) look.add_equip(id);
        look.set_direction(i % 2 == 0);
        look.set_stance(stances[i % 5]);
        looks.push_back(look);
    }
    return looks;
}

void BM_HundredLooksPerFrame(benchmark::State& state) {
    archives();
    std::vector<pq::CharLook> looks = crowd();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const auto frame = [&] {
        gl.begin_frame();
        for (std::size_t i = 0; i < looks.size(); ++i) {
            looks[i].update(8);
            const auto x = static_cast<int16_t>(40 + (i % 20) * 60);
            const auto y = static_cast<int16_t>(100 + (i / 20) * 100);
            looks[i].draw(pq::DrawParams(pq::Point<int16_t>(x, y)), 0.5f);
        }
    };
    // Warm-up over every animation frame: sprites placed, buffers grown.
    for (int i = 0; i < 500; ++i) frame();
    uint64_t quads = 0;
    const uint64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        frame();
        quads += gl.quads().size();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(quads) / frames;
    state.counters["allocations"] = static_cast<double>(pq::bench::heap_allocations() - before) / frames;
}
BENCHMARK(BM_HundredLooksPerFrame)->Unit(benchmark::kMicrosecond);

void BM_CopyLook(benchmark::State& state) {
    archives();
    const pq::CharLook look = crowd().front();
    for (auto _ : state) {
        pq::CharLook copy = look;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyLook);

void BM_RandomBelow(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(pq::random_below(5));
}
BENCHMARK(BM_RandomBelow);

}  // namespace

BENCHMARK_MAIN();
