// The appearance window's heavy moments: building it over a Character.nx of
// 2,000 hair and 1,000 face nodes (it scans both folders and the skins), and
// one step of the colour row over styles that have only one colour (eight
// image look-ups), each with its heap allocations per call.

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"
#include "ui/windows/cash/ui_appearance.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string image_name(int32_t id) {
    char name[24];
    std::snprintf(name, sizeof name, "%08d.img", id);
    return name;
}

// 250 styles in eight colours, the last 50 of them in one colour only and
// as many single nodes to make up 2,000; 1,000 faces; skins 0 to 3.
struct LookArchive {
    pq::bench::GeneratedArchives archives{"bench_cash_items"};

    LookArchive() {
        pq::NxWriter writer;
        pq::NxWriter::Node& hair = writer.root()["Hair"];
        int32_t nodes = 0;
        for (int32_t style = 0; style < 250 && nodes < 2000; ++style) {
            const int32_t colours = style < 200 ? 8 : 1;
            for (int32_t colour = 0; colour < colours; ++colour, ++nodes)
                hair[image_name(30000 + style * 10 + colour)]["info"]["islot"] = "H1";
        }
        for (int32_t extra = 0; nodes < 2000; ++extra, ++nodes)
            hair[image_name(40000 + extra * 10)]["info"]["islot"] = "H1";
        pq::NxWriter::Node& face = writer.root()["Face"];
        for (int32_t n = 0; n < 1000; ++n)
            face[image_name(20000 + n)]["info"]["islot"] = "Fc";
        for (int32_t skin = 0; skin < 4; ++skin)
            writer.root()[image_name(2000 + skin)]["info"]["islot"] = "Bd";
        pq::nx_character = archives.add(writer, "Character.nx");
    }
};

LookArchive& archive() {
    static LookArchive instance;
    return instance;
}

void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_AppearanceWindowBuild(benchmark::State& state) {
    archive();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        pq::UIAppearance window;
        benchmark::DoNotOptimize(window.get_hair_styles().size());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_AppearanceWindowBuild)->Unit(benchmark::kMicrosecond);

void BM_AppearanceColourStep(benchmark::State& state) {
    archive();
    pq::UIAppearance window;
    // A style with colour 0 only: every step tries all eight colours.
    while (window.get_hair_styles()[window.get_hair_index()] < 32000)
        window.step(pq::UIAppearance::HAIR, 1);
    window.step(pq::UIAppearance::HAIR_COLOR, 1);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        window.step(pq::UIAppearance::HAIR_COLOR, 1);
        benchmark::DoNotOptimize(window.get_hair_color());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_AppearanceColourStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
