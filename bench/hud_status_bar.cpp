// The HUD's bottom edge per frame: the status bar's update and draw with
// unchanged statistics (its numbers go into kept buffers, so no heap
// allocation is the goal), the same with both pop-up menus fading in the
// main and the classic skin, the toast stack's draw with one card shown, and
// 1,000 notifications raised in one step.

#include <benchmark/benchmark.h>

#include "character/stats/basic_stat.h"
#include "character/stats/char_stats.h"
#include "character/stats/equip_stat.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nx_bench_archive.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_toast_stack.h"

#include <memory>

namespace {

// Game state start-up table with the status bar as its one entry. It has static storage, so it
// outlives every state built from it.
const pq::UIStateGame::StartWindow HUD_WINDOWS[] = {
    {pq::UIElement::STATUSBAR, "UIStatusBar", [](pq::UIStateGame& s) { s.emplace<pq::UIStatusBar>(); }},
};

class HudHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(HUD_WINDOWS);
    }
    // Does nothing, so a menu toggle that asks for a sound adds no audio work to the timings.
    void play_sound(pq::Sound::Name) override {}
};

// The demo UI archive, the renderer, a game state with a status bar, and
// statistics with every number the bar draws.
struct HudWorld {
    // Members are destroyed after the destructor's body has run, so the archive folder still
    // exists while change_state(0) executes there.
    pq::bench::DemoArchiveFolder archives{"bench_hud_status_bar"};
    pq::CharStats stats;

    // The order matters: the UI archive is opened before any window is built from it, and the host
    // is installed before change_state(1), because the host is what supplies the game state.
    HudWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<HudHost>());
        pq::UI::get().change_state(1);
        stats.set_stat(pq::BasicStat::LEVEL, 57);
        // HP and MP lie well below the totals set further down, so both gauges are partly filled:
        // 1234 of 4321 is about 29 percent and 567 of 2345 about 24 percent.
        stats.set_stat(pq::BasicStat::HP, 1234);
        stats.set_stat(pq::BasicStat::MP, 567);
        stats.set_stat(pq::BasicStat::SKILL_POINTS, 3);
        stats.set_total(pq::EquipStat::MAXHP, 4321);
        stats.set_total(pq::EquipStat::MAXMP, 2345);
        stats.set_exp(123456);
    }
    ~HudWorld() { pq::UI::get().change_state(0); }
};

// Built on the first call and shared by the benchmarks after that. Call it before the heap counter
// is read, or the whole set-up is counted as allocations of the loop.
HudWorld& world() {
    static HudWorld instance;
    return instance;
}

// Expects the counter's value from just before the loop and must run after the loop, when
// iterations() is final. The division is done in double so that rare allocations still show: 10
// allocations over 1,000 iterations report 0.01, not 0.
void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_StatusBarUpdateAndDraw(benchmark::State& state) {
    // A bar of its own, apart from the one the game state starts with, so that the loop can drive
    // it directly with the prepared statistics.
    pq::UIStatusBar bar(world().stats);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // The first frame uploads the pictures and lays out the texts.
    bar.update();
    bar.draw(1.0f);
    // Read after the warm-up frame, so one-time allocations of the first update and draw stay out
    // of the per-frame figure.
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        bar.update();
        bar.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_StatusBarUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// One menu opens while the other closes, swapped every eight steps, so both
// are always fading.
void run_fading_menus(benchmark::State& state, pq::UIStatusBar& bar) {
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // Gives the main menu eight steps to fade in before the system menu is toggled, so the run
    // starts in the middle of a swap instead of with two closed menus.
    bar.toggle_menu();
    for (int i = 0; i < 8; ++i)
        bar.update();
    bar.toggle_system_menu();
    bar.update();
    // Draws once with both menus in play, so their first-draw work is done before the heap counter
    // is read.
    bar.draw(1.0f);
    int step = 0;
    bool main_next = true;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        // The check comes before the update, so the first swap falls in iteration 8. By then the
        // system menu has had one set-up update plus seven in the loop, eight in all. The next
        // swap comes in iteration 16, after another eight updates.
        if (++step == 8) {
            step = 0;
            if (main_next)
                bar.toggle_menu();
            else
                bar.toggle_system_menu();
            // The system menu was toggled last in the set-up, so the main menu goes first here and
            // the two then alternate.
            main_next = !main_next;
        }
        gl.begin_frame();
        bar.update();
        bar.draw(1.0f);
    }
    report_allocations(state, before);
}

