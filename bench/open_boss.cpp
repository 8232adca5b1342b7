// The open boss: one frame of the fight panel (six rows) with the altar
// clock, its quads and heap allocations (the aim is none: the texts are
// rebuilt once a second, not per frame); a clock packet (425 mode 0) with
// 255 leading fighters; and the result window built from 20 prizes and 50
// rows.

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "features/open_boss/boss_clock_display.h"
#include "features/open_boss/open_boss_packet.h"
#include "features/open_boss/ui_open_boss_result.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/open_boss_wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct BossWorld {
    pq::bench::DemoArchiveFolder archives{"bench_open_boss"};

    BossWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_item, "Item.nx");
        archives.open(pq::nx_string, "String.nx");
        pq::bench::start_null_renderer();
    }
};

BossWorld& world() {
    static BossWorld instance;
    return instance;
}

// The awake boss fought on its channel: five leading fighters and the
// player seventh, so six rows.
pq::testserver::WireBossClock bench_fight(size_t fighters) {
    pq::testserver::WireBossClock c;
    c.altar_x = 300;
    c.phase = 3;
    c.on_channel = false;
    c.has_fight = true;
    c.fight.hp_percent = 72;
    c.fight.fight_seconds = 45;
    c.fight.leave_seconds = 100;
    c.fight.score_tenths = 215;
    c.fight.rank = static_cast<int16_t>(fighters + 2);
    c.fight.fighters = static_cast<int16_t>(fighters + 4);
    c.fight.clock_on = true;
    c.fight.clock_window = 8;
    c.fight.prize_points = {10, 30, 0, 100};
    for (size_t i = 0; i < fighters; ++i)
        c.fight.top.emplace_back("Fighter" + std::to_string(i), 2000 - static_cast<int32_t>(i));
    return c;
}

// Reads the packet's body after its opcode.
void bench_read(const pq::testserver::Packet& packet, pq::OpenBossResultData& result) {
    const std::vector<uint8_t>& body = packet.body();
    pq::PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
    benchmark::DoNotOptimize(pq::read_open_boss_packet(pq::boss_clock_display(), reader, result));
}

void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_FightPanelAndAltarFrame(benchmark::State& state) {
    world();
    pq::OpenBossResultData unused;
    pq::testserver::WireBossClock clock = bench_fight(5);
    clock.on_channel = true;
    bench_read(pq::testserver::open_boss_clock(clock), unused);
    pq::BossClockDisplay& display = pq::boss_clock_display();
    // Off its channel the altar shows too; the panel needs the channel, so
    // the frame draws the altar of a copy that is off it.
    pq::BossClockDisplay altar = display;
    altar.state.on_channel = false;
    altar.rebuild_texts();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    size_t quads = 0;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        altar.draw_altar({0, 0});
        display.draw_panel();
        quads = gl.quads().size();
        benchmark::DoNotOptimize(quads);
    }
    report_allocations(state, before);
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_FightPanelAndAltarFrame)->Unit(benchmark::kMicrosecond);

void BM_ClockPacketOf255Fighters(benchmark::State& state) {
    world();
    const pq::testserver::Packet packet = pq::testserver::open_boss_clock(bench_fight(255));
    pq::OpenBossResultData unused;
    for (auto _ : state)
        bench_read(packet, unused);
}
BENCHMARK(BM_ClockPacketOf255Fighters)->Unit(benchmark::kMicrosecond);

void BM_ResultWindowOf20PrizesAnd50Rows(benchmark::State& state) {
    world();
    pq::OpenBossResultData result;
    result.boss_name = "Grimmaw";
    result.score_tenths = 388;
    result.rank = 7;
    result.fighters = 50;
    for (int32_t i = 0; i < 20; ++i)
        result.prizes.push_back({i % 2 == 0 ? 4032101 : 4032102, 1, static_cast<uint8_t>(i % 2)});
    for (int32_t i = 0; i < 50; ++i)
        result.rows.push_back({"Fighter" + std::to_string(i), 5000 - i, static_cast<uint8_t>(i % 5), i == 0});
    for (auto _ : state) {
        pq::UIOpenBossResult window(result);
        benchmark::DoNotOptimize(window.get_dimension());
    }
}
BENCHMARK(BM_ResultWindowOf20PrizesAnd50Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
