// The largest bodies of the family, event and farm handlers, dispatched as
// the session does:
//   - the event list (195) with 100 events of 10 rewards each, read whole;
//   - the family chart (94) with 1000 entries, read whole;
//   - a whole monster farm (400, mode 0) of 1000 monsters, read and stored.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/monster_life/monster_life_state.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "testserver/packet.h"

namespace {

using pq::testserver::Packet;

constexpr int16_t EVENTS = 100;
constexpr int16_t REWARDS = 10;
constexpr int32_t CHART_ENTRIES = 1000;
constexpr int16_t FARM_MONSTERS = 1000;

// Copies the whole body, packet number included, because the dispatcher picks the handler from it.
std::vector<int8_t> bytes_of(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

Packet event_list() {
    Packet packet(195);
    packet.i16(EVENTS);
    for (int16_t i = 0; i < EVENTS; ++i) {
        packet.i8(static_cast<int8_t>(i % 4)).str("Event " + std::to_string(i)).str("Double drops all day");
        // The reward count is written just before the rewards and must match the number the inner
        // loop adds; otherwise the reader would take the next event's bytes for rewards. All
        // events together carry 1000 rewards.
        packet.i32(3600 + i).i16(150).i8(1).i16(REWARDS);
        for (int16_t r = 0; r < REWARDS; ++r) packet.i32(2000000 + r).i16(r);
    }
    return packet;
}

Packet family_chart() {
    Packet packet(94);
    packet.i32(1).i32(CHART_ENTRIES);
    // The second number of an entry is i / 2, so it names an earlier entry, two entries to each: 1
    // gives 0, 2 and 3 give 1, and 1000 gives 500.
    for (int32_t i = 1; i <= CHART_ENTRIES; ++i)
        packet.i32(i).i32(i / 2).i16(100).i8(30).i8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).str(
            "Member" + std::to_string(i));
    return packet.i32(0).i32(0).i16(0);
}

Packet whole_farm() {
    Packet packet(400);
    packet.i8(0).i32(7).str("Rowan").i8(3).i32(0).i8(1).i16(FARM_MONSTERS);
    for (int16_t i = 0; i < FARM_MONSTERS; ++i) {
        packet.i32(i + 1).i32(9300000 + i);
        // The remainders keep both numbers small whatever the monster count: the last monster, i =
        // 999, gets 199 and 99.
        packet.i16(static_cast<int16_t>(i % 400)).i16(static_cast<int16_t>(i % 300)).i8(0).i32(0);
    }
    return packet;
}

// A dispatcher with every handler.
struct Handlers {
    pq::PacketDispatcher dispatcher;
    Handlers() { pq::register_handlers(dispatcher); }
};

// The handlers are registered once, on the first call, and the benchmarks share that dispatcher.
// run() calls this before its loop, so registration is not timed.
pq::PacketDispatcher& dispatcher() {
    static Handlers instance;
    return instance.dispatcher;
}

// The bytes are made once, ahead of the loop, so only dispatching is timed. items is the number of
// entries in one packet: 500 passes over a packet of 1000 entries report 500,000 items.
void run(benchmark::State& state, const Packet& packet, int64_t items) {
    const std::vector<int8_t> bytes = bytes_of(packet);
    pq::PacketDispatcher& d = dispatcher();
    for (auto _ : state) d.dispatch(bytes.data(), bytes.size());
    state.SetItemsProcessed(state.iterations() * items);
}

// Counts events, not rewards, so the reported rate is in events of ten rewards each.
void BM_EventList100x10(benchmark::State& state) { run(state, event_list(), EVENTS); }
BENCHMARK(BM_EventList100x10)->Unit(benchmark::kMicrosecond);

void BM_FamilyChart1000(benchmark::State& state) { run(state, family_chart(), CHART_ENTRIES); }
BENCHMARK(BM_FamilyChart1000)->Unit(benchmark::kMicrosecond);

void BM_WholeFarm1000(benchmark::State& state) {
    run(state, whole_farm(), FARM_MONSTERS);
    // Runs after the last pass and wants exactly 1000 monsters, so it catches a packet that was
    // not stored as well as a list that grows with each dispatch.
    if (pq::MonsterLifeState::get().monsters().size() != static_cast<size_t>(FARM_MONSTERS))
        state.SkipWithError("the farm was not stored");
}
BENCHMARK(BM_WholeFarm1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
