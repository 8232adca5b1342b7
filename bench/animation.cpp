// Per-step and per-frame cost of animations: stepping and drawing one
// animation with fading and zooming frames, and stepping a full effect layer.
// Neither should allocate.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/nx/nx_file.h"
#include "nxwrite/nx_writer.h"
#include "render/animation.h"
#include "render/effect_layer.h"
#include "render/graphics_gl.h"

namespace {

// Twelve 64 x 64 frames of 90 ms, fading out and zooming in.
struct Archive {
    std::string path = (std::filesystem::temp_directory_path() / "bench_animation.nx").string();
    std::unique_ptr<pq::NxFile> file;

    Archive() {
        pq::NxWriter w;
        for (int i = 0; i < 12; ++i) {
            auto& frame = w.root()["effect"][std::to_string(i)];
            frame = pq::NxPixels::pattern(64, 64, static_cast<uint32_t>(i));
            frame["delay"] = 90;
            frame["a0"] = 255;
            frame["a1"] = 0;
            frame["z0"] = 80;
            frame["z1"] = 120;
        }
        w.save(path);
        file = std::make_unique<pq::NxFile>(path);
    }
    ~Archive() {
        file.reset();
        std::filesystem::remove(path);
    }
};

pq::NxNode effect_node() {
    static Archive archive;
    return archive.file->root()["effect"];
}

void BM_AnimationUpdate(benchmark::State& state) {
    pq::Animation animation(effect_node());
    for (auto _ : state) {
        benchmark::DoNotOptimize(animation.update());
    }
}
BENCHMARK(BM_AnimationUpdate);

void BM_AnimationDraw(benchmark::State& state) {
    pq::Animation animation(effect_node());
    animation.update();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const pq::DrawParams params(pq::Point<int16_t>(300, 200));
    for (auto _ : state) {
        gl.begin_frame();
        animation.draw(params, 0.5f);
    }
}
BENCHMARK(BM_AnimationDraw);

void BM_EffectLayerUpdate(benchmark::State& state) {
    const pq::Animation animation(effect_node());
    pq::EffectLayer layer;
    for (auto _ : state) {
        // Keep the layer full: effects that end are replaced.
        while (layer.size() < pq::EffectLayer::limit()) layer.add(animation, pq::DrawParams(), 0, 1.5f);
        layer.update();
    }
    state.SetLabel(std::to_string(pq::EffectLayer::limit()) + " effects");
}
BENCHMARK(BM_EffectLayerUpdate);

}  // namespace

BENCHMARK_MAIN();
