// The costs of the larger small Quill packets, dispatched as the session
// does, each with its heap allocations per packet:
//   - a dome (408) holding 2 x 200 ids;
//   - 255 critical reports (412), the waiting list emptied between rounds;
//   - 255 quest goals (426);
//   - a monument block (428 mode 1) with its emblem tail.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/packet.h"

namespace {

using pq::testserver::Packet;

// Copies the body into the signed bytes that dispatch takes. The benchmarks call it before their
// loops, so neither the building of a packet nor this copy is timed.
std::vector<int8_t> quill_bytes_of(const Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

// The demo archives, the renderer on its do-nothing layer and a dispatcher
// with every handler.
struct QuillSetup {
    pq::bench::DemoArchiveFolder folder{"pq_quill_small_handlers_bench"};
    pq::PacketDispatcher dispatcher;

    QuillSetup() {
        // The first element names std::pair so that the list's type can be deduced; the other
        // braces convert to it. Each pair holds the address of a global root, which open then
        // fills.
        for (auto [root, name] : {std::pair{&pq::nx_string, "String.nx"}, {&pq::nx_etc, "Etc.nx"},
                                  {&pq::nx_skill, "Skill.nx"}, {&pq::nx_mob, "Mob.nx"}}) {
            folder.open(*root, name);
        }
        pq::bench::start_null_renderer();
        // Comes after the archives and the renderer, so the handlers are registered with both in
        // place.
        pq::register_handlers(dispatcher);
    }
    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }
};

// One dispatcher serves the four benchmarks. What the handlers store in the stage and in the other
// singletons also stays from one benchmark to the next.
QuillSetup& quill_setup() {
    static QuillSetup instance;
    return instance;
}

// For a single reading taken before the loop. The result covers whatever the process allocated
// since then, so nothing else should allocate between the loop and this call.
void report_quill_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_QuillDome400Ids(benchmark::State& state) {
    QuillSetup& s = quill_setup();
    Packet dome(408);
    // The last value, 200, is the length of the first id list, and must agree with the loop below.
    // The second list has its own count in front of it.
    dome.i32(7).i32(11).i32(2001).i16(300).i16(-40).i16(120).i16(90).i16(5).i32(60000).i16(200);
    for (int32_t i = 0; i < 200; ++i) dome.i32(100 + i);
    dome.i16(200);
    for (int32_t i = 0; i < 200; ++i) dome.i32(1000 + i);
    const std::vector<int8_t> bytes = quill_bytes_of(dome);
    // One dispatch before the reading keeps the first-time storage for the dome out of the
    // average.
    s.dispatch(bytes);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        s.dispatch(bytes);
        benchmark::DoNotOptimize(pq::Stage::get().get_combat().get_domes().size());
    }
    report_quill_allocations(state, before);
}
BENCHMARK(BM_QuillDome400Ids)->Unit(benchmark::kMicrosecond);

void BM_QuillCrits255(benchmark::State& state) {
    QuillSetup& s = quill_setup();
    Packet crits(412);
    // As a byte, -1 is 0xFF, which is 255 when read unsigned: the number of entries that follow.
    // It is the largest count one byte can hold.
    crits.i8(-1);
    for (int32_t i = 0; i < 255; ++i) crits.i32(5000 + i).i32(100).i32(150);
    const std::vector<int8_t> bytes = quill_bytes_of(crits);
    pq::Combat& combat = pq::Stage::get().get_combat();
    int64_t made = 0;
    for (auto _ : state) {
        // Allocations are read around each dispatch and summed, not once around the loop, so the
        // emptying of the list cannot add to them.
        const int64_t before = pq::bench::heap_allocations();
        s.dispatch(bytes);
        made += pq::bench::heap_allocations() - before;
        state.PauseTiming();
        // Without this the waiting list would grow by 255 reports a round, and later rounds would
        // measure a longer list. The pause keeps the emptying off the clock.
        combat.get_pending_crits().clear();
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_QuillCrits255)->Unit(benchmark::kMicrosecond);

void BM_QuillQuestGoals255(benchmark::State& state) {
    QuillSetup& s = quill_setup();
    Packet goals(426);
    // The count byte again: 255 written as a signed value.
    goals.i8(-1);
    for (int32_t i = 0; i < 255; ++i) goals.i32(i).i32(4000000 + i).i16(10);
    const std::vector<int8_t> bytes = quill_bytes_of(goals);
    const int64_t before = pq::bench::heap_allocations();
    // There is no warm-up dispatch here, so allocations made only by the first round are part of
    // the average.
    for (auto _ : state) s.dispatch(bytes);
    report_quill_allocations(state, before);
}
BENCHMARK(BM_QuillQuestGoals255)->Unit(benchmark::kMicrosecond);

void BM_QuillCityMonument(benchmark::State& state) {
    QuillSetup& s = quill_setup();
    Packet monument(428);
    // The leading 1 is the mode. Fields are read in order, so a changed type or position here
    // shifts the ones after it.
    monument.i8(1).i32(100000000).i32(13).str("Heathguard").str("HG").i32(1200).i32(5000).i32(30).i8(1).i8(3).i8(9);
    const std::vector<int8_t> bytes = quill_bytes_of(monument);
    s.dispatch(bytes);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        s.dispatch(bytes);
        // Reads back from the city state that outlives the loop, so the value is not taken from
        // the packet.
        benchmark::DoNotOptimize(pq::QuillCityState::get().monument_hp);
    }
    report_quill_allocations(state, before);
}
BENCHMARK(BM_QuillCityMonument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
