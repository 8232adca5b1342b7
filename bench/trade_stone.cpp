// The trade room and the stone upgrade window, with heap allocations per call:
//   - a trade frame with offers on both sides, twelve chat lines and a typed
//     chat entry, whose mirror is set every frame (target: no allocation);
//   - one update step of the stone window while idle, which refreshes its
//     buttons and texts (target: no allocation, nothing changed).

#include <benchmark/benchmark.h>

#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "net/handlers/login/look_entry.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/commerce/ui_stone_upgrade.h"
#include "ui/windows/commerce/ui_trade.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace {

// The empty span gives a game state with no start windows; each benchmark adds the one it
// measures. The inventory is public because TradeWorld fills it after handing the host over.
class TradeBenchHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    }
    void play_sound(pq::Sound::Name) override {}
    void send_packet(pq::PacketWriter) override {}
    const pq::Inventory* player_inventory() override { return &inventory; }
    std::string player_name() override { return "Rowan"; }

    pq::Inventory inventory;
};

struct TradeWorld {
    pq::bench::DemoArchiveFolder archives{"bench_trade_stone"};
    // Not owned: the UI holds the host, and this pointer only reaches its inventory.
    TradeBenchHost* host = nullptr;

    TradeWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_string, "String.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        auto made = std::make_unique<TradeBenchHost>();
        // Must come before the move below, which leaves made null.
        host = made.get();
        // The host goes in before the state change, because the game state comes from its
        // make_game_state().
        pq::UI::get().set_host(std::move(made));
        pq::UI::get().change_state(1);
        host->inventory.add_equip(pq::InventoryType::EQUIPPED, 1, 1002002, false, 0, 7, 2, pq::EquipStats{}, "", 0,
                                  0, 0, 0, 0);
        // Id 2040001 in slot 1 matches the two arguments BM_StoneUpgradeStep gives its window;
        // change them together.
        host->inventory.add_item(pq::InventoryType::USE, 1, 2040001, false, 0, 6, "", 0);
    }
    // A destructor's body runs before its members are destroyed, so the state is left while the
    // archives still exist.
    ~TradeWorld() { pq::UI::get().change_state(0); }
};

TradeWorld& trade_world() {
    static TradeWorld instance;
    return instance;
}

// Gives the mean per iteration of all heap allocations since before, so that count has to be read
// after the warm-up calls.
void report_trade_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_TradeFrame(benchmark::State& state) {
    trade_world();
    pq::UITrade* trade = pq::UI::get().emplace<pq::UITrade>();
    pq::LookEntry look;
    look.face = 20000;
    look.hair = 30000;
    look.equips = {{5, 1040002}, {6, 1060002}, {7, 1072001}};
    trade->set_partner(1, "Maren", look);
    // Fills cells 0 to 4 on both sides: the false side gets 2000000 with 1 to 5, the true side
    // 2040001 with 2 in each cell.
    for (uint8_t cell = 0; cell < 5; ++cell) {
        trade->set_item(false, cell, 2000000, static_cast<int16_t>(cell + 1));
        trade->set_item(true, cell, 2040001, 2);
    }
    trade->set_gold(false, 1234567);
    trade->set_gold(true, 500);
    for (int i = 0; i < 12; ++i)
        trade->add_chat((i % 2 == 0 ? "Rowan : " : "Maren : ") + std::string("line ") + std::to_string(i));
    // Leaves typed text in the entry, so the timed frames include the work on a filled field.
    trade->get_chat_field().change_text("a fair price for the tonics");
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    trade->update();
    trade->draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        // Unlike the trade centre's frame, this one includes the update.
        trade->update();
        trade->draw(1.0f);
    }
    report_trade_allocations(state, before);
}
BENCHMARK(BM_TradeFrame)->Unit(benchmark::kMicrosecond);

void BM_StoneUpgradeStep(benchmark::State& state) {
    trade_world();
    pq::UIStoneUpgrade* window = pq::UI::get().emplace<pq::UIStoneUpgrade>(2040001, 1);
    // The first step may fill in buttons and texts; running it here leaves only idle steps to be
    // counted.
    window->update();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state)
        window->update();
    report_trade_allocations(state, before);
}
BENCHMARK(BM_StoneUpgradeStep)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
