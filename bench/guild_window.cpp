// The guild's costs, with the demo art:
//   - a guild of 200 members reaching an open guild window: the guild record
//     (65 operation 26, whose signed count holds at most 127 members), then
//     73 joins (65 operation 39), each refreshing the window, and one update
//     and draw of its members page;
//   - an unchanged step of the city data, as the Stage runs it every step:
//     the area-owner notice over the cached area info (heap allocations per
//     step; the goal is none);
//   - the city packet's citizen data (428 mode 4) with 2,000 citizens and 50
//     towns.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "gameplay/stage/stage.h"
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

// The largest value a signed byte can hold. The remaining members, 128 to 200, have to arrive as
// 73 separate joins.
constexpr int32_t RECORD_MEMBERS = 127;
constexpr int32_t ALL_MEMBERS = 200;
constexpr int32_t GUILD = 300;

std::vector<int8_t> guild_bench_bytes(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

std::string guild_bench_name(int32_t i) { return "Member" + std::to_string(i); }

Packet guild_bench_record() {
    Packet packet(65);
    packet.i8(26).i8(1).i32(GUILD).str("Bench Guild");
    for (const char* title : {"Master", "Jr. Master", "Member", "Member", "Member"}) packet.str(title);
    packet.i8(RECORD_MEMBERS);
    // All ids come first, then all member blocks, so both loops must run in the same order for
    // block i to belong to id 1000 + i.
    for (int32_t i = 1; i <= RECORD_MEMBERS; ++i) packet.i32(1000 + i);
    for (int32_t i = 1; i <= RECORD_MEMBERS; ++i)
        packet.padded(guild_bench_name(i), 13).i32(100).i32(i).i32(i == 1 ? 1 : 5).i32(i % 2).i32(0).i32(0);
    packet.i32(ALL_MEMBERS).i16(1000).i8(2).i16(4).i8(3).str("Welcome to the guild").i32(0).i32(0);
    return packet;
}

Packet guild_bench_join(int32_t i) {
    Packet packet(65);
    packet.i8(39).i32(GUILD).i32(1000 + i);
    // Repeats the layout of a member block in the record, so a change to the fields has to be made
    // in both places. The remainder gives member 200 a 0.
    packet.padded(guild_bench_name(i), 13).i32(100).i32(i % 200).i32(5).i32(1).i32(0).i32(0);
    return packet;
}

Packet city_bench_towns() {
    Packet packet(428);
    // The citizen count is 16 bits wide, so 2000 fits, while the town count below is a single
    // byte.
    packet.i8(4).i32(500).i32(100000).i16(2000);
    for (int32_t i = 0; i < 2000; ++i)
        packet.i32(5000 + i).str("Citizen" + std::to_string(i)).i16(static_cast<int16_t>(i % 200)).i8(i % 2).i64(i);
    packet.i8(50);
    for (int32_t i = 0; i < 50; ++i) {
        // The remainders vary the two small numbers from town to town: town 49 gets 15 and 1.
        packet.i32(700 + i).str("Town" + std::to_string(i)).i8(static_cast<int8_t>(i % 17)).i8(static_cast<int8_t>(i % 8));
        packet.i32(500).i32(600).i32(3600).i8(1).i8(3).i32(100000000).i32(100050000).i32(100100000);
    }
    return packet;
}

const pq::UIStateGame::StartWindow GUILD_BENCH_WINDOWS[] = {
    {pq::UIElement::GUILD, "UIGuild", [](pq::UIStateGame& s) { s.emplace<pq::UIGuild>(); }},
};

class GuildBenchHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(GUILD_BENCH_WINDOWS);
    }
    void play_sound(pq::Sound::Name) override {}
    int32_t player_oid() override { return 1001; }
    // Uses the same test as character_on_map, so the members that are on the map are the ones with
    // a weapon: 67 of the 200 ids, from 1002 to 1200 in steps of three.
    int32_t character_weapon(int32_t oid) override { return oid % 3 == 0 ? 1302000 : 0; }
    bool character_on_map(int32_t oid) override { return oid % 3 == 0; }
};

