// A frame of the city siege and the outposts on the stage (20 outposts with
// rings, flags and labels, one capture box, the bonus pill, the monument
// plate and the owner-change banner), with its quads and heap allocations
// per frame (the aim is none: texts change only at packets and once a
// second), and the outposts packet (424) with 255 outposts.

#include <benchmark/benchmark.h>

#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "features/outposts/outpost_display.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/packet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Outposts along the ground, the first held by the player's guild and the
// second being taken.
pq::testserver::Packet outposts_packet(int count) {
    pq::testserver::Packet p(424);
    p.i8(static_cast<int8_t>(count));
    for (int i = 0; i < count; ++i) {
        const bool taken = i == 1;
        p.i32(i + 1).i16(static_cast<int16_t>(100 + 60 * (i % 20))).i16(static_cast<int16_t>(400)).i16(50);
        p.i32(i == 0 ? 900 : 950).str(i == 0 ? "Heathguard" : "Thornwall");
        p.i32(taken ? 900 : 0).str(taken ? "Heathguard" : "");
        p.i8(taken ? 4 : 0).i8(10).i8(taken ? 1 : 0).i8(0).i8(20).i8(10);
    }
    return p;
}

void read_outposts(const pq::testserver::Packet& packet) {
    const std::vector<uint8_t>& body = packet.body();
    pq::PacketReader reader(reinterpret_cast<const int8_t*>(body.data() + 2), body.size() - 2);
    pq::outpost_display().read_packet(reader);
}

struct SiegeWorld {
    pq::bench::DemoArchiveFolder archives{"bench_city_siege"};

    SiegeWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_string, "String.nx");
        archives.open(pq::nx_mob, "Mob.nx");
        pq::bench::start_null_renderer();
        pq::guild_set(900, "Heathguard", 30);

        pq::QuillCityState& city = pq::QuillCityState::get();
        city.monument_shown = true;
        city.monument_town = 100000000;
        city.owner_id = 950;
        city.owner_name = "Thornwall";
        city.owner_tag = "TW";
        city.monument_hp = 42000;
        city.monument_max_hp = 50000;
        city.hits_count = true;
        city.owner_symbol = 2;
        city.owner_colour = 1;
        city.load_art();
        city.rebuild_monument_texts();
        city.announce_owner_change(pq::CityOwnerChange{100000000, "Heathguard", "HG", 6, 3});
        city.announce_time_left = 3000;

        read_outposts(outposts_packet(20));
        pq::outpost_display().update();
    }
};

SiegeWorld& world() {
    static SiegeWorld instance;
    return instance;
}

void BM_SiegeAndOutpostsFrame(benchmark::State& state) {
    world();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    pq::OutpostDisplay& outposts = pq::outpost_display();
    pq::QuillCityState& city = pq::QuillCityState::get();
    size_t quads = 0;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        outposts.draw_rings(0.0, 0.0, 1.0f);
        city.mark_monument_drawn(pq::Point<int16_t>(640, 500), 350);
        outposts.draw_labels(0.0, 0.0);
        city.draw_monument_plate();
        city.draw_announcement();
        quads = gl.quads().size();
        benchmark::DoNotOptimize(quads);
    }
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_SiegeAndOutpostsFrame)->Unit(benchmark::kMicrosecond);

void BM_OutpostsPacket255(benchmark::State& state) {
    world();
    const pq::testserver::Packet packet = outposts_packet(255);
    for (auto _ : state)
        read_outposts(packet);
    state.counters["outposts"] = static_cast<double>(pq::outpost_display().outposts.size());
}
BENCHMARK(BM_OutpostsPacket255)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
