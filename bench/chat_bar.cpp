// The chat bar: adding 10,000 mixed lines (ordinary, long wrapping lines,
// megaphone lines; each laid out once when added, the log keeping its newest
// 5,000), adding one line of 8,000 characters (any player can send one; the
// closed box's preview must find its cut without laying the line out again
// per character) and drawing the open log at its largest, 16 rows, with the
// heap allocations per frame (goal: 0, drawing lays out nothing).

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct ChatWorld {
    pq::bench::DemoArchiveFolder archives{"bench_chat_bar"};

    ChatWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
    }
};

ChatWorld& world() {
    static ChatWorld instance;
    return instance;
}

const std::string& mixed_line(int i, pq::ChatLineType& type) {
    static const std::array<std::string, 4> texts = {
        "[Party] Ann: ready for the next room?",
        "Rowan: a much longer line about the slimes of the meadow that keeps going until it has to wrap "
        "over a second row of the open chat log",
        "Mia : selling tonics by the fountain, cheap",
        "You have gained an item: Red Tonic (+3)",
    };
    static constexpr std::array<pq::ChatLineType, 4> types = {pq::ChatLineType::PARTY, pq::ChatLineType::NORMAL,
                                                              pq::ChatLineType::MEGAPHONE_1, pq::ChatLineType::ITEM};
    type = types[static_cast<size_t>(i % 4)];
    return texts[static_cast<size_t>(i % 4)];
}

void BM_ChatBarAddLines(benchmark::State& state) {
    world();
    for (auto _ : state) {
        pq::UIChatBar bar({512, 768});
        for (int i = 0; i < 10000; ++i) {
            pq::ChatLineType type;
            const std::string& text = mixed_line(i, type);
            bar.add_line(text, type);
        }
        benchmark::DoNotOptimize(bar.get_lines().size());
    }
    state.counters["lines_per_second"] =
        benchmark::Counter(10000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChatBarAddLines)->Unit(benchmark::kMillisecond);

void BM_ChatBarAddLongLine(benchmark::State& state) {
    world();
    std::string text = "Rowan: ";
    while (text.size() < 8000)
        text += "spam of the meadow ";
    text.resize(8000);
    pq::UIChatBar bar({512, 768});
    for (auto _ : state)
        bar.add_line(text, pq::ChatLineType::NORMAL);
    state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ChatBarAddLongLine)->Unit(benchmark::kMillisecond);

void BM_ChatBarDrawOpenLog(benchmark::State& state) {
    world();
    pq::UIChatBar bar({512, 768});
    for (int i = 0; i < 200; ++i) {
        pq::ChatLineType type;
        const std::string& text = mixed_line(i, type);
        bar.add_line(text, type);
    }
    bar.set_open(true);
    // The handle dragged up to the largest log.
    bar.send_cursor(true, {100, static_cast<int16_t>(bar.log_top() + 3)});
    bar.send_cursor(true, {100, 0});
    bar.send_cursor(false, {100, 0});
    state.counters["rows"] = bar.get_rows();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    gl.begin_frame();
    bar.draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        bar.draw(1.0f);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(pq::bench::heap_allocations() - before) /
                                                  static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ChatBarDrawOpenLog)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
