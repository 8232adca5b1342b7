// The support zones of the custom skills, over the demo skills:
// - BM_SupportMarksDrawn: a roar mark on the player drawn over 200 living
//   monsters, one drawing pass (after one step) per iteration;
// - BM_LureTargets: the lure of 200 monsters asked against 20 marked
//   characters, once per monster per iteration, as the monsters' step does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/support_zone_manager.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/mapobjects/spawn_records.h"
#include "gameplay/physics/physics.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "testserver/zone_wire.h"

namespace {

constexpr int32_t MONSTERS = 200;
constexpr int32_t MARKED = 20;
constexpr int32_t DEMO_MONSTER = 100100;
constexpr int32_t ROAR = 10016;

// Both benchmarks share this world, built in the global Stage. monsters keeps the spawn positions,
// so the lure benchmark can ask about them without reading the Mob objects.
struct SupportSetup {
    pq::bench::DemoArchiveFolder folder{"pq_support_zones_bench"};
    std::vector<pq::Point<int16_t>> monsters;
    SupportSetup() {
        folder.open_character_archives();
        // Only the first pair spells out its type; the braced one after it converts to the same
        // type.
        for (auto [root, name] : {std::pair{&pq::nx_skill, "Skill.nx"}, {&pq::nx_mob, "Mob.nx"}})
            folder.open(*root, name);
        pq::bench::start_null_renderer();
        pq::Stage& stage = pq::Stage::get();
        static const pq::Physics none;
        for (int32_t i = 0; i < MONSTERS; ++i) {
            pq::MobSpawn spawn;
            spawn.oid = 1000 + i;
            spawn.id = DEMO_MONSTER;
            // x runs from -600 to 594 and y cycles from 0 to 160: monster 7 spawns at -558, 80.
            spawn.position = {static_cast<int16_t>(-600 + 6 * i), static_cast<int16_t>((i % 5) * 40)};
            monsters.push_back(spawn.position);
            stage.get_mobs().send_spawn(spawn);
        }
        stage.get_mobs().update(none);
        for (int32_t i = 0; i < MARKED; ++i) {
            pq::CharSpawn spawn;
            // BM_LureTargets marks these oids, 500 to 519, by the same sum, so the two must change
            // together.
            spawn.oid = 500 + i;
            spawn.level = 30;
            spawn.name = "Marked";
            // x runs from -1900 to 1900, so 6 of the 20 (-500 to 500) spawn within the monsters' x
            // range and 14 outside it.
            spawn.position = {static_cast<int16_t>(-1900 + 200 * i), static_cast<int16_t>((i % 3) * 60)};
            stage.get_chars().send_spawn(std::move(spawn));
        }
        stage.get_chars().update(none);
    }
};

SupportSetup& support_setup() {
    // Built on the first call and kept until the program ends, so a repeated run does not spawn
    // everything again.
    static SupportSetup instance;
    return instance;
}

// Hands a packet straight to the manager: byte 2 is the sub-operation and the reader starts behind
// it. The body needs at least three bytes, as the unsigned size - 3 would wrap below that.
void send_support(const pq::testserver::Packet& packet) {
    const std::vector<uint8_t>& body = packet.body();
    pq::PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 3, body.size() - 3);
    pq::SupportZoneManager::get().handle_packet(static_cast<int8_t>(body[2]), reader);
}

pq::testserver::Packet mark(int32_t oid) {
    return pq::testserver::zone_subop(pq::SupportZoneManager::MARK).i32(oid).i32(ROAR).i32(INT32_MAX);
}

void BM_SupportMarksDrawn(benchmark::State& state) {
    support_setup();
    // The manager is global and a benchmark function may run several times, so marks of an earlier
    // run must not add to this one's.
    pq::SupportZoneManager::reset();
    send_support(mark(pq::Stage::get().get_player().get_oid()));
    pq::SupportZoneManager& manager = pq::SupportZoneManager::get();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    for (auto _ : state) {
        manager.update();
        gl.begin_frame();
        // The map's middle at the view's: every monster is on screen.
        manager.draw(640.0, 360.0, 0.5f);
        benchmark::DoNotOptimize(gl.quads().data());
    }
    // Taken after the loop, so it shows what the last pass left in the batch, not a sum over the
    // passes.
    state.counters["quads"] = static_cast<double>(gl.quads().size());
    // Counted outside the timed loop, to show how many monsters the mark was really drawn over.
    int32_t living = 0;
    for (const auto& [oid, object] : pq::Stage::get().get_mobs().get_mobs())
        living += static_cast<const pq::Mob&>(*object).is_alive() ? 1 : 0;
    state.counters["living_monsters"] = living;
    pq::SupportZoneManager::reset();
}
BENCHMARK(BM_SupportMarksDrawn)->Unit(benchmark::kMicrosecond);

void BM_LureTargets(benchmark::State& state) {
    const SupportSetup& setup = support_setup();
    pq::SupportZoneManager::reset();
    for (int32_t i = 0; i < MARKED; ++i) send_support(mark(500 + i));
    const pq::SupportZoneManager& manager = pq::SupportZoneManager::get();
    int64_t lured = 0;
    for (auto _ : state) {
        for (const pq::Point<int16_t> monster : setup.monsters) {
            pq::Point<int16_t> target;
            lured += manager.lure_target(monster, false, target) ? 1 : 0;
            benchmark::DoNotOptimize(target);
        }
    }
    // lured sums over all iterations: 300 hits in 2 iterations report 150, and 200 is the most a
    // step can reach.
    state.counters["lured_per_step"] =
        state.iterations() > 0 ? static_cast<double>(lured) / static_cast<double>(state.iterations()) : 0.0;
    pq::SupportZoneManager::reset();
}
BENCHMARK(BM_LureTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
