// The guild board's and the family tree's frames, with the demo art:
//   - one update and draw of the family tree over a chart of 1,000 entries
//     (the leader, a senior, the centre, a sibling, 200 juniors with up to
//     two juniors each, and the rest hanging further down), in microseconds;
//   - one draw of the guild board with twelve rows and an open post with
//     four replies: heap allocations per frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/nx/nx_files.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/guild/ui_family_tree.h"
#include "ui/windows/guild/ui_guild_bbs.h"

namespace {

constexpr int32_t SOCIAL_BENCH_ENTRIES = 1000;
constexpr int64_t SOCIAL_BENCH_TIME = 134412912010800000LL;

class SocialBenchHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override { return std::make_unique<pq::UIStateGame>(); }
    void play_sound(pq::Sound::Name) override {}
    void send_packet(pq::PacketWriter) override {}
    int32_t player_oid() override { return 3; }
    std::string player_name() override { return "Rowan"; }
};

// The demo UI archive, the renderer and a game state.
struct SocialBenchWorld {
    pq::bench::DemoArchiveFolder archives{"bench_guild_social_windows"};

    SocialBenchWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<SocialBenchHost>());
        pq::UI::get().change_state(1);
    }
    ~SocialBenchWorld() { pq::UI::get().change_state(0); }
};

SocialBenchWorld& social_bench_world() {
    static SocialBenchWorld instance;
    return instance;
}

void BM_FamilyTreeFrame1000Entries(benchmark::State& state) {
    social_bench_world();
    pq::UIFamilyTree* tree = pq::UI::get().emplace<pq::UIFamilyTree>();
    if (tree == nullptr) {
        state.SkipWithError("no family tree");
        return;
    }
    tree->clear_entries();
    const auto add = [tree](int32_t id, int32_t senior, bool centre) {
        tree->add_entry(id, senior, 110, 30, 1, 0, 0, 0, 0, 0, 0, "Member" + std::to_string(id), centre);
    };
    add(1, 0, false);
    add(2, 1, false);
    add(3, 2, true);
    add(4, 2, false);
    for (int32_t i = 5; i <= SOCIAL_BENCH_ENTRIES; ++i) add(i, i <= 204 ? 3 : 5 + (i - 205) / 2, false);
    tree->set_leader_id(1);
    for (auto _ : state) {
        tree->update();
        tree->draw(1.0f);
        benchmark::DoNotOptimize(tree->get_hit_boxes().size());
    }
    state.SetItemsProcessed(state.iterations() * SOCIAL_BENCH_ENTRIES);
}
BENCHMARK(BM_FamilyTreeFrame1000Entries)->Unit(benchmark::kMicrosecond);

void BM_GuildBoardFrameTwelveRowsFourReplies(benchmark::State& state) {
    social_bench_world();
    pq::UIGuildBBS* board = pq::UI::get().emplace<pq::UIGuildBBS>();
    if (board == nullptr) {
        state.SkipWithError("no guild board");
        return;
    }
    board->clear_posts(0);
    board->add_post(1, "Rowan", "Guild rules", SOCIAL_BENCH_TIME, 0, true);
    for (int32_t i = 2; i <= 12; ++i)
        board->add_post(i, "Maren", "A post about pelts number " + std::to_string(i), SOCIAL_BENCH_TIME, 0, false);
    board->set_post_count(40);
    board->show_post(2, "Maren", "Pelts", "Bring your fox pelts to Maren; the bank pays 40 gold each.",
                     SOCIAL_BENCH_TIME);
    for (int32_t i = 1; i <= 4; ++i) board->add_reply(i, "Rowan", "A reply of a few words", SOCIAL_BENCH_TIME);
    for (int i = 0; i < 10; ++i) board->draw(1.0f);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        board->draw(1.0f);
        benchmark::DoNotOptimize(board->get_drawn_rows().size());
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GuildBoardFrameTwelveRowsFourReplies);

}  // namespace

BENCHMARK_MAIN();
