// The per-step refresh of the auto-play bar (labels and pet time) and of the
// flask filling window with nothing changed, each with its heap allocations
// per step (the aim is none).

#include <benchmark/benchmark.h>

#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_auto_play_bar.h"
#include "ui/windows/inventory/ui_flask_fill.h"

#include <cstdint>
#include <memory>

namespace {

// The player as the windows see it: an HP flask and a stack of tonics, a
// pet with paused pick-up time.
class BenchHost : public pq::UIHost {
public:
    const pq::Inventory* player_inventory() override { return &inventory; }
    bool player_has_pet() override { return true; }
    pq::PetLootTime pet_loot_time() override { return {3725, false}; }

    pq::Inventory inventory;
};

struct FlaskWorld {
    pq::bench::DemoArchiveFolder archives{"bench_flasks_pets"};
    BenchHost* host = nullptr;

    FlaskWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_string, "String.nx");
        archives.open(pq::nx_etc, "Etc.nx");
        pq::bench::start_null_renderer();
        auto owned = std::make_unique<BenchHost>();
        host = owned.get();
        host->inventory.set_slotmax(pq::InventoryType::USE, 96);
        host->inventory.add_item(pq::InventoryType::USE, 1, pq::HP_FLASK_ID, false, 0, 1, "", 0);
        host->inventory.add_item(pq::InventoryType::USE, 2, 2000000, false, 0, 30, "", 0);
        pq::UI::get().set_host(std::move(owned));
        pq::flask_set_amounts(120000, 0);
        pq::flask_set_auto_fill(1);
    }
};

FlaskWorld& world() {
    static FlaskWorld instance;
    return instance;
}

void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_AutoPlayBarStep(benchmark::State& state) {
    world();
    pq::UIAutoPlayBar bar;
    bar.update();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        bar.update();
        benchmark::DoNotOptimize(bar.get_hp_text().get_text().data());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_AutoPlayBarStep)->Unit(benchmark::kMicrosecond);

void BM_FlaskFillStep(benchmark::State& state) {
    world();
    pq::UIFlaskFill window(pq::HP_FLASK_ID, 2000000, 2);
    window.update();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        window.update();
        benchmark::DoNotOptimize(window.get_fill_fraction());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_FlaskFillStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