void BM_StatusBarMenusFading(benchmark::State& state) {
    pq::UIStatusBar bar(world().stats);
    run_fading_menus(state, bar);
}
BENCHMARK(BM_StatusBarMenusFading)->Unit(benchmark::kMicrosecond);

// A UI archive with the classic skin only: background, gauge image,
// number glyphs and the buttons.
pq::NxNode classic_archive() {
    // Both objects last until the process ends. The file is declared second and so destroyed
    // first, while its folder still exists.
    static pq::bench::BenchFolder folder;
    static std::unique_ptr<pq::NxFile> file;
    // The library may call a benchmark function several times to settle its iteration count. The
    // archive is written on the first call only, and later calls reuse the open file.
    if (!file) {
        pq::NxWriter writer;
        pq::NxWriter::Node& skin = writer.root()["StatusBar.img"];
        skin["base"]["backgrnd"] = pq::bench::bench_pixels(64, 71, 1);
        skin["gauge"]["bar"] = pq::bench::bench_pixels(340, 31, 2);
        // Gives each picture its own seed: 1 and 2 go to the background and gauge, 3 to 17 to the
        // 15 glyphs, and 18 to 65 to the 12 buttons with four looks each.
        uint32_t seed = 3;
        for (const char* glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "p", "s", "L", "R", "."})
            skin["number"][glyph] = pq::bench::bench_pixels(6, 8, seed++);
        for (const char* button : {"StatKey", "InvenKey", "EquipKey", "SkillKey", "KeySet", "QuickSlot", "QuickSlotD",
                                   "BtMenu", "BtShort", "BtTrade", "BtParty", "BtTeam"})
            for (const char* look : {"normal", "mouseOver", "pressed", "disabled"})
                skin[button][look]["0"] = pq::bench::bench_pixels(24, 24, seed++);
        const std::string path = folder.file("UI.nx");
        writer.save(path);
        file = std::make_unique<pq::NxFile>(path);
    }
    return file->root();
}

void BM_ClassicStatusBarMenusFading(benchmark::State& state) {
    // Must come before nx_ui is saved and replaced. The first call opens the demo archive into
    // nx_ui, so a later first call would overwrite the classic root and leave the wrong node in
    // kept.
    world();
    const pq::NxNode kept = pq::nx_ui;
    pq::nx_ui = classic_archive();
    {
        // The inner scope destroys the bar while the classic archive is still mounted, before
        // nx_ui is put back for the benchmarks that follow.
        pq::UIStatusBar bar(world().stats);
        run_fading_menus(state, bar);
    }
    pq::nx_ui = kept;
}
BENCHMARK(BM_ClassicStatusBarMenusFading)->Unit(benchmark::kMicrosecond);

void BM_ToastStackDrawOneCard(benchmark::State& state) {
    // Called for its set-up alone: the renderer and UI must exist before the stack is used.
    world();
    pq::UIToastStack stack;
    stack.push("Buddy Invite", "Kim has asked to be your buddy.", nullptr);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    stack.draw(1.0f);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        stack.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ToastStackDrawOneCard)->Unit(benchmark::kMicrosecond);

void BM_ThousandNotificationsInOneStep(benchmark::State& state) {
    world();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        // The timed part is 1,000 notify calls plus the single UI update that follows them. A
        // result of 500 microseconds therefore means about 0.5 per notification, with its share of
        // the update.
        for (int i = 0; i < 1000; ++i)
            pq::Notifications::notify("Buddy Invite", "Kim has asked to be your buddy.", [](bool) {});
        pq::UI::get().update();
        state.PauseTiming();
        // Untimed reset: the toast window and every pending entry go, so each iteration starts
        // from the same empty state and no backlog grows from one to the next.
        pq::UI::get().remove(pq::UIElement::TOASTSTACK);
        pq::UI::get().update();
        while (!pq::Notifications::get().empty())
            pq::Notifications::get().remove(pq::Notifications::get().get_entries().front().id, false);
        state.ResumeTiming();
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ThousandNotificationsInOneStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
