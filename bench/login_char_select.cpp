// The character select of an account with 30 characters: one update step and
// one frame's draw calls (name plates, labels, pedestals, page indicator).
#include <benchmark/benchmark.h>

#include "net/handlers/login/login_records.h"
#include "render/graphics_gl.h"
#include "ui/windows/login/ui_char_select.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds 30 entries with distinct ids 1000 to 1029, levels 10 to 39 and names from Character0 to
// Character29. Each benchmark gets its own window, made outside the timed loop, so page or
// animation state does not leak between them.
std::unique_ptr<pq::UICharSelect> make_select() {
    std::vector<pq::CharEntry> entries;
    for (int i = 0; i < 30; ++i) {
        pq::CharEntry entry;
        entry.id = 1000 + i;
        entry.stats.name = "Character" + std::to_string(i);
        entry.stats.set_stat(pq::BasicStat::LEVEL, 10 + i);
        entries.push_back(entry);
    }
    return std::make_unique<pq::UICharSelect>(entries, static_cast<int8_t>(30), 36, static_cast<int8_t>(2));
}

void BM_CharSelectUpdate(benchmark::State& state) {
    const auto select = make_select();
    for (auto _ : state)
        select->update();
}
BENCHMARK(BM_CharSelectUpdate);

void BM_CharSelectDraw(benchmark::State& state) {
    const auto select = make_select();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    int frame = 0;
    for (auto _ : state) {
        // Starts a new frame only on every 1,000th iteration, so the cost of begin_frame is spread
        // thin and the result is almost purely that of draw.
        if (++frame == 1000) {
            gl.begin_frame();
            frame = 0;
        }
        select->draw(1.0f);
    }
}
BENCHMARK(BM_CharSelectDraw);

void BM_CharSelectTurnPages(benchmark::State& state) {
    // The same window is kept for the whole run, so each press starts from the page the previous
    // press left.
    const auto select = make_select();
    for (auto _ : state)
        select->button_pressed(pq::UICharSelect::BT_PAGE_RIGHT);
}
BENCHMARK(BM_CharSelectTurnPages);

}  // namespace

BENCHMARK_MAIN();
