// The guild window's city tabs, with the demo art:
//   - an update step of the bank, emblem and towns page with nothing changed
//     (heap allocations per step; the goal is none: the pages rebuild their
//     texts only when a value changes);
//   - a frame (update and draw) of the towns page with ten citizens in a
//     guild, and with three citizenships without one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/inventory/inventory.h"
#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/packet.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/guild/ui_guild.h"

namespace {

using pq::testserver::Packet;

// The host reports this id as the player, and join() gives it to the first member, so the player
// is in the guild whenever there is one.
constexpr int32_t CITY_BENCH_PLAYER = 1001;

std::vector<int8_t> city_bench_bytes(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

Packet city_bench_alliance() {
    Packet packet(428);
    packet.i8(0).i64(250000).i8(3).i64(500000).i8(10);
    // The amounts rise in steps of 1,500,000, from that sum for Giver0 to 15,000,000 for Giver9.
    // The product is computed in 32 bits before it is widened, which leaves ample room here.
    for (int32_t i = 0; i < 10; ++i) packet.str("Giver" + std::to_string(i)).i64(1500000 * (i + 1));
    packet.i8(2).i32(100000000).i32(100000001).i8(6).i8(3).i8(1).i64(20000);
    return packet;
}

Packet city_bench_towns() {
    Packet packet(428);
    // The 10 at the end counts the citizens that follow and the 3 further down counts the towns;
    // change either together with its loop. The benchmark of the towns page also expects these two
    // numbers as its row counts.
    packet.i8(4).i32(500).i32(100000).i16(10);
    for (int32_t i = 0; i < 10; ++i)
        packet.i32(5000 + i).str("Citizen" + std::to_string(i)).i16(static_cast<int16_t>(10 + i)).i8(i % 2).i64(
            150000 * i);
    packet.i8(3);
    for (int32_t i = 0; i < 3; ++i) {
        packet.i32(700 + i).str("Town" + std::to_string(i)).i8(static_cast<int8_t>(i + 1)).i8(static_cast<int8_t>(i));
        // The 2 is followed by two map ids, so a longer list needs a higher number in front of it.
        packet.i32(500).i32(600).i32(3600).i8(1).i8(2).i32(100000000).i32(100000001);
    }
    return packet;
}

// The game state opens the windows in this table when it is made, which is how the benchmarks can
// later fetch a UIGuild from the UI without opening one themselves.
const pq::UIStateGame::StartWindow CITY_BENCH_WINDOWS[] = {
    {pq::UIElement::GUILD, "UIGuild", [](pq::UIStateGame& s) { s.emplace<pq::UIGuild>(); }},
};

class CityBenchHost : public pq::UIHost {
public:
    CityBenchHost() { gold_.set_gold(100000); }
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(CITY_BENCH_WINDOWS);
    }
    void play_sound(pq::Sound::Name) override {}
    int32_t player_oid() override { return CITY_BENCH_PLAYER; }
    const pq::Inventory* player_inventory() override { return &gold_; }
    // Makes up a name from the id, since this world opens no map or string archive: 100000000
    // becomes "Town 100000000".
    std::string map_name_or_town(int32_t map_id) override { return "Town " + std::to_string(map_id); }

private:
    pq::Inventory gold_;
};

// The demo UI archive, the renderer, a game state holding the guild window
// and the city data of a guild of three.
struct CityBenchWorld {
    pq::bench::DemoArchiveFolder archives{"bench_guild_city_tabs"};
    pq::PacketDispatcher dispatcher;

    // The order matters: the archive and the renderer must be ready before change_state(1) builds
    // the guild window, the host must be set because it supplies the game state, and the handlers
    // must be registered before the two city packets are dispatched.
    CityBenchWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<CityBenchHost>());
        pq::UI::get().change_state(1);
        pq::register_handlers(dispatcher);
        dispatch(city_bench_bytes(city_bench_alliance()));
        dispatch(city_bench_bytes(city_bench_towns()));
    }
    // Leaves the game state while the archive folder still exists, since members are destroyed
    // only after this body has run.
    ~CityBenchWorld() { pq::UI::get().change_state(0); }

    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }
    // Changes guild data shared by the whole process, so each benchmark calls it before measuring
    // and does not depend on what ran earlier. Joining adds ids 1001 to 1003, the first with rank
    // 1 and the others with rank 3; as members are upserted by id, joining again does not add
    // more.
    static void join(bool joined) {
        if (!joined) {
            pq::guild_clear();
            return;
        }
        pq::guild_set(300, "Bench Guild", 30);
        for (int32_t i = 0; i < 3; ++i) {
            pq::GuildMember member;
            member.id = CITY_BENCH_PLAYER + i;
            member.name = "Member" + std::to_string(i);
            member.rank = i == 0 ? 1 : 3;
            member.online = true;
            pq::guild_upsert_member(member);
        }
    }
};

CityBenchWorld& city_bench_world() {
    static CityBenchWorld instance;
    return instance;
}

// SkipWithError only marks the run as failed and does not leave the function, so callers must test
// for null and return before they use the window.
pq::UIGuild* city_bench_window(benchmark::State& state) {
    pq::UIGuild* window = pq::UI::get().get_element<pq::UIGuild>();
    if (window == nullptr)
        state.SkipWithError("no guild window");
    return window;
}

// Arg: the tab button of the page (8 bank, 11 emblem, 13 towns).
void BM_GuildCityTabUnchangedUpdate(benchmark::State& state) {
    city_bench_world();
    CityBenchWorld::join(true);
    pq::UIGuild* window = city_bench_window(state);
    if (window == nullptr)
        return;
    window->button_pressed(static_cast<uint16_t>(state.range(0)));
    // Warm-up: the page builds its texts and buffers in these ten rounds, so the count taken
    // afterwards covers only steps in which nothing changed.
    for (int i = 0; i < 10; ++i) {
        window->update();
        window->draw(1.0f);
    }
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        window->update();
        benchmark::DoNotOptimize(window->get_alliance_request().pending);
    }
    // The average over all steps: 5 allocations in 1000 steps show as 0.005, so even a rare one
    // keeps the counter above zero.
    state.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GuildCityTabUnchangedUpdate)->Arg(pq::UIGuild::BT_TAB_BANK)->Arg(pq::UIGuild::BT_TAB_EMBLEM)->Arg(
    pq::UIGuild::BT_TAB_TOWNS);

// Arg 1: in the guild, ten citizens; 0: without one, three citizenships.
void BM_GuildTownsPageFrame(benchmark::State& state) {
    city_bench_world();
    const bool joined = state.range(0) != 0;
    CityBenchWorld::join(joined);
    pq::UIGuild* window = city_bench_window(state);
    if (window == nullptr)
        return;
    // Lets the window take in the joined or cleared guild before a tab is pressed, as the page
    // asked for depends on that membership.
    window->update();
    window->button_pressed(joined ? pq::UIGuild::BT_TAB_TOWNS : pq::UIGuild::BT_TAB_CITIZENSHIP);
    for (auto _ : state) {
        window->update();
        window->draw(1.0f);
        benchmark::DoNotOptimize(window->get_citizens_drawn() + window->get_towns_drawn());
    }
    // Checks the rows drawn in the last frame, 10 citizens or 3 towns, so a page that stayed empty
    // is reported as an error and not as a fast time.
    if ((joined ? window->get_citizens_drawn() : window->get_towns_drawn()) != (joined ? 10 : 3))
        state.SkipWithError("the towns page did not show its rows");
}
BENCHMARK(BM_GuildTownsPageFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
