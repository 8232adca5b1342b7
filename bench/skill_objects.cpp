// The custom skills' placed objects and flights, on the demo art:
// - BM_ShardBurst: one burst of 200 entries (600 shards and 200 pops) toward
//   the player, stepped and drawn over its whole flight;
// - BM_SkillObjectsStep: 40 objects, 20 of them twins stepping their copied
//   looks, stepped and drawn once per iteration, with heap allocations per
//   steady step.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "testserver/packet.h"

namespace {

// Drives the skill object manager with the packets a server would send, then steps and draws what
// they create. Packets are built with the test server's writer and passed by send() straight to
// the manager, with no dispatcher between. The manager is one shared instance, so each benchmark
// resets it before placing anything and again at its end. One benchmark times whole flights, the
// other single steps after a warm-up.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_skill_objects_bench"};
    Setup() {
        // Holds pointers to the roots so that open() gets the global variables themselves and not
        // copies. Only the first element names std::pair; the second takes its type from it.
        for (auto [root, name] : {std::pair{&pq::nx_character, "Character.nx"}, {&pq::nx_skill, "Skill.nx"}})
            folder.open(*root, name);
        pq::bench::start_null_renderer();
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// The body begins with the two-byte opcode, which the reader skips. A body shorter than that would
// make size() - 2 wrap to a huge length, so pass only packets built with an opcode. The
// sub-operation travels as an argument and is not in the body.
void send(int8_t sub_op, const pq::testserver::Packet& packet) {
    const std::vector<uint8_t>& body = packet.body();
    pq::PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
    pq::SkillObjectManager::get().handle_packet(sub_op, reader);
}

void BM_ShardBurst(benchmark::State& state) {
    setup();
    pq::SkillObjectManager::reset();
    const int32_t caster = pq::Stage::get().get_player().get_oid();
    pq::testserver::Packet burst(416);
    // The 200 here is the entry count and must match the loop below, which writes that many.
    burst.i32(caster).i32(10008).i16(200);
    // Spreads the entries over x from -1000 to 990 and seven heights from -200 to 160; entry 8
    // lands at (-920, -140).
    for (int i = 0; i < 200; ++i)
        burst.i8(0).i32(0).point(static_cast<int16_t>(-1000 + i * 10), static_cast<int16_t>(-200 + (i % 7) * 60));
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    pq::SkillObjectManager& manager = pq::SkillObjectManager::get();
    int64_t steps = 0;
    for (auto _ : state) {
        send(pq::SkillObjectManager::SHARDS, burst);
        // Waits for shards and effects both, so the next burst starts with nothing left of the
        // last. Only update() moves them toward their end.
        while (!manager.get_shards().empty() || !manager.get_effects().empty()) {
            manager.update();
            gl.begin_frame();
            manager.draw(0.0, 0.0, 0.5f);
            ++steps;
        }
        benchmark::DoNotOptimize(gl.quads().data());
    }
    // Steps add up over all bursts: 900 steps in 10 iterations report 90 per burst.
    state.counters["steps_per_burst"] =
        state.iterations() > 0 ? static_cast<double>(steps) / static_cast<double>(state.iterations()) : 0.0;
    pq::SkillObjectManager::reset();
}
BENCHMARK(BM_ShardBurst)->Unit(benchmark::kMillisecond);

void BM_SkillObjectsStep(benchmark::State& state) {
    setup();
    pq::SkillObjectManager::reset();
    const int32_t owner = pq::Stage::get().get_player().get_oid();
    // The first 20 are twins, and objects stand 40 apart from x 0 to 1560.
    for (int32_t i = 0; i < 40; ++i) {
        const bool twin = i < 20;
        const auto x = static_cast<int16_t>(i * 40);
        pq::testserver::Packet place(416);
        place.i32(i + 1).i32(owner).i32(twin ? 10006 : 10005).i8(twin ? 0 : 1).point(x, 0).point(x, 0).i32(100)
            .i32(100).i32(INT32_MAX).i8(0);
        send(pq::SkillObjectManager::PLACE_OBJECT, place);
        if (twin) {
            pq::testserver::Packet walk(416);
            // The id must be the one just placed, so the move follows the placing. For i = 3,
            // object 4 is placed at x 120 and sent to 150.
            walk.i32(i + 1).point(static_cast<int16_t>(x + 30), 0).i8(1).i8(1);
            send(pq::SkillObjectManager::OBJECT_MOVE, walk);
        }
    }
    pq::SkillObjectManager& manager = pq::SkillObjectManager::get();
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // Shared by the warm-up and the timed loop, so the warm-up grows the same buffers the timed
    // steps use.
    const auto step = [&] {
        manager.update();
        gl.begin_frame();
        manager.draw(0.0, 0.0, 0.5f);
    };
    for (int n = 0; n < 100; ++n) step();  // warm-up: the placing effects end, every buffer grows

    const int64_t at_start = pq::bench::heap_allocations();
    int64_t steps = 0;
    for (auto _ : state) {
        step();
        ++steps;
        benchmark::DoNotOptimize(gl.quads().data());
    }
    // The heap is read here, before the reset, so clearing the manager is not charged to the
    // steps.
    state.counters["allocations_per_step"] =
        steps > 0 ? static_cast<double>(pq::bench::heap_allocations() - at_start) / static_cast<double>(steps) : 0.0;
    pq::SkillObjectManager::reset();
}
BENCHMARK(BM_SkillObjectsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
