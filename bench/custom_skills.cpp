// The custom skills' zone packet and its records, over the demo skills:
//   - 1000 mixed sub-ops (marks, traps placed, moved and sprung, charges,
//     hammers with bounces, sweeps, pushes) dispatched through the handler,
//     then 125 steps and 60 drawing passes of the manager on the renderer's
//     do-nothing layer;
//   - one mark packet with 600 monster ids (300 applied);
//   - the mark bonus on an attack of 15 marked targets with 15 lines each;
//   - auto-play's question for 20 custom skills, as it asks every step.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "character/player/player.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "gameplay/stage/stage.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "testserver/zone_wire.h"

namespace {

namespace ts = pq::testserver;

// HEX also starts the run of 18 consecutive ids in the reach benchmark, so changing it moves that
// whole range.
constexpr int32_t HEX = 10001;
constexpr int32_t TRAP = 10002;
constexpr int32_t HAMMER = 10003;
constexpr int32_t SWEEP = 10004;

// Keeps the whole body, its first two bytes included, because the dispatcher needs the opcode to
// choose a handler. The range constructor converts each uint8_t to int8_t, so 200 becomes -56 with
// the same bits.
std::vector<int8_t> bytes_of(const ts::Packet& packet) { return {packet.body().begin(), packet.body().end()}; }

// The demo archives, the renderer on its do-nothing layer and a dispatcher
// with every handler.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_custom_skills_bench"};
    pq::PacketDispatcher dispatcher;

    Setup() {
        // The pairs hold pointers so that open gets the global roots themselves, not copies of
        // them.
        for (auto [root, name] : {std::pair{&pq::nx_skill, "Skill.nx"}, {&pq::nx_mob, "Mob.nx"},
                                  {&pq::nx_string, "String.nx"}}) {
            folder.open(*root, name);
        }
        pq::bench::start_null_renderer();
        pq::register_handlers(dispatcher);
    }
    void dispatch(const std::vector<int8_t>& bytes) { dispatcher.dispatch(bytes.data(), bytes.size()); }
};

// Built on the first call and kept until the program ends, so the benchmarks share one set of
// archives and one dispatcher.
Setup& setup() {
    static Setup instance;
    return instance;
}

// Eight kinds of sub-op in turn, owners and ids spread over a small map.
std::vector<std::vector<int8_t>> mixed_subops(int count) {
    std::vector<std::vector<int8_t>> packets;
    for (int i = 0; i < count; ++i) {
        // Owners repeat every 16 packets and ids every 64, which keeps the set of records bounded.
        // For i = 73 the owner is 209, the id is 9 and x is -600 + 2701 % 1200 = -299; 73 % 8 = 1
        // makes it a trap.
        const int32_t owner = 200 + i % 16;
        const int32_t id = i % 64;
        // x stays within -600 to 599, so the cast and the later x + 200 both fit in int16_t.
        const auto x = static_cast<int16_t>(-600 + (i * 37) % 1200);
        switch (i % 8) {
        case 0:
            packets.push_back(bytes_of(ts::zone_marks({owner, -1, HEX, 20, 4000, {1000 + id, 1001 + id}, {owner}})));
            break;
        case 1:
            // 3 shares no factor with 8, so the last flag is true for one in three of these
            // packets: i = 9, 33, 57 and so on.
            packets.push_back(bytes_of(ts::zone_trap({id, owner, TRAP, x, 0, 0, -60, 3000, i % 3 == 0})));
            break;
        case 2:
            packets.push_back(bytes_of(ts::zone_trap_moved(id, static_cast<int16_t>(x + 60), 0, true, i % 2 == 0)));
            break;
        case 3:
            packets.push_back(bytes_of(ts::zone_charge(owner, HAMMER)));
            break;
        case 4:
            // The cast is required: x + 200 is an int, and narrowing it inside braces would not
            // compile.
            packets.push_back(bytes_of(ts::zone_hammer(
                {owner, HAMMER, 800, x, -40, static_cast<int16_t>(x + 200), 0, 300, 100, {{x, 0, 150}, {0, 0, 100}}, -1})));
            break;
        case 5:
            packets.push_back(bytes_of(ts::zone_sweep({owner, SWEEP, 1, x, 0, i % 2 == 0, 200, 200, 300, 200})));
            break;
        case 6:
            packets.push_back(bytes_of(ts::zone_trap_sprung(id)));
            break;
        default:
            packets.push_back(bytes_of(ts::zone_push(1000 + id, 1, 80)));
            break;
        }
    }
    return packets;
}

