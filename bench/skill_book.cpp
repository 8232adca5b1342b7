// The skill book: a tab rebuilt over a custom pool of 512 skills (the most
// a pool packet may carry, all of one weapon class), and one frame of the
// book with its macro panel open over the demo art (no heap allocation per
// frame is the goal).

#include <benchmark/benchmark.h>

#include "character/player/skill_pool.h"
#include "character/social/skill_book.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "character/player/skill_macros.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/character/ui_skill_book.h"

#include <memory>
#include <span>
#include <vector>

namespace {

// Times the skill book against a host that owns the skills, stats and macros the window works
// with. world() hands that host to the UI but keeps a plain pointer, through which the benchmarks
// change the same objects the book was given by reference. The skill pool is shared by the whole
// program, so the tab benchmark swaps in its own and puts the built-in one back before the drawing
// benchmark needs it.
class BookHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    }
    void play_sound(pq::Sound::Name) override {}
    const pq::SkillBook* player_skills() override { return &skills; }
    const pq::CharStats* player_stats() override { return &stats; }
    // Zero for every skill, so no skill in the book is reported as cooling down.
    int32_t skill_cooldown(int32_t) override { return 0; }
    void use_move(int32_t) override {}
    pq::SkillMacros& skill_macros() override { return macros; }
    void send_packet(pq::PacketWriter) override {}

    pq::SkillBook skills;
    pq::CharStats stats;
    pq::SkillMacros macros;
};

struct BookWorld {
    pq::bench::DemoArchiveFolder archives{"bench_skill_book"};
    // Does not own the host: the UI does after set_host, and the pointer is good only while the UI
    // keeps that host.
    BookHost* host = nullptr;

    BookWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_skill, "Skill.nx");
        archives.open(pq::nx_string, "String.nx");
        pq::bench::start_null_renderer();
        auto owned = std::make_unique<BookHost>();
        // Taken before the move below, which leaves owned empty.
        host = owned.get();
        host->stats.set_stat(pq::BasicStat::JOB, 100);
        host->stats.set_stat(pq::BasicStat::LEVEL, 30);
        host->stats.set_stat(pq::BasicStat::SKILL_POINTS, 5);
        pq::UI::get().set_host(std::move(owned));
        pq::UI::get().change_state(1);
    }
    // Leaves the game state before the archive folder member is destroyed.
    ~BookWorld() { pq::UI::get().change_state(0); }
};

BookWorld& world() {
    static BookWorld instance;
    return instance;
}

void BM_SkillBookChangeTabCustomPool512(benchmark::State& state) {
    BookWorld& w = world();
    std::vector<pq::SkillPoolEntry> pool;
    // Ids run upward from 10000 without a repeat, so with 512 rows the last is 10511. Every row
    // carries the same mask, bit 0.
    for (int32_t i = 0; i < static_cast<int32_t>(pq::MAX_SKILL_POOL_ROWS); ++i)
        pool.push_back({10000 + i, 0, 1u << 0, 0, 1});
    // Replaced before the book is built, so the book never sees the built-in pool in this
    // benchmark.
    pq::replace_skill_pool(pool);
    w.host->stats.set_weapon_type(130);
    pq::UISkillBook book(w.host->stats, w.host->skills);
    for (auto _ : state) {
        book.change_tab(0);
        benchmark::DoNotOptimize(book.get_rows().size());
    }
    pq::replace_skill_pool(pq::builtin_skill_pool());
}
BENCHMARK(BM_SkillBookChangeTabCustomPool512)->Unit(benchmark::kMicrosecond);

void BM_SkillBookDrawWithMacroPanel(benchmark::State& state) {
    BookWorld& w = world();
    // Ids sit in places 0 and 2 with zeros between and after, so the panel has both filled and
    // empty places to draw.
    w.host->macros.set(0, "Go!", true, {1001004, 0, 1001004, 0, 0, 0});
    pq::UISkillBook book(w.host->stats, w.host->skills);
    book.change_tab(1);
    // Opened before the warm-up draw, so the panel's first-time work also stays out of the count.
    book.set_macro_panel(true);
    book.draw(1.0f);  // the first frame builds the text layouts
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state)
        book.draw(1.0f);
    // Read before the panel is closed, so closing it adds nothing to the per-frame figure.
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    book.set_macro_panel(false);
}
BENCHMARK(BM_SkillBookDrawWithMacroPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
