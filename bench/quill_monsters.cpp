// The monster windows' frames: a battle page of 30 cards and a farm of 200
// monsters drawn, each with its heap allocations per frame (the aim is none:
// the cards are cached per window), and a monster card of 40 drop lines
// built.

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "features/monster_card/ui_monster_card.h"
#include "features/monster_life/monster_battle_state.h"
#include "features/monster_life/monster_life_state.h"
#include "features/monster_life/ui_monster_battle.h"
#include "features/monster_life/ui_monster_life.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Requests go nowhere.
class QuietHost : public pq::UIHost {
public:
    // Takes the packet by value and lets it go, so a window that sends a request needs no session.
    void send_packet(pq::PacketWriter) override {}
};

struct MonsterWorld {
    // Two sources are used: the demo folder supplies UI.nx for the windows, while the generated
    // one supplies a Mob.nx written below for the card.
    pq::bench::DemoArchiveFolder archives{"bench_quill_monsters"};
    pq::bench::GeneratedArchives mobs{"bench_quill_monsters_mob"};

    MonsterWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<QuietHost>());

        // The demo farm's five units with art, and more without.
        std::vector<pq::BattleUnit> units;
        // With 30 cards to a page, 61 units make two full pages and a third with one card. The ids
        // repeat over five kinds.
        for (int32_t i = 0; i < 61; ++i)
            units.push_back({9300000 + i % 5, 0, 0, 0});
        pq::MonsterBattleState::get().set(std::move(units), {9300000, 9300001, 9300002, 9300003});

        std::vector<pq::FarmMonster> monsters;
        // Unique ids from 1, over six kinds. The multipliers spread the monsters over x 0 to 403
        // and y 0 to 303, both well inside int16_t: at i = 11, x is 407 % 404 = 3 and y is 583 %
        // 304 = 279.
        for (int32_t i = 0; i < 200; ++i)
            monsters.push_back({i + 1, 9300000 + i % 6, static_cast<int16_t>((i * 37) % 404),
                                static_cast<int16_t>((i * 53) % 304), 0, 0});
        pq::MonsterLifeState::get().set(0, "Rowan", 7, 0, false, std::move(monsters));

        pq::NxWriter writer;
        // The node name is the mob id padded to seven digits. BM_CardBuildFortyDrops asks for
        // 100100, so the two must change together.
        pq::NxWriter::Node& info = writer.root()["0100100.img"]["info"];
        info["boss"] = 1;
        info["maxHP"] = 1234567;
        for (int i = 0; i < 3; ++i) {
            info["card"]["attack"][std::to_string(i)]["damage"] = 100 * (i + 1);
            info["card"]["attack"][std::to_string(i)]["kind"] = "strike";
        }
        // Mixes 14 long lines that start with spaces and 26 short ones, so the card has to handle
        // both lengths.
        for (int i = 0; i < 40; ++i)
            info["card"]["drops"][std::to_string(i)] =
                i % 3 == 0 ? "  rare, from the deepest part of the meadow" : "Meadow Tonic";
        for (int i = 0; i < 5; ++i)
            info["card"]["boss"][std::to_string(i)] = "Warns before its burst.";
        // Set once the whole tree is filled in, as the writer is handed over here.
        pq::nx_mob = mobs.add(writer, "Mob.nx");
    }
};

// Built once per process. The benchmarks call it for its effects on the state singletons and
// archive roots, and ignore the returned reference.
MonsterWorld& world() {
    static MonsterWorld instance;
    return instance;
}

// Call it after the loop, when the iteration count is final. It divides by that count itself, so
// the counter carries no averaging flag that would divide a second time.
void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

// The world must exist before the window is constructed, since the units and the UI archive are
// set up there.
void BM_BattlePageDraw(benchmark::State& state) {
    world();
    pq::UIMonsterBattle window;
    // One update and draw before the reading keep the first-time work, such as filling the card
    // cache, out of the average.
    window.update();
    window.draw(1.0f);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        window.update();
        window.draw(1.0f);
        benchmark::DoNotOptimize(window.get_page());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_BattlePageDraw)->Unit(benchmark::kMicrosecond);

// Follows the same order as BM_BattlePageDraw: world, window, one warm-up frame, and only then the
// allocation reading.
void BM_FarmDraw(benchmark::State& state) {
    world();
    pq::UIMonsterLife window;
    window.update();
    window.draw(1.0f);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        window.update();
        window.draw(1.0f);
        benchmark::DoNotOptimize(window.get_selected_monster());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_FarmDraw)->Unit(benchmark::kMicrosecond);

// The card is built and destroyed inside the loop, so the time includes its destructor. The
// archive is already mounted by then and is not part of the cost.
void BM_CardBuildFortyDrops(benchmark::State& state) {
    world();
    for (auto _ : state) {
        pq::UIMonsterCard card(100100, "Meadow Slime", {400, 300});
        benchmark::DoNotOptimize(card.get_dimension());
    }
}
BENCHMARK(BM_CardBuildFortyDrops)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
