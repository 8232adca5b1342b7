// Equipment effect costs over the demo archives, on the renderer's
// do-nothing layer (quads are built and batched, nothing reaches a GPU):
//  - one frame of 50 characters, each wearing a ring with an item effect, a
//    cap with a set effect and three pieces with equipment effects:
//    EquipEffects::update, then draw_back and draw_front (CPU time; heap
//    allocations per frame counted by a replaced operator new, goal 0 after
//    warm-up);
//  - EquipEffects::load over all 60 slots of one character.
// Times are in microseconds.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "character/look/body_draw_info.h"
#include "character/look/effects/equip_effects.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"

namespace {

constexpr int CHARACTERS = 50;

// The demo archives in a temporary folder, opened, and the renderer started
// on its do-nothing layer with a 1920 x 1080 view.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_effects_bench"};
    Setup() {
        folder.open_character_archives();
        folder.open(pq::nx_effect, "Effect.nx");
        pq::body_draw_info().init();
        pq::bench::start_null_renderer();
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// A ring with an item effect and an effect of its own, the cap of set 37
// with its halo, and a second cap worn as an accessory with its effect.
pq::EquipEffects::WornItems worn_pieces() {
    pq::EquipEffects::WornItems worn{};
    worn[static_cast<std::size_t>(pq::EquipSlot::CAP)] = 1002940;
    worn[static_cast<std::size_t>(pq::EquipSlot::FACE_ACC)] = 1002959;
    worn[static_cast<std::size_t>(pq::EquipSlot::RING)] = 1112000;
    return worn;
}

void BM_EquipEffectsFrame(benchmark::State& state) {
    setup();
    std::vector<pq::EquipEffects> characters(CHARACTERS);
    std::vector<pq::EffectDrawContext> contexts(CHARACTERS);
    for (int i = 0; i < CHARACTERS; ++i) {
        characters[static_cast<std::size_t>(i)].load(worn_pieces());
        pq::EffectDrawContext& context = contexts[static_cast<std::size_t>(i)];
        context.position = {static_cast<int16_t>(60 + (i % 10) * 180), static_cast<int16_t>(200 + (i / 10) * 180)};
        context.still = i % 2 == 0;
        context.facing_right = i % 3 == 0;
        context.frame = static_cast<uint8_t>(i % 3);
    }
    if (characters[0].get_effects().size() != 3 || !characters[0].get_set_effect().has_layers() ||
        characters[0].get_item_effect_id() == 0) {
        state.SkipWithError("the demo pieces do not carry all five effects");
        return;
    }
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const auto frame = [&](int64_t n) {
        gl.begin_frame();
        for (int i = 0; i < CHARACTERS; ++i) {
            pq::EquipEffects& effects = characters[static_cast<std::size_t>(i)];
            effects.update(static_cast<double>((n + i) % 7) - 3.0, 0.0);
            effects.draw_back(contexts[static_cast<std::size_t>(i)], 0.5f);
            effects.draw_front(contexts[static_cast<std::size_t>(i)], 0.5f);
        }
    };
    for (int64_t n = 0; n < 200; ++n) {
        frame(n);  // warm-up: every picture placed, every buffer grown
    }
    const int64_t at_start = pq::bench::heap_allocations();
    int64_t frames = 0;
    for (auto _ : state) {
        frame(frames++);
        benchmark::DoNotOptimize(gl.quads().data());
    }
    state.counters["quads_per_frame"] = static_cast<double>(gl.quads().size());
    state.counters["allocations_per_frame"] =
        frames > 0 ? static_cast<double>(pq::bench::heap_allocations() - at_start) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_EquipEffectsFrame)->Unit(benchmark::kMicrosecond);

void BM_EquipEffectsLoad(benchmark::State& state) {
    setup();
    pq::EquipEffects::WornItems worn = worn_pieces();
    // Every other slot filled with pieces without effects.
    for (std::size_t slot = 20; slot < worn.size(); ++slot) {
        worn[slot] = 1002000 + static_cast<int32_t>(slot);
    }
    pq::EquipEffects effects;
    for (auto _ : state) {
        effects.load(worn);
        benchmark::DoNotOptimize(effects.get_effects().data());
    }
}
BENCHMARK(BM_EquipEffectsLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
