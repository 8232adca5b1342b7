// The mobs' costs on the renderer's do-nothing OpenGL layer:
//   - one Stage step with 200 walking mobs under this client's control and
//     about 200 of their balls in flight toward the player: the cost per mob
//     and the heap allocations per steady step (goal: 0), with the balls and
//     walkers actually seen;
//   - MapMobs::send_attack on 100 mobs with 15 lines each: the cost per
//     damage line.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/game_clock.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/stage/stage.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"

namespace {

using P = pq::Point<int16_t>;

constexpr int32_t MAP_ID = 1;
constexpr int32_t WALKER = 9300000;
constexpr int WALKERS = 200;
// The walkers stand every 40 px on both sides of the player.
constexpr int16_t FIRST_X = -4000;
constexpr int16_t SPACING = 40;
// The ball attack reaches the player from anywhere on the floor; a ball
// flies about (reach + 80) / 3.6 steps, some 9.5 s, and the cooldown is about
// as long, so each walker has about one ball in flight.
constexpr int16_t REACH = 4200;
constexpr int COOLDOWN_MS = 9000;

// A flat floor from -5000 to 5000 at y 0 with the spawn portal at 0 (Map.nx)
// and the walker: stand, move and a ball attack (Mob.nx), written once into a
// temporary folder and kept open for the run.
class MobWorld {
public:
    MobWorld() {
        pq::bench::start_null_renderer();  // the mobs' level tags are laid out

        pq::NxWriter map_writer;
        auto& map = map_writer.root()["Map"]["Map0"]["000000001.img"];
        pq::bench::write_flat_floor(map);
        auto& info = map["info"];
        info["VRLeft"] = -5000;
        info["VRRight"] = 5000;
        info["VRTop"] = -1000;
        info["VRBottom"] = 500;
        map_ = archives_.add(map_writer, "Map.nx");

        pq::NxWriter mob_writer;
        auto& image = mob_writer.root()["9300000.img"];
        image["info"]["level"] = 10;
        image["info"]["maxHP"] = 1000;
        image["info"]["speed"] = 0;
        image["info"]["PADamage"] = 1;
        image["info"]["pushed"] = 1;
        using pq::bench::pattern_frames;
        pq::demo::put_mob_frames(image["stand"], pattern_frames(mob_writer, 40, 40, 3, 180, 1));
        pq::demo::put_mob_frames(image["move"], pattern_frames(mob_writer, 40, 40, 4, 120, 10));
        pq::demo::MobAttackInfo ball;
        ball.lt = {-REACH, -100};
        ball.rb = {0, 50};
        ball.attack_after = 300;
        ball.cooldown = COOLDOWN_MS;
        ball.damage = 1;
        ball.ball = pattern_frames(mob_writer, 12, 12, 2, 80, 20);
        pq::demo::put_mob_attack(image["attack1"], pattern_frames(mob_writer, 40, 40, 3, 150, 30), ball);
        mob_ = archives_.add(mob_writer, "Mob.nx");
    }

    void mount() const {
        pq::nx_map = map_;
        pq::nx_mob = mob_;
    }

