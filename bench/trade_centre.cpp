// The trade centre's heavy moments, each with its heap allocations per call:
//   - a browse page of six listings read into the market (the page's store
//     replaced whole);
//   - the player's own data with 50 listings and 50 pickup entries;
//   - a frame of the window with six rows (each row refills the column
//     texts, whose layouts are rebuilt: they show as allocations);
//   - an update step that rebuilds the bag from four full tabs of 96 slots
//     (target: no allocation).

#include <benchmark/benchmark.h>

#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/trade_centre_wire.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/trade_center_market.h"
#include "ui/windows/commerce/ui_trade_center.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

namespace ts = pq::testserver;

// The player's bag as the window reads it; requests go nowhere.
class BenchHost : public pq::UIHost {
public:
    // Keeps a reference, not a copy, so the bag must outlive this host. The bag in MarketWorld
    // does while benchmarks run: it belongs to a function static.
    explicit BenchHost(const pq::Inventory& bag) : bag_(bag) {}
    const pq::Inventory* player_inventory() override { return &bag_; }
    void send_packet(pq::PacketWriter) override {}

private:
    const pq::Inventory& bag_;
};

// Members are destroyed in reverse order, so the bag goes before the archives.
struct MarketWorld {
    pq::bench::DemoArchiveFolder archives{"bench_trade_centre"};
    pq::Inventory bag;

    MarketWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_string, "String.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        // Indexed by type - 1: type 1 takes 1302000, type 2 takes 2000000, type 4 takes 4000000. A
        // fifth tab would need a fifth id here.
        const int32_t ids[] = {1302000, 2000000, 3010000, 4000000};
        for (int8_t type = 1; type <= 4; ++type) {
            const auto tab = static_cast<pq::InventoryType>(type);
            bag.set_slotmax(tab, 96);
            // Slots count from 1, so the bounds 1 to 96 fill each tab to its slot maximum: 384
            // entries over the four tabs. For the three stack tabs the slot number is also passed
            // as a later argument, so the entries of one tab differ.
            for (int16_t slot = 1; slot <= 96; ++slot) {
                if (type == 1)
                    bag.add_equip(tab, slot, ids[0], false, 0, 7, 0, pq::EquipStats{}, "", 0, 0, 0, 0, 0);
                else
                    bag.add_item(tab, slot, ids[type - 1], false, 0, slot, "", 0);
            }
        }
        pq::UI::get().set_host(std::make_unique<BenchHost>(bag));
    }
};

// Built on the first call and shared by every benchmark here. Each calls it before its timed loop,
// so the setup never enters a timing.
MarketWorld& world() {
    static MarketWorld instance;
    return instance;
}

// Mixes both item forms and both kinds. With count 6, indexes 0 and 3 become equips, while 1, 2, 4
// and 5 become stacks made with 2, 3, 5 and 6; the kind alternates 0, 1. Ids start at 1, and
// stacks keep the default item_type.
std::vector<ts::WireMarketListing> listings(int count) {
    std::vector<ts::WireMarketListing> out;
    for (int i = 0; i < count; ++i) {
        ts::WireMarketListing listing;
        listing.id = i + 1;
        listing.kind = static_cast<uint8_t>(i % 2);
        listing.seconds_left = 3600;
        if (i % 3 == 0) {
            listing.item_type = 1;
            listing.item = ts::wire_equip(1302000);
        } else {
            listing.item = ts::wire_stack(2000000, static_cast<int16_t>(i + 1));
        }
        out.push_back(listing);
    }
    return out;
}

// Hands the reader the body without its first two bytes. The body must hold at least two, as the
// size is unsigned and the subtraction would wrap. The reader gets a pointer into the packet's own
// bytes, so the packet has to live through the call.
void read_update(const ts::Packet& packet) {
    const std::vector<uint8_t>& body = packet.body();
    pq::PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
    pq::trade_center_read_packet(reader);
}

void report_allocations(benchmark::State& state, int64_t before) {
    // Taken before the counter is stored, so allocations made by the reporting itself stay out of
    // the result. The caller reads its starting count after the setup and calls this once the loop
    // is over.
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_TradeCentrePageOfSix(benchmark::State& state) {
    world();
    // Built once outside the loop, so only the reading is timed and counted.
    const ts::Packet page = ts::market_page(0, 3, 18, listings(6));
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        read_update(page);
        benchmark::DoNotOptimize(pq::TradeCenterMarket::get().version);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_TradeCentrePageOfSix)->Unit(benchmark::kMicrosecond);

void BM_TradeCentreMine50Listings50Pickups(benchmark::State& state) {
    world();
    std::vector<ts::WirePickupEntry> pickup;
    for (int i = 0; i < 50; ++i) {
        ts::WirePickupEntry entry;
        entry.id = i + 1;
        entry.gold = 100 * i;
        // Even entries carry an item as well as gold, odd ones gold alone: entry 0 has an item and
        // 0 gold, entry 1 has 100 gold and no item.
        if (i % 2 == 0)
            entry.item = ts::WireMarketItem{2, ts::wire_stack(2000000, 3)};
        pickup.push_back(entry);
    }
    const ts::Packet mine = ts::market_mine(listings(50), {}, pickup);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        read_update(mine);
        benchmark::DoNotOptimize(pq::TradeCenterMarket::get().version);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_TradeCentreMine50Listings50Pickups)->Unit(benchmark::kMicrosecond);

void BM_TradeCentreFrameSixRows(benchmark::State& state) {
    world();
    // Eight listings, more than the six rows, so no row is left empty.
    read_update(ts::market_page(0, 2, 8, listings(8)));
    pq::UITradeCenter window;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    window.update();
    window.draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        // Only the draw is repeated; update() ran once above and has its own benchmark below.
        window.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_TradeCentreFrameSixRows)->Unit(benchmark::kMicrosecond);

void BM_TradeCentreStepWithFullBag(benchmark::State& state) {
    world();
    pq::UITradeCenter window;
    // One step runs before the count starts, so storage that grows only the first time is not
    // charged to the loop.
    window.update();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        window.update();
        benchmark::DoNotOptimize(window.get_bag().size());
    }
    report_allocations(state, before);
}
BENCHMARK(BM_TradeCentreStepWithFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
