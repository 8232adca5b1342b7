// Combat's costs on the renderer's do-nothing OpenGL layer:
//   - one attack by a skill of 15 targets and 15 hits among 100 mobs in range,
//     end to end (targets, damage rolls, packet, queued effects): the cost per
//     attack and per mob considered;
//   - the landing of 1,500 hits (100 mobs x 15 lines of a shown result): the
//     cost per hit, numbers and mob damage included;
//   - drawing 1,000 damage numbers per frame: the cost per number;
//   - Combat::update with nothing due: the cost and the heap allocations per
//     step (goal: 0);
//   - the dome step with 4 domes over 300 mobs: the cost and the heap
//     allocations per step (goal: 0, each list keeps its storage);
//   - one grapple rope over 2,000 px (400 links): the cost per rope;
//   - 50 other characters' far aims stepped and drawn: the cost per step.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_clock.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/combat.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/map_reactors.h"
#include "gameplay/physics/physics.h"
#include "net/handlers/login/login_records.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"

namespace {

using P = pq::Point<int16_t>;

constexpr int32_t MOB = 9300001;
constexpr int32_t MOBS = 100;
constexpr int32_t LINES = 15;
// A custom close skill of 15 targets and 15 hits whose box covers every mob.
constexpr int32_t SWEEP = 10901;
constexpr int32_t SWORD = 1302000;
// A custom far aim that lasts the whole run.
constexpr int32_t FAR_AIM = 10902;

// The mob (Mob.nx) and the skill (Skill.nx), written once into a temporary
// folder and kept open for the run.
class CombatWorld {
public:
    CombatWorld() {
        pq::bench::start_null_renderer();

        pq::NxWriter mob_writer;
        auto& image = mob_writer.root()["9300001.img"];
        image["info"]["level"] = 1;
        image["info"]["maxHP"] = 1000000;
        image["info"]["pushed"] = 1;
        const std::vector<pq::demo::MobFrame> stand = pq::bench::pattern_frames(mob_writer, 40, 40, 2, 180, 1);
        pq::demo::put_mob_frames(image["stand"], stand);
        pq::demo::put_mob_frames(image["hit1"], stand);
        mob_ = archives_.add(mob_writer, "Mob.nx");

        pq::NxWriter skill_writer;
        auto& level = skill_writer.root()["001.img"]["skill"]["0010901"]["level"]["1"];
        level["damage"] = 100;
        level["mobCount"] = LINES;
        level["attackCount"] = LINES;
        level["lt"] = pq::NxVector{-1200, -100};
        level["rb"] = pq::NxVector{0, 50};
        auto& aim = skill_writer.root()["001.img"]["skill"]["0010902"];
        aim["quillAim"] = "far";
        aim["aimTime"] = 1000000000;
        aim["level"]["1"]["lt"] = pq::NxVector{-600, -100};
        aim["level"]["1"]["rb"] = pq::NxVector{0, 50};
        aim["aim"]["0"] = pq::NxPixels::pattern(16, 16, 3);
        skill_ = archives_.add(skill_writer, "Skill.nx");
    }

    void mount() const {
        pq::nx_mob = mob_;
        pq::nx_skill = skill_;
    }

    static void unmount() {
        pq::nx_mob = pq::NxNode();
        pq::nx_skill = pq::NxNode();
    }

private:
    pq::bench::GeneratedArchives archives_{"pq_bench_combat"};
    pq::NxNode mob_;
    pq::NxNode skill_;
};

const CombatWorld& world() {
    static const CombatWorld instance;
    return instance;
}

int64_t game_ms = 0;
int64_t game_clock() { return game_ms; }

// A player with a sword and the sweep learned, 100 mobs (or as many as asked)
// every 10 px in front of it on a map without floor; no Session, so packets
// go nowhere.
struct Arena {
    explicit Arena(int32_t mob_count = MOBS) {
        world().mount();
        pq::GameClock::set_source(game_clock);
        pq::replace_skill_pool({{SWEEP, pq::skill_class::ATTACK, 0xFFFFFFFFu, 0, 0}});
        pq::CharEntry entry;
        entry.id = 1;
        entry.stats.set_stat(pq::BasicStat::LEVEL, 50);
        entry.stats.set_stat(pq::BasicStat::HP, 30000);
        entry.stats.set_stat(pq::BasicStat::MAXHP, 30000);
        entry.look.equips[11] = SWORD;
        player = pq::Player(entry);
        player.change_skill(SWEEP, 1, 1, 0);
        player.set_direction(true);
        for (int32_t i = 0; i < mob_count; ++i) {
            pq::MobSpawn spawn;
            spawn.oid = 100 + i;
            spawn.id = MOB;
            spawn.stance = pq::Mob::STAND;
            spawn.position = P(static_cast<int16_t>(10 + i * 10), 0);
            mobs.send_spawn(spawn);
        }
        mobs.update(physics);
    }

    ~Arena() {
        pq::replace_skill_pool(pq::builtin_skill_pool());
        pq::GameClock::set_source(nullptr);
        CombatWorld::unmount();
    }

