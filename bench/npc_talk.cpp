// The NPC talk window's heavy moments, over the demo archives:
//   - one step of the typewriter reveal of a 4 KB text with 40 codes (the
//     shown part is laid out again at every step);
//   - the formatting of that text (names looked up, ids taken out);
//   - a frame and a cursor move over a list of 30 selections.

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "ui/windows/npc/ui_npc_talk.h"

#include <cstdint>
#include <string>

namespace {

struct TalkWorld {
    pq::bench::DemoArchiveFolder archives{"bench_npc_talk"};

    TalkWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_npc, "Npc.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
    }
};

TalkWorld& world() {
    static TalkWorld instance;
    return instance;
}

// About 4 KB of plain sentences with 40 codes among them: colours, names,
// items and pictures.
std::string long_text() {
    const char* codes[] = {"#b", "#k", "#m100000000#", "#o100100#", "#p1002000#",
                           "#t2000000#", "#i2000000#", "#v4000000#"};
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "The meadow is quiet today, but the slimes gather near the old well. ";
        text += codes[i % 8];
        text += ' ';
        if (i % 5 == 4)
            text += '\n';
    }
    while (text.size() < 4096)
        text += "More words. ";
    return text;
}

// One update step, averaged over whole reveals of the text (a new step
// starts, untimed, whenever the last one has shown everything).
void BM_NpcTalkRevealStep(benchmark::State& state) {
    world();
    const std::string text = long_text();
    pq::UINpcTalk talk;
    talk.change_text(1002000, 0, false, text);
    for (auto _ : state) {
        if (!talk.is_revealing()) {
            state.PauseTiming();
            talk.change_text(1002000, 0, false, text);
            state.ResumeTiming();
        }
        talk.update();
        benchmark::DoNotOptimize(talk.shown_text().size());
    }
}
BENCHMARK(BM_NpcTalkRevealStep)->Unit(benchmark::kMicrosecond);

void BM_NpcTalkFormat4KB(benchmark::State& state) {
    world();
    const std::string text = long_text();
    for (auto _ : state) {
        std::string formatted = pq::UINpcTalk::format_text(text);
        benchmark::DoNotOptimize(formatted.data());
    }
}
BENCHMARK(BM_NpcTalkFormat4KB)->Unit(benchmark::kMicrosecond);

void BM_NpcTalkListFrameAndHover30(benchmark::State& state) {
    world();
    std::string text = "Where to?";
    for (int i = 0; i < 30; ++i)
        text += "#L" + std::to_string(i) + "#" + (i % 3 == 0 ? "(start) " : "") + "Destination " +
                std::to_string(i) + "#l";
    pq::UINpcTalk talk;
    talk.change_text(1002000, 4, false, text);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const pq::Point<int16_t> p = talk.get_position();
    talk.draw(1.0f);  // the first draw uploads the pictures
    int16_t dy = 0;
    for (auto _ : state) {
        gl.begin_frame();
        talk.update();
        talk.send_cursor(false, pq::Point<int16_t>(static_cast<int16_t>(p.x() + 200),
                                                   static_cast<int16_t>(p.y() + 40 + dy)));
        talk.draw(1.0f);
        dy = static_cast<int16_t>((dy + 7) % 200);
    }
}
BENCHMARK(BM_NpcTalkListFrameAndHover30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