    static void unmount() {
        pq::nx_map = pq::NxNode();
        pq::nx_mob = pq::NxNode();
    }

private:
    pq::bench::GeneratedArchives archives_{"pq_bench_mobs"};
    pq::NxNode map_;
    pq::NxNode mob_;
};

const MobWorld& world() {
    static const MobWorld instance;
    return instance;
}

// The mobs' clock (cooldowns, statuses) runs with the steps, 8 ms each, not
// with the wall clock, which the benchmark outruns.
int64_t game_ms = 0;
int64_t game_clock() { return game_ms; }

void step(pq::Stage& stage) {
    game_ms += 8;
    stage.update();
}

pq::MobSpawn walker(int32_t oid, int8_t mode, P at) {
    pq::MobSpawn spawn;
    spawn.oid = oid;
    spawn.id = WALKER;
    spawn.mode = mode;
    spawn.stance = pq::Mob::MOVE;
    spawn.position = at;
    return spawn;
}

// Balls in flight and walkers on the move now.
struct Census {
    int64_t balls = 0;
    int64_t walking = 0;
};

Census census(const pq::MapMobs& mobs) {
    Census out;
    for (const auto& [oid, object] : mobs.get_mobs()) {
        const auto& mob = static_cast<const pq::Mob&>(*object);
        for (const pq::Mob::Shot& shot : mob.get_shots()) out.balls += shot.area || shot.done ? 0 : 1;
        out.walking += mob.get_stance() == pq::Mob::MOVE ? 1 : 0;
    }
    return out;
}

void BM_StageStepWithWalkersAndBalls(benchmark::State& state) {
    world().mount();
    pq::GameClock::set_source(game_clock);
    {
        pq::Stage stage;
        pq::bench::enter_with_hero(stage, MAP_ID);
        for (int32_t i = 0; i < WALKERS; ++i)
            stage.get_mobs().send_spawn(walker(100 + i, 1, P(static_cast<int16_t>(FIRST_X + SPACING * i), 0)));
        // Some 30 s of play: every walker has thrown, and every list has
        // reached its steady size.
        for (int i = 0; i < 4000; ++i) step(stage);

        Census seen;
        int64_t samples = 0;
        int64_t steps = 0;
        const int64_t before = pq::bench::heap_allocations();
        for (auto _ : state) {
            step(stage);
            if ((++steps & 63) == 0) {
                const Census now = census(stage.get_mobs());
                seen.balls += now.balls;
                seen.walking += now.walking;
                ++samples;
            }
        }
        const int64_t counted = pq::bench::heap_allocations() - before;
        const auto n = static_cast<double>(steps);
        state.counters["mobs"] = static_cast<double>(stage.get_mobs().get_mobs().size());
        state.counters["ns_per_mob"] =
            benchmark::Counter(n * WALKERS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["allocations_per_step"] = steps > 0 ? static_cast<double>(counted) / n : 0.0;
        state.counters["balls_in_flight"] =
            samples > 0 ? static_cast<double>(seen.balls) / static_cast<double>(samples) : 0.0;
        state.counters["walking"] =
            samples > 0 ? static_cast<double>(seen.walking) / static_cast<double>(samples) : 0.0;
    }
    pq::MapMobs::set_target({}, false);
    pq::GameClock::set_source(nullptr);
    MobWorld::unmount();
}
BENCHMARK(BM_StageStepWithWalkersAndBalls)->Unit(benchmark::kMicrosecond);

void BM_SendAttack100Mobs15Lines(benchmark::State& state) {
    constexpr int32_t MOBS = 100;
    constexpr uint8_t LINES = 15;
    world().mount();
    {
        pq::MapMobs mobs;
        std::vector<int32_t> targets;
        for (int32_t i = 0; i < MOBS; ++i) {
            // Not controlled here: the rolls send no report.
            mobs.send_spawn(walker(100 + i, 0, P(static_cast<int16_t>(i * 10), 0)));
            targets.push_back(100 + i);
        }
        static const pq::Physics none;
        mobs.update(none);
        pq::Attack attack;
        attack.mindamage = 100.0;
        attack.maxdamage = 200.0;
        attack.critical = 0.2f;
        attack.critical_damage = 0.5f;
        attack.accuracy = 50;
        attack.playerlevel = 10;
        attack.hitcount = LINES;
        attack.mobcount = MOBS;
        int64_t rolled = 0;
        for (auto _ : state) {
            pq::AttackResult result(attack);
            mobs.send_attack(result, attack, targets, static_cast<uint8_t>(MOBS));
            rolled += static_cast<int64_t>(result.targets.size()) * LINES;
            benchmark::DoNotOptimize(result.targets.size());
        }
        state.counters["ns_per_line"] =
            benchmark::Counter(static_cast<double>(rolled), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    MobWorld::unmount();
}
BENCHMARK(BM_SendAttack100Mobs15Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
