// Character costs over the demo archives, on the renderer's do-nothing layer
// (quads are built and batched, nothing reaches a GPU): one frame of 50 or
// 200 other characters, each gliding toward a relayed position, walking and
// showing orbs and a chat balloon: OtherChar::update, then Char::draw.
// Reported per character per frame (CPU time), with heap allocations per
// steady frame counted by a replaced operator new (goal 0 after warm-up).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "character/char.h"
#include "character/other_char.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"

namespace {

// The demo archives in a temporary folder, opened, and the renderer started
// on its do-nothing layer with a 1920 x 1080 view.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_chars_bench"};
    Setup() {
        for (auto [root, name] : {std::pair{&pq::nx_character, "Character.nx"}, {&pq::nx_string, "String.nx"},
                                  {&pq::nx_effect, "Effect.nx"}, {&pq::nx_ui, "UI.nx"}, {&pq::nx_skill, "Skill.nx"},
                                  {&pq::nx_item, "Item.nx"}}) {
            folder.open(*root, name);
        }
        pq::bench::start_null_renderer();
        pq::Char::init_effects();
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_CharactersFrame(benchmark::State& state) {
    setup();
    const auto count = static_cast<int>(state.range(0));
    pq::CharLook look;
    look.set_body(0);
    look.set_hair(30000);
    look.set_face(20000);

    std::vector<std::unique_ptr<pq::OtherChar>> characters;
    for (int i = 0; i < count; ++i) {
        const pq::Point<int16_t> at(static_cast<int16_t>(60 + (i % 20) * 90), static_cast<int16_t>(200 + (i / 20) * 80));
        auto c = std::make_unique<pq::OtherChar>(1000 + i, look, 30, 100, "Walker" + std::to_string(i), 2, at);
        c->set_orbs(static_cast<int16_t>(i % 4));
        c->speak("hello there");
        // Far enough to keep walking for the whole run, near enough to glide.
        c->send_movement({pq::Movement(static_cast<int16_t>(at.x() + 150), at.y(), at.x(), at.y(), 2, 100)});
        characters.push_back(std::move(c));
    }
    const pq::Physics physics;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const auto frame = [&] {
        for (auto& c : characters) c->update(physics);
        gl.begin_frame();
        for (const auto& c : characters) c->draw(0.0, 0.0, 0.5f);
    };
    for (int n = 0; n < 100; ++n) frame();  // warm-up: every picture placed, every buffer grown

    const int64_t at_start = pq::bench::heap_allocations();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
        benchmark::DoNotOptimize(gl.quads().data());
    }
    state.counters["per_character"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] =
        frames > 0 ? static_cast<double>(pq::bench::heap_allocations() - at_start) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_CharactersFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