void BM_ZoneSubOpsStepsAndDraws(benchmark::State& state) {
    Setup& s = setup();
    // Encoded once before the loop, so the time covers dispatching and not the building of
    // packets.
    const std::vector<std::vector<int8_t>> packets = mixed_subops(1000);
    pq::SkillZoneManager& zone = pq::SkillZoneManager::get();
    for (auto _ : state) {
        for (const auto& packet : packets)
            s.dispatch(packet);
        for (int step = 0; step < 125; ++step)
            zone.update();
        for (int frame = 0; frame < 60; ++frame) {
            pq::GraphicsGL::get().begin_frame();
            zone.draw(0.0, 0.0, 0.5f);
        }
        benchmark::DoNotOptimize(zone.get_effects().size());
        // The manager is a singleton that outlives the iteration. Clearing it untimed gives the
        // next round an empty start without adding to the result.
        state.PauseTiming();
        zone.clear();
        state.ResumeTiming();
    }
    // Counts packets, so the 1000 must match the argument of mixed_subops. The time per item also
    // carries its share of the steps and draws.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ZoneSubOpsStepsAndDraws)->Unit(benchmark::kMillisecond);

void BM_MarkPacketOf600Ids(benchmark::State& state) {
    Setup& s = setup();
    // The parentheses in vector(600) make 600 elements; braces would make a single element of
    // value 600. The iota below numbers them 1000 to 1599.
    ts::WireZoneMarks marks{7, -1, HEX, 20, 8000, std::vector<int32_t>(600), {}};
    std::iota(marks.mobs.begin(), marks.mobs.end(), 1000);
    const std::vector<int8_t> packet = bytes_of(ts::zone_marks(marks));
    pq::SkillZoneManager& zone = pq::SkillZoneManager::get();
    for (auto _ : state) {
        s.dispatch(packet);
        benchmark::DoNotOptimize(zone.get_mob_marks().size());
        state.PauseTiming();
        zone.clear();
        state.ResumeTiming();
    }
    // Counts the ids sent, not the marks applied.
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_MarkPacketOf600Ids)->Unit(benchmark::kMicrosecond);

void BM_MarkBonus15Targets15Lines(benchmark::State& state) {
    Setup& s = setup();
    pq::SkillZoneManager& zone = pq::SkillZoneManager::get();
    // Marks left by another benchmark would change the bonus measured here.
    zone.clear();
    const pq::Player& player = pq::Stage::get().get_player();
    // The marks carry the player's own oid as owner, the same player that is later passed to
    // apply_mark_bonus.
    ts::WireZoneMarks marks{player.get_oid(), -1, HEX, 50, 60000, std::vector<int32_t>(15), {}};
    std::iota(marks.mobs.begin(), marks.mobs.end(), 1000);
    s.dispatch(bytes_of(ts::zone_marks(marks)));
    pq::AttackResult attack;
    // The attack uses the same oids as the marks, so its targets are the marked ones.
    for (const int32_t oid : marks.mobs)
        attack.targets[oid] = std::vector<pq::DamageLine>(15, {1'000'000, false});
    for (auto _ : state) {
        // A fresh copy per round keeps changes to the lines from building up over the iterations.
        // The copy is inside the timed part, so its allocations count too.
        pq::AttackResult result = attack;
        zone.apply_mark_bonus(player, result);
        benchmark::DoNotOptimize(result.targets);
    }
    zone.clear();
    // 15 targets with 15 lines each make 225 items per iteration.
    state.SetItemsProcessed(state.iterations() * 15 * 15);
}
BENCHMARK(BM_MarkBonus15Targets15Lines)->Unit(benchmark::kMicrosecond);

// The demo's eighteen custom skills and two of them again.
void BM_CustomSkillReach20Skills(benchmark::State& state) {
    setup();
    pq::SkillZoneManager& zone = pq::SkillZoneManager::get();
    zone.clear();
    pq::Player& player = pq::Stage::get().get_player();
    // Ids 10001 to 10018, then 10001 and 10003 once more, make 20 questions per round.
    std::vector<int32_t> skills(18);
    std::iota(skills.begin(), skills.end(), HEX);
    skills.push_back(HEX);
    skills.push_back(HAMMER);
    for (auto _ : state) {
        // The sum gives the answers a use, so the calls can't be dropped as dead code.
        int reached = 0;
        for (const int32_t skill : skills)
            reached += zone.custom_skill_reach(player, skill) ? 1 : 0;
        benchmark::DoNotOptimize(reached);
    }
    zone.clear();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(skills.size()));
}
BENCHMARK(BM_CustomSkillReach20Skills)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