// The demo UI archive, the renderer, a game state holding the guild window,
// and a dispatcher with every handler.
struct GuildBenchWorld {
    pq::bench::DemoArchiveFolder archives{"bench_guild_window"};
    pq::PacketDispatcher dispatcher;

    // The host has to be in place before change_state(1), which needs the game state it makes, and
    // the archive and renderer before that, for the window's art. No packet is sent here; the
    // benchmarks dispatch their own.
    GuildBenchWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<GuildBenchHost>());
        pq::UI::get().change_state(1);
        pq::register_handlers(dispatcher);
    }
    ~GuildBenchWorld() { pq::UI::get().change_state(0); }

    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }
};

GuildBenchWorld& guild_bench_world() {
    static GuildBenchWorld instance;
    return instance;
}

void BM_Guild200MembersWindowOpen(benchmark::State& state) {
    GuildBenchWorld& world = guild_bench_world();
    pq::UIGuild* window = pq::UI::get().get_element<pq::UIGuild>();
    if (window == nullptr) {
        state.SkipWithError("no guild window");
        return;
    }
    const std::vector<int8_t> record = guild_bench_bytes(guild_bench_record());
    std::vector<std::vector<int8_t>> joins;
    // The join packets are built ahead of the loop, so the timing covers handling them and not
    // writing them.
    for (int32_t i = RECORD_MEMBERS + 1; i <= ALL_MEMBERS; ++i) joins.push_back(guild_bench_bytes(guild_bench_join(i)));
    for (auto _ : state) {
        // The record goes first in each pass, because the joins name guild 300, which it
        // introduces. Update and draw follow the last join, so the window is drawn once per pass,
        // with the full list.
        world.dispatch(record);
        for (const auto& join : joins) world.dispatch(join);
        window->update();
        window->draw(1.0f);
        benchmark::DoNotOptimize(pq::guild_members().size());
    }
    if (pq::guild_members().size() != ALL_MEMBERS)
        state.SkipWithError("the guild did not reach 200 members");
    // Counts members, 127 from the record and 73 from the joins, so the rate reads as members per
    // second.
    state.SetItemsProcessed(state.iterations() * ALL_MEMBERS);
}
BENCHMARK(BM_Guild200MembersWindowOpen)->Unit(benchmark::kMicrosecond);

void BM_CityUnchangedStep(benchmark::State& state) {
    guild_bench_world();
    // The owner's name has 25 characters, more than a std::string usually keeps without the heap,
    // so a step that copied it would show up in the allocation count.
    pq::QuillCityState::get().set_town_owners(
        {pq::TownOwner{pq::TownOwner::TOWN, 100000000, GUILD, "An owner with a long name", 6, 3}});
    // Fills the cached area info before counting starts, so the first lookup is not charged to the
    // measured steps.
    for (int i = 0; i < 10; ++i) pq::city_update_area_notice();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        pq::city_update_area_notice();
        benchmark::DoNotOptimize(pq::city_area_info().owner_id);
    }
    state.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CityUnchangedStep);

void BM_CityTownList2000Citizens50Towns(benchmark::State& state) {
    GuildBenchWorld& world = guild_bench_world();
    const std::vector<int8_t> packet = guild_bench_bytes(city_bench_towns());
    for (auto _ : state) {
        world.dispatch(packet);
        benchmark::DoNotOptimize(pq::city_citizens().size());
    }
    // The same packet is dispatched many times, so the exact sizes also show that each one
    // replaces the lists and does not append to them.
    if (pq::city_citizens().size() != 2000 || pq::city_towns().size() != 50)
        state.SkipWithError("the town list was not applied");
    // One packet counts as 2050 items: 2000 citizens and 50 towns.
    state.SetItemsProcessed(state.iterations() * 2050);
}
BENCHMARK(BM_CityTownList2000Citizens50Towns)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
