// Character look costs over the demo Character.nx (no OpenGL context: the
// renderer's do-nothing layer, so bitmaps are decoded and placed in the atlas
// but not uploaded):
//  - reading the base body's anchors, delays and actions (BodyDrawInfo::init,
//    once at start-up);
//  - the first use of a new skin, hair or face id mid-frame: building its
//    Body, Hair or Face with an empty atlas, so that every bitmap is decoded
//    and placed as it would be for an id never drawn before.
// Times are in microseconds.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/look/body.h"
#include "character/look/body_draw_info.h"
#include "character/look/face.h"
#include "character/look/hair.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"

namespace {

// The demo archives, written once into a temporary folder and opened.
struct DemoArchives {
    pq::bench::DemoArchiveFolder folder{"pq_look_bench"};
    DemoArchives() {
        folder.open_character_archives();
        pq::body_draw_info().init();
    }
};

DemoArchives& archives() {
    static DemoArchives instance;
    return instance;
}

void BM_BodyDrawInfoInit(benchmark::State& state) {
    archives();
    pq::BodyDrawInfo info;
    for (auto _ : state) {
        info.init();
        benchmark::DoNotOptimize(info.get_delay(pq::Stance::STAND1, 0));
    }
}
BENCHMARK(BM_BodyDrawInfoInit)->Unit(benchmark::kMicrosecond);

// Each iteration starts from an empty atlas.
template <typename Build>
void first_use(benchmark::State& state, Build build) {
    archives();
    for (auto _ : state) {
        state.PauseTiming();
        pq::GraphicsGL::get().clear_atlas();
        state.ResumeTiming();
        build();
    }
}

void BM_FirstBody(benchmark::State& state) {
    first_use(state, [] {
        const pq::Body body(2, pq::body_draw_info());
        benchmark::DoNotOptimize(&body);
    });
}
BENCHMARK(BM_FirstBody)->Unit(benchmark::kMicrosecond);

void BM_FirstHair(benchmark::State& state) {
    first_use(state, [] {
        const pq::Hair hair(31043, pq::body_draw_info());
        benchmark::DoNotOptimize(&hair);
    });
}
BENCHMARK(BM_FirstHair)->Unit(benchmark::kMicrosecond);

void BM_FirstFace(benchmark::State& state) {
    first_use(state, [] {
        const pq::Face face(21000);
        benchmark::DoNotOptimize(&face);
    });
}
BENCHMARK(BM_FirstFace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
