// The storage window's heavy moments, each with its heap allocations per call:
//   - a storage opening: the 309 mode-22 body read (255 records over the
//     five tabs, the most one packet's count byte carries), then reset and
//     the lists filled;
//   - five tabs of 100 stacks handed to an open window (set_items);
//   - a frame of the wide window with 96 player icons and 24 stored ones;
//   - an inventory change of the shown tab with ten give-backs pending.

#include <benchmark/benchmark.h>

#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "net/handlers/commerce/storage_handler.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/field_wire.h"
#include "ui/windows/commerce/ui_storage.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int32_t STORAGE_KEEPER = 1002002;
// One item of each tab: equip, use, setup, etc, cash.
constexpr std::array<int32_t, 5> STORAGE_GOODS = {1302000, 2000000, 3010000, 4000000, 5210000};
const std::vector<uint8_t> STORAGE_TABS = {1, 2, 3, 4, 5};

// The demo archives, the renderer on its do-nothing layer and an inventory
// whose use tab is full of tonics.
struct StorageWorld {
    pq::bench::DemoArchiveFolder archives{"bench_storage_window"};
    pq::Inventory inventory;

    StorageWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_string, "String.nx");
        archives.open(pq::nx_npc, "Npc.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        inventory.set_slotmax(pq::InventoryType::USE, 96);
        inventory.set_slotmax(pq::InventoryType::EQUIP, 24);
        inventory.set_gold(123456789);
        for (int16_t slot = 1; slot <= 96; ++slot)
            inventory.add_item(pq::InventoryType::USE, slot, slot % 2 == 0 ? 2000000 : 2000001, false, 0, slot, "", 0);
    }
};

StorageWorld& storage_world() {
    static StorageWorld instance;
    return instance;
}

std::vector<int8_t> storage_opened_body(int records) {
    std::vector<pq::testserver::WireItem> items;
    for (int i = 0; i < records; ++i) {
        const int32_t id = STORAGE_GOODS[static_cast<size_t>(i) % STORAGE_GOODS.size()];
        items.push_back(id / 1000000 == 1 ? pq::testserver::wire_equip(id)
                                          : pq::testserver::wire_stack(id, static_cast<int16_t>(1 + i)));
    }
    const pq::testserver::Packet packet = pq::testserver::storage_opened(STORAGE_KEEPER, 96, 5000, items);
    // Without the opcode and the mode, as the mode's reading starts.
    return {packet.body().begin() + 3, packet.body().end()};
}

void storage_open(pq::UIStorage& storage, const std::vector<int8_t>& body) {
    pq::PacketReader reader(body.data(), body.size());
    const int32_t npc = reader.read_int();
    const auto slots = static_cast<uint8_t>(reader.read_byte());
    reader.skip(8);
    const int32_t gold = reader.read_int();
    reader.skip(2);
    const auto count = static_cast<uint8_t>(reader.read_byte());
    pq::StorageLists lists = pq::read_storage_items(reader, count, 0);
    storage.reset(npc, slots, gold);
    storage.set_items(STORAGE_TABS, {lists.begin(), lists.end()});
}

std::vector<std::vector<pq::UIStorage::StorageItem>> storage_five_tabs(int per_tab) {
    std::vector<std::vector<pq::UIStorage::StorageItem>> lists(5);
    for (size_t tab = 0; tab < lists.size(); ++tab)
        for (int i = 0; i < per_tab; ++i)
            lists[tab].push_back({STORAGE_GOODS[tab], static_cast<int16_t>(1 + i)});
    return lists;
}

void storage_report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_StorageOpen255Records(benchmark::State& state) {
    StorageWorld& w = storage_world();
    pq::UIStorage storage(w.inventory);
    const std::vector<int8_t> body = storage_opened_body(255);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        storage_open(storage, body);
        benchmark::DoNotOptimize(storage.storage_cells().size());
    }
    storage_report_allocations(state, before);
}
BENCHMARK(BM_StorageOpen255Records)->Unit(benchmark::kMicrosecond);

void BM_StorageFiveTabsOf100(benchmark::State& state) {
    StorageWorld& w = storage_world();
    pq::UIStorage storage(w.inventory);
    storage.reset(STORAGE_KEEPER, 96, 5000);
    storage.change_tab(2);
    const std::vector<std::vector<pq::UIStorage::StorageItem>> lists = storage_five_tabs(100);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        storage.set_items(STORAGE_TABS, lists);
        benchmark::DoNotOptimize(storage.storage_icons().size());
    }
    storage_report_allocations(state, before);
}
BENCHMARK(BM_StorageFiveTabsOf100)->Unit(benchmark::kMicrosecond);

void BM_StorageWideFrame96PlayerIcons(benchmark::State& state) {
    StorageWorld& w = storage_world();
    pq::UIStorage storage(w.inventory);
    storage.reset(STORAGE_KEEPER, 96, 5000);
    storage.set_items(STORAGE_TABS, storage_five_tabs(24));
    storage.change_tab(2);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    storage.update();
    storage.draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        storage.update();
        storage.draw(1.0f);
    }
    storage_report_allocations(state, before);
}
BENCHMARK(BM_StorageWideFrame96PlayerIcons)->Unit(benchmark::kMicrosecond);

void BM_StorageInventoryChangeTenGiveBacks(benchmark::State& state) {
    StorageWorld& w = storage_world();
    pq::UIStorage storage(w.inventory);
    storage.reset(STORAGE_KEEPER, 96, 5000);
    storage.set_items(STORAGE_TABS, storage_five_tabs(24));
    storage.change_tab(2);
    // Ten partial take-outs whose stacks never arrive: each change weighs
    // all ten again.
    for (int16_t i = 0; i < 10; ++i)
        storage.take_out_count(static_cast<int16_t>(10 + i), 1);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        storage.refresh_inventory(2);
        benchmark::DoNotOptimize(storage.give_backs().size());
    }
    storage_report_allocations(state, before);
}
BENCHMARK(BM_StorageInventoryChangeTenGiveBacks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
