// The shop window's heavy moments, each with its heap allocations per call:
//   - a shop of 300 goods opening (the 305 body read, then reset, the goods
//     added with their texts built once, and the category areas);
//   - a frame of the open shop with nine rows on each side (target: no
//     allocation);
//   - an inventory change of 96 records on the shown sell tab (the inventory
//     handler reloads the tab once for all of them).

#include <benchmark/benchmark.h>

#include "character/inventory/inventory.h"
#include "character/look/char_look.h"
#include "data/nx/nx_files.h"
#include "net/handlers/world/open_npc_shop_handler.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/packet.h"
#include "ui/windows/commerce/ui_shop.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using pq::testserver::Packet;

constexpr int32_t SHOPKEEPER = 1002001;
constexpr std::array<int32_t, 4> GOODS = {2000000, 2000001, 1302000, 4000000};

// The demo archives, the renderer on its do-nothing layer and an inventory
// whose use tab is full of tonics.
struct ShopWorld {
    pq::bench::DemoArchiveFolder archives{"bench_shop_window"};
    pq::Inventory inventory;
    pq::CharLook look;

    ShopWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_string, "String.nx");
        archives.open(pq::nx_npc, "Npc.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        inventory.set_slotmax(pq::InventoryType::USE, 96);
        inventory.set_slotmax(pq::InventoryType::EQUIP, 24);
        for (int16_t slot = 1; slot <= 96; ++slot)
            inventory.add_item(pq::InventoryType::USE, slot, GOODS[static_cast<size_t>(slot % 2)], false, 0, slot, "",
                               0);
    }
};

ShopWorld& world() {
    static ShopWorld instance;
    return instance;
}

std::vector<int8_t> shop_body(int16_t goods) {
    Packet packet(305);
    packet.i32(SHOPKEEPER).i16(goods);
    for (int16_t i = 0; i < goods; ++i)
        packet.i32(GOODS[static_cast<size_t>(i) % GOODS.size()]).i32(10 + i).i32(0).i32(0).zeros(2).i16(0).zeros(4).i16(0).i16(0);
    packet.i32(0);
    // Without the opcode, as the handler reads it.
    return {packet.body().begin() + 2, packet.body().end()};
}

void fill(pq::UIShop& shop, const std::vector<int8_t>& body) {
    pq::PacketReader reader(body.data(), body.size());
    const int32_t npc = reader.read_int();
    const pq::ShopContents contents = pq::read_shop_contents(reader);
    shop.reset(npc);
    shop.set_currency(contents.currency);
    for (const pq::ShopRow& row : contents.rows)
        shop.add_item(row.item_id, row.price, row.value1, row.value2, row.value3, row.value4);
    shop.build_buy_tabs();
}

void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_ShopOpen300Goods(benchmark::State& state) {
    ShopWorld& w = world();
    pq::UIShop shop(w.look, w.inventory);
    const std::vector<int8_t> body = shop_body(300);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        fill(shop, body);
        benchmark::DoNotOptimize(shop.buy_state().count);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ShopOpen300Goods)->Unit(benchmark::kMicrosecond);

void BM_ShopFrameNineRowsASide(benchmark::State& state) {
    ShopWorld& w = world();
    pq::UIShop shop(w.look, w.inventory);
    fill(shop, shop_body(12));
    shop.select_sell_tab(2);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    shop.update();
    shop.draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        shop.update();
        shop.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ShopFrameNineRowsASide)->Unit(benchmark::kMicrosecond);

void BM_ShopInventoryChange96Records(benchmark::State& state) {
    ShopWorld& w = world();
    pq::UIShop shop(w.look, w.inventory);
    fill(shop, shop_body(12));
    shop.select_sell_tab(2);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        shop.refresh_sell_tab(2);
        benchmark::DoNotOptimize(shop.sell_state().count);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_ShopInventoryChange96Records)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
