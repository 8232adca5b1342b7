// The character information window, with the demo art:
//   - one update step while the shown character stands on the map fully
//     dressed (the window copies its look every step; heap allocations per
//     step show what that copy costs);
//   - the bot inventory (373) with 96 items in each of its five lists, read
//     and handed to an open window.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character/look/char_look.h"
#include "data/nx/nx_files.h"
#include "net/handlers/player/bot_inventory_handler.h"
#include "net/packet_reader.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/field_wire.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_char_info.h"

namespace {

constexpr int32_t SHOWN = 102;

// The map as the window sees it: one dressed character.
class LookHost : public pq::UIHost {
public:
    // Differs from SHOWN, so the window is opened on a character other than the player's own.
    int32_t player_oid() override { return 1; }
    const pq::Party* player_party() override { return nullptr; }
    // Any id except SHOWN finds nobody, so the window must be built with SHOWN to have a look to
    // copy.
    std::optional<pq::MapCharacter> map_character(int32_t oid) override {
        if (oid != SHOWN)
            return std::nullopt;
        // The entry carries the address of this host's look, so it stays valid only while the host
        // lives.
        return pq::MapCharacter{"Maren", &look};
    }
    void send_packet(pq::PacketWriter) override {}
    void play_sound(pq::Sound::Name) override {}

    pq::CharLook look;
};

// Order matters: the archives are open before CharLook::init and before any piece is added. The
// destructor's body runs before the members are destroyed, so the host leaves the UI while the
// archive folder still exists.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_char_info_bench"};
    // Not an owner: the UI holds the host through the unique_ptr, and this pointer is taken before
    // that one is moved away.
    LookHost* host = nullptr;

    Setup() {
        folder.open(pq::nx_ui, "UI.nx");
        folder.open(pq::nx_character, "Character.nx");
        folder.open(pq::nx_item, "Item.nx");
        folder.open(pq::nx_string, "String.nx");
        pq::bench::start_null_renderer();
        pq::CharLook::init();
        auto owned = std::make_unique<LookHost>();
        host = owned.get();
        host->look.set_body(0);
        host->look.set_face(20000);
        host->look.set_hair(30000);
        for (int32_t id : {1002000, 1040002, 1060002, 1072001, 1082002, 1092000, 1302000})
            host->look.add_equip(id);
        pq::UI::get().set_host(std::move(owned));
    }
    ~Setup() { pq::UI::get().set_host(nullptr); }
};

// Built on the first call and shared by both benchmarks, so opening archives and dressing the look
// stay outside the timed loops.
Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_CharInfoStepFullyDressed(benchmark::State& state) {
    setup();
    pq::UICharInfo window(SHOWN);
    // One step before the count starts keeps first-time allocations out of the average.
    window.update();
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state)
        window.update();
    state.counters["allocs/step"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                    static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    // Counts slots with an id above 0, to compare with the seven pieces that Setup adds.
    int32_t worn = 0;
    for (size_t slot = 0; slot < pq::UICharInfo::EQUIP_SLOTS; ++slot)
        worn += window.get_equip_id(slot) > 0 ? 1 : 0;
    state.counters["slots worn"] = worn;
}
BENCHMARK(BM_CharInfoStepFullyDressed)->Unit(benchmark::kMicrosecond);

std::vector<int8_t> full_bot_body() {
    pq::testserver::WireBotInventory bot;
    bot.bot = 2;
    std::vector<pq::testserver::WireBotTab> tabs;
    // The four tabs are made empty first, so tab number n is found at tabs[n - 1] below.
    for (int8_t tab = 1; tab <= 4; ++tab)
        tabs.push_back({tab, {}});
    // Each pass adds one item to all five lists, 480 in total. The first list takes negative
    // slots, -1 to -96, while the tabs take 1 to 96.
    for (int16_t slot = 1; slot <= 96; ++slot) {
        bot.first.push_back({static_cast<int16_t>(-slot), pq::testserver::wire_equip(1040002)});
        tabs[0].items.push_back({slot, pq::testserver::wire_equip(1302000)});
        tabs[1].items.push_back({slot, pq::testserver::wire_stack(2000000, 50)});
        tabs[2].items.push_back({slot, pq::testserver::wire_stack(3010000, 1)});
        tabs[3].items.push_back({slot, pq::testserver::wire_stack(4000000, 200)});
    }
    bot.tabs = std::move(tabs);
    bot.gold = 123456789;
    bot.corrections = std::vector<pq::testserver::WireBotCorrection>{{2, 5, 7}, {4, 9, 1}};
    const pq::testserver::Packet packet = pq::testserver::bot_inventory(bot);
    // Drops the first two bytes of the packet's body, so the reader starts at the third.
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

void BM_BotInventoryFiveFullLists(benchmark::State& state) {
    setup();
    const std::vector<int8_t> body = full_bot_body();
    // Built once, so its construction is not timed and later passes hand an inventory to a window
    // that already received one.
    pq::UICharInfo window(SHOWN);
    for (auto _ : state) {
        // Reading moves through the bytes, so each pass needs a new reader over the same body.
        pq::PacketReader reader(body.data(), body.size());
        std::optional<pq::UICharInfo::BotInventory> inventory = pq::read_bot_inventory(reader);
        window.set_bot_inventory(std::move(*inventory));
        benchmark::DoNotOptimize(window.bot_icon_count());
    }
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_BotInventoryFiveFullLists)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
