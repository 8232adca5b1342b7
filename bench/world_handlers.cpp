// The map-object handlers' costs, dispatched as the session does:
//   - 200 monster spawns (236) dispatched, then built by one update of the
//     monster container over the demo monster art, then cleared;
//   - one relayed monster move (239) with 255 fragments;
//   - one status packet (242) with all 64 status bits, for a present monster.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "support/demo_archives.h"
#include "testserver/packet.h"

namespace {

using pq::testserver::Packet;

// Times packet handling end to end: each benchmark encodes its packets to bytes before the timed
// loop, then feeds them through the one shared dispatcher, whose handlers act on the Stage
// singleton. Because that stage outlives a benchmark, each one clears the monster container when
// done. The move and status benchmarks first spawn monster 1 and run an update, so that their
// packet finds its target.
constexpr int32_t DEMO_MOB = 100100;

std::vector<int8_t> bytes_of(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

// Places monsters 10 apart by id, so id 200 stands at x = 2000; the 16-bit cast holds ids up to
// 3276.
Packet spawn(int32_t oid) {
    Packet packet(236);
    packet.i32(oid).i8(0).i32(DEMO_MOB).zeros(16).point(static_cast<int16_t>(oid * 10), 0).i8(2).zeros(2);
    packet.i16(1).i8(-2).i8(0).zeros(4);
    return packet;
}

// The demo archives, the renderer on its do-nothing layer and a dispatcher
// with every handler.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_world_handlers_bench"};
    pq::PacketDispatcher dispatcher;

    Setup() {
        for (auto [root, name] : {std::pair{&pq::nx_mob, "Mob.nx"}, {&pq::nx_string, "String.nx"},
                                  {&pq::nx_sound, "Sound.nx"}, {&pq::nx_map, "Map.nx"}}) {
            folder.open(*root, name);
        }
        pq::bench::start_null_renderer();
        pq::register_handlers(dispatcher);
    }
    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }
};

// Built on the first call and kept until exit. Callers fetch it before their timed loop, so
// opening the archives is never measured.
Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_Spawn200Mobs(benchmark::State& state) {
    Setup& s = setup();
    std::vector<std::vector<int8_t>> packets;
    for (int32_t oid = 1; oid <= 200; ++oid)
        packets.push_back(bytes_of(spawn(oid)));
    pq::Stage& stage = pq::Stage::get();
    for (auto _ : state) {
        for (const auto& packet : packets)
            s.dispatch(packet);
        stage.get_mobs().update(stage.get_physics());
        benchmark::DoNotOptimize(stage.get_mobs().get_mobs().size());
        state.PauseTiming();
        // Every iteration sends the same 200 ids, so the container must be emptied again; the
        // pause keeps that out of the measured time.
        stage.get_mobs().clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Spawn200Mobs)->Unit(benchmark::kMicrosecond);

void BM_MobMove255Fragments(benchmark::State& state) {
    Setup& s = setup();
    pq::Stage& stage = pq::Stage::get();
    s.dispatch(bytes_of(spawn(1)));
    stage.get_mobs().update(stage.get_physics());
    Packet move(239);
    // The closing -1 is the byte 0xFF, a count of 255 when read unsigned, and must match the loop
    // below. Each fragment there is command 0 plus 13 bytes: five 16-bit values, one byte and a
    // last 16-bit value.
    move.i32(1).i8(0).i8(0).i8(-128).i8(0).i8(0).i8(0).i8(0).point(10, 0).i8(-1);
    for (int i = 0; i < 255; ++i)
        move.i8(0).i16(static_cast<int16_t>(i)).i16(0).i16(0).i16(0).i16(1).i8(2).i16(30);
    const std::vector<int8_t> bytes = bytes_of(move);
    for (auto _ : state)
        s.dispatch(bytes);
    state.SetItemsProcessed(state.iterations() * 255);
    stage.get_mobs().clear();
}
BENCHMARK(BM_MobMove255Fragments)->Unit(benchmark::kMicrosecond);

void BM_MobStatus64Bits(benchmark::State& state) {
    Setup& s = setup();
    pq::Stage& stage = pq::Stage::get();
    s.dispatch(bytes_of(spawn(1)));
    stage.get_mobs().update(stage.get_physics());
    Packet status(242);
    // The two -1 values set all 64 mask bits, so the loop appends 64 entries of 8 bytes, 512 in
    // all.
    status.i32(1).zeros(8).i32(-1).i32(-1);
    for (int i = 0; i < 64; ++i)
        status.i16(1).i32(2000000 + i).i16(30);
    const std::vector<int8_t> bytes = bytes_of(status);
    for (auto _ : state)
        s.dispatch(bytes);
    state.SetItemsProcessed(state.iterations() * 64);
    stage.get_mobs().clear();
}
BENCHMARK(BM_MobStatus64Bits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