    pq::Player player;
    pq::MapChars chars;
    pq::MapMobs mobs;
    pq::MapReactors reactors;
    pq::Physics physics;
};

void BM_AttackOn100Mobs(benchmark::State& state) {
    Arena arena;
    int64_t attacks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh controller: the last attack's delay would refuse the next.
        auto combat = std::make_unique<pq::Combat>(arena.player, arena.chars, arena.mobs, arena.reactors,
                                                   arena.physics);
        combat->get_move(SWEEP);
        state.ResumeTiming();
        combat->use_move(SWEEP);
        attacks += combat->get_attack_count();
        benchmark::DoNotOptimize(combat->get_queued_hits());
        state.PauseTiming();
        combat.reset();
        state.ResumeTiming();
    }
    state.counters["attacks"] = static_cast<double>(attacks);
    state.counters["ns_per_mob_considered"] = benchmark::Counter(static_cast<double>(attacks) * MOBS,
                                                                 benchmark::Counter::kIsRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_AttackOn100Mobs)->Unit(benchmark::kMicrosecond);

void BM_Landing1500Hits(benchmark::State& state) {
    Arena arena;
    pq::Combat combat(arena.player, arena.chars, arena.mobs, arena.reactors, arena.physics);
    pq::AttackResult result;
    result.attacker = arena.player.get_oid();
    result.hit_count = LINES;
    for (int32_t i = 0; i < MOBS; ++i)
        result.targets[100 + i] = std::vector<pq::DamageLine>(LINES, pq::DamageLine(10, false));
    int64_t landed = 0;
    for (auto _ : state) {
        combat.queue_effects(arena.player, combat.get_move(0), result);
        while (combat.get_queued_hits() > 0)
            combat.update();
        landed += static_cast<int64_t>(MOBS) * LINES;
        state.PauseTiming();
        combat.clear();
        state.ResumeTiming();
    }
    state.counters["ns_per_hit"] =
        benchmark::Counter(static_cast<double>(landed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Landing1500Hits)->Unit(benchmark::kMicrosecond);

void BM_Draw1000DamageNumbers(benchmark::State& state) {
    constexpr int NUMBERS = 1000;
    // The demo's digits, so every number draws its glyphs.
    static const pq::bench::DemoArchiveFolder demo("pq_bench_combat_demo");
    demo.open(pq::nx_effect, "Effect.nx");
    pq::DamageNumber::init();
    Arena arena;
    pq::Combat combat(arena.player, arena.chars, arena.mobs, arena.reactors, arena.physics);
    for (int i = 0; i < NUMBERS; ++i) {
        pq::Combat::DamageEffect hit;
        hit.number = pq::DamageNumber(i % 2, 1000 + i, static_cast<int16_t>(-50 - i % 300));
        hit.damage = 1000 + i;
        hit.target = 100 + i % MOBS;
        combat.apply_damage_effect(hit);
    }
    int64_t drawn = 0;
    for (auto _ : state) {
        combat.draw(0.0, 0.0, 0.5f);
        drawn += NUMBERS;
    }
    state.counters["numbers"] = static_cast<double>(combat.get_damage_numbers().size());
    pq::nx_effect = pq::NxNode();
    state.counters["ns_per_number"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Draw1000DamageNumbers)->Unit(benchmark::kMicrosecond);

void BM_IdleUpdate(benchmark::State& state) {
    Arena arena;
    pq::Combat combat(arena.player, arena.chars, arena.mobs, arena.reactors, arena.physics);
    for (int i = 0; i < 10; ++i)
        combat.update();
    int64_t steps = 0;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        combat.update();
        ++steps;
    }
    const int64_t counted = pq::bench::heap_allocations() - before;
    state.counters["allocations_per_step"] =
        steps > 0 ? static_cast<double>(counted) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_IdleUpdate);

void BM_DomeStep4Domes300Mobs(benchmark::State& state) {
    Arena arena(300);
    pq::Combat combat(arena.player, arena.chars, arena.mobs, arena.reactors, arena.physics);
    std::vector<int32_t> members;
    for (int32_t i = 0; i < 100; ++i)
        members.push_back(100 + i);
    for (int32_t id = 1; id <= 4; ++id)
        combat.set_dome(id, 0, 0, P(static_cast<int16_t>(id * 500), 0), 200, 150, 20, 2000000000, {1}, members);
    combat.update_domes();
    int64_t steps = 0;
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        combat.update_domes();
        ++steps;
    }
    const int64_t counted = pq::bench::heap_allocations() - before;
    state.counters["allocations_per_step"] =
        steps > 0 ? static_cast<double>(counted) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_DomeStep4Domes300Mobs)->Unit(benchmark::kMicrosecond);

void BM_DrawRope2000Px(benchmark::State& state) {
    Arena arena(0);
    pq::Combat combat(arena.player, arena.chars, arena.mobs, arena.reactors, arena.physics);
    int64_t ropes = 0;
    for (auto _ : state) {
        pq::GraphicsGL::get().begin_frame();
        combat.draw_rope(13101003, P(0, 0), P(2000, 0), 0.0, 0.0, 1.0f);
        ++ropes;
    }
    state.counters["ns_per_link"] = benchmark::Counter(static_cast<double>(ropes) * 400,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawRope2000Px)->Unit(benchmark::kMicrosecond);

void BM_50OtherAimsSteppedAndDrawn(benchmark::State& state) {
    Arena arena;
    pq::Combat combat(arena.player, arena.chars, arena.mobs, arena.reactors, arena.physics);
    for (int32_t i = 0; i < 50; ++i) {
        pq::CharSpawn spawn;
        spawn.oid = 5000 + i;
        spawn.level = 30;
        spawn.name = "Aimer";
        spawn.position = P(static_cast<int16_t>(-200 + i * 30), 0);
        arena.chars.send_spawn(std::move(spawn));
    }
    arena.chars.update(arena.physics);
    for (int32_t i = 0; i < 50; ++i)
        combat.show_char_aim(5000 + i, FAR_AIM, 1, i % 2);
    int64_t steps = 0;
    for (auto _ : state) {
        pq::GraphicsGL::get().begin_frame();
        combat.update_aims();
        combat.draw(0.0, 0.0, 0.5f);
        ++steps;
    }
    state.counters["aims"] = static_cast<double>(combat.get_aims().size());
    state.counters["ns_per_aim"] = benchmark::Counter(static_cast<double>(steps) * 50,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_50OtherAimsSteppedAndDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
