// The other-player handlers' costs, dispatched as the session does:
//   - 100 character spawns (160), each with three pets and a mini room,
//     dispatched and then built by one update of the characters container;
//   - one relayed attack (186) with 15 targets of 15 damage lines, queued
//     and handed to combat's next update;
//   - one visible-buff packet (199) with every mask bit set.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "character/mini_rooms.h"
#include "character/stats/stat_tables.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "support/demo_archives.h"
#include "testserver/field_wire.h"
#include "testserver/packet.h"

namespace {

using pq::testserver::Packet;

std::vector<int8_t> bytes_of(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

// The demo archives, the renderer on its do-nothing layer and a dispatcher
// with every handler.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_players_handlers_bench"};
    pq::PacketDispatcher dispatcher;

    Setup() {
        for (auto [root, name] : {std::pair{&pq::nx_character, "Character.nx"}, {&pq::nx_item, "Item.nx"},
                                  {&pq::nx_effect, "Effect.nx"}, {&pq::nx_ui, "UI.nx"}, {&pq::nx_map, "Map.nx"}}) {
            folder.open(*root, name);
        }
        pq::bench::start_null_renderer();
        pq::register_handlers(dispatcher);
    }
    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_SpawnChar3PetsAndRoom100(benchmark::State& state) {
    Setup& s = setup();
    std::vector<std::vector<int8_t>> packets;
    for (int32_t oid = 1; oid <= 100; ++oid) {
        pq::testserver::WireCharSpawn spawn;
        spawn.oid = 1000 + oid;
        spawn.guild_name = "Oaks";
        spawn.x = static_cast<int16_t>(oid * 10);
        spawn.look.equips = {{5, 1040002}, {6, 1060002}, {11, 1302000}};
        spawn.pets = {{}, {}, {}};
        spawn.room = {4, oid, "Cheap tonics", 2};
        packets.push_back(bytes_of(pq::testserver::spawn_char(spawn)));
    }
    pq::Stage& stage = pq::Stage::get();
    for (auto _ : state) {
        for (const auto& packet : packets)
            s.dispatch(packet);
        stage.get_chars().update(stage.get_physics());
        benchmark::DoNotOptimize(stage.get_chars().get_chars().size());
        state.PauseTiming();
        stage.get_chars().clear();
        pq::MiniRooms::get().clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SpawnChar3PetsAndRoom100)->Unit(benchmark::kMicrosecond);

void BM_Attack15Targets15Lines(benchmark::State& state) {
    Setup& s = setup();
    Packet attack(186);
    attack.i32(77).i8(-1).i8(0).i8(1).i32(1001004).i8(0).boolean(false).i8(3).i8(4).i8(0).i32(0);
    for (int32_t target = 0; target < 15; ++target) {
        attack.i32(500 + target).i8(0);
        for (int32_t line = 0; line < 15; ++line)
            attack.i32(100 + line);
    }
    const std::vector<int8_t> bytes = bytes_of(attack);
    pq::Combat& combat = pq::Stage::get().get_combat();
    for (auto _ : state) {
        s.dispatch(bytes);
        combat.update();
    }
    state.SetItemsProcessed(state.iterations() * 225);
}
BENCHMARK(BM_Attack15Targets15Lines)->Unit(benchmark::kMicrosecond);

void BM_ForeignBuffEveryBit(benchmark::State& state) {
    Setup& s = setup();
    pq::Stage& stage = pq::Stage::get();
    pq::testserver::WireCharSpawn spawn;
    spawn.oid = 9;
    s.dispatch(bytes_of(pq::testserver::spawn_char(spawn)));
    stage.get_chars().update(stage.get_physics());
    // Every bit but the mount's, which would end the body after its id.
    const uint64_t mask_a = ~pq::first_word_mask(pq::buff_stat(65));
    Packet buffs(199);
    buffs.i32(9).i64(static_cast<int64_t>(mask_a)).i64(-1);
    for (int i = 0; i < 128; ++i)
        buffs.i16(static_cast<int16_t>(i));
    const std::vector<int8_t> bytes = bytes_of(buffs);
    for (auto _ : state)
        s.dispatch(bytes);
    state.SetItemsProcessed(state.iterations() * 128);
    stage.get_chars().clear();
}
BENCHMARK(BM_ForeignBuffEveryBit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
