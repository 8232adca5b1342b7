// The item window's heavy moments: loading a full tab of 128 icons (a tab
// change in the full view), drawing the full view, and one inventory change
// (modify), each with its heap allocations per call.

#include <benchmark/benchmark.h>

#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/windows/inventory/ui_item_inventory.h"

#include <array>
#include <cstdint>
#include <memory>

namespace {

// The demo archives, the renderer and an inventory whose use and etc tabs
// are full, kept for the whole run.
struct InventoryWorld {
    pq::bench::DemoArchiveFolder archives{"bench_inventory_windows"};
    pq::Inventory inventory;

    InventoryWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_etc, "Etc.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        const std::array<int32_t, 4> use_ids = {2000000, 2000001, 2060000, 2070000};
        for (int16_t slot = 1; slot <= pq::UIItemInventory::MAX_SLOT; ++slot) {
            inventory.add_item(pq::InventoryType::USE, slot, use_ids[static_cast<size_t>(slot % 4)], false, 0,
                               static_cast<int16_t>(slot * 3), "", 0);
            inventory.add_item(pq::InventoryType::ETC, slot, 4000000, false, 0, slot, "", 0);
        }
        inventory.set_slotmax(pq::InventoryType::USE, 128);
        inventory.set_slotmax(pq::InventoryType::ETC, 128);
    }
};

InventoryWorld& world() {
    static InventoryWorld instance;
    return instance;
}

// The window in its full view on the use tab.
std::unique_ptr<pq::UIItemInventory> full_window() {
    auto window = std::make_unique<pq::UIItemInventory>(world().inventory);
    window->button_pressed(pq::UIItemInventory::BT_FULL_SM);
    window->change_tab(pq::InventoryType::USE);
    return window;
}

void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_ItemWindowFullTabChange(benchmark::State& state) {
    auto window = full_window();
    bool use = false;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        window->change_tab(use ? pq::InventoryType::USE : pq::InventoryType::ETC);
        use = !use;
        benchmark::DoNotOptimize(window->icon_count());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ItemWindowFullTabChange)->Unit(benchmark::kMicrosecond);

void BM_ItemWindowDrawFull(benchmark::State& state) {
    auto window = full_window();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    window->draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        window->draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ItemWindowDrawFull)->Unit(benchmark::kMicrosecond);

void BM_ItemWindowModify(benchmark::State& state) {
    auto window = full_window();
    int16_t count = 1;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        // A count change of a shown slot: the icon's count and the rows.
        window->modify(pq::InventoryType::USE, 64, 1, count);
        count = count == 100 ? 1 : static_cast<int16_t>(count + 1);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ItemWindowModify)->Unit(benchmark::kMicrosecond);

void BM_ItemWindowModifyNewItem(benchmark::State& state) {
    auto window = full_window();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        // A new item in a shown slot: its icon is rebuilt.
        window->modify(pq::InventoryType::USE, 64, 0, 0);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ItemWindowModifyNewItem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
