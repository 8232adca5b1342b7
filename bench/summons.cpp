// The costs of the player's own summons and of pet looting:
//   - six own summons among 200 mobs: the follow step and an attack start's
//     target search, ns per summon;
//   - the summon container's steady step with those six attackers (no mob
//     in reach, so each step searches both ways): ns per step and heap
//     allocations per step (goal: 0; the friendly set is built on PvP maps
//     only);
//   - pet looting with three pets over 500 drops: ns and heap allocations
//     per step.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/game_clock.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/map_summons.h"
#include "gameplay/mapobjects/pet_loot.h"
#include "gameplay/stage/stage.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"

namespace {

using P = pq::Point<int16_t>;

constexpr int32_t MAP_ID = 1;
constexpr int32_t STANDER = 9300001;
constexpr int32_t HAWK = 3121001;
constexpr int MOBS = 200;
constexpr int SUMMONS = 6;
constexpr int DROPS = 500;

// A flat floor from -5000 to 5000 at y 0 (Map.nx), a mob that stands
// (Mob.nx) and an attacking summon of 150 px reach (Skill.nx), written once
// into a temporary folder and kept open for the run.
class SummonWorld {
public:
    SummonWorld() {
        pq::bench::start_null_renderer();

        pq::NxWriter map_writer;
        pq::bench::write_flat_floor(map_writer.root()["Map"]["Map0"]["000000001.img"]);
        map_ = archives_.add(map_writer, "Map.nx");

        pq::NxWriter mob_writer;
        auto& image = mob_writer.root()["9300001.img"];
        image["info"]["level"] = 10;
        pq::demo::put_mob_frames(image["stand"], pq::bench::pattern_frames(mob_writer, 40, 40, 1, 180, 3));
        mob_ = archives_.add(mob_writer, "Mob.nx");

        pq::NxWriter skill_writer;
        auto& summon = skill_writer.root()["312.img"]["skill"]["3121001"]["summon"];
        const pq::NxBitmapRef hawk = skill_writer.bitmap(pq::NxPixels::pattern(30, 30, 5));
        for (int i = 0; i < 6; ++i) {
            summon["stand"][std::to_string(i)] = hawk;
            summon["attack1"][std::to_string(i)] = hawk;
            summon["attack1"][std::to_string(i)]["delay"] = 100;
        }
        summon["attack1"]["info"]["range"]["r"] = 150;
        summon["attack1"]["info"]["mobCount"] = 3;
        skill_ = archives_.add(skill_writer, "Skill.nx");
    }

    void mount() const {
        pq::nx_map = map_;
        pq::nx_mob = mob_;
        pq::nx_skill = skill_;
    }

    static void unmount() {
        pq::nx_map = pq::NxNode();
        pq::nx_mob = pq::NxNode();
        pq::nx_skill = pq::NxNode();
    }

private:
    pq::bench::GeneratedArchives archives_{"pq_bench_summons"};
    pq::NxNode map_;
    pq::NxNode mob_;
    pq::NxNode skill_;
};

const SummonWorld& world() {
    static const SummonWorld instance;
    return instance;
}

int64_t game_ms = 0;
int64_t game_clock() { return game_ms; }

// The player on the floor at 0 with 200 standing mobs every 40 px from
// -4000 (none within a summon's reach of the player) and six following
// attackers around the player.
struct Field {
    Field() {
        pq::bench::enter_with_hero(stage, MAP_ID);
        for (int32_t i = 0; i < MOBS; ++i) {
            pq::MobSpawn spawn;
            spawn.oid = 100 + i;
            spawn.id = STANDER;
            const int x = -4000 + 40 * i;
            spawn.position = P(static_cast<int16_t>(x > -300 && x < 300 ? x + 600 : x), 0);
            stage.get_mobs().send_spawn(spawn);
        }
        for (int32_t i = 0; i < SUMMONS; ++i) {
            pq::SummonSpawn spawn;
            spawn.oid = 1 + i;
            spawn.owner = stage.get_player().get_oid();
            spawn.skill = HAWK;
            spawn.position = P(static_cast<int16_t>(-100 + 40 * i), -40);
            spawn.movement = i % 2 == 0 ? pq::SummonSpawn::ROW : pq::SummonSpawn::CIRCLES;
            spawn.attacker = true;
            stage.get_summons().send_spawn(spawn);
        }
        for (int i = 0; i < 300; ++i) stage.update();
    }

    std::vector<pq::Summon*> summons() const {
        std::vector<pq::Summon*> out;
        for (int32_t i = 0; i < SUMMONS; ++i) out.push_back(stage.get_summons().get_summon(1 + i));
        return out;
    }

    pq::Stage stage;
};

void BM_SummonFollow(benchmark::State& state) {
    world().mount();
    {
        Field field;
        const std::vector<pq::Summon*> summons = field.summons();
        int64_t done = 0;
        for (auto _ : state) {
            for (int16_t i = 0; i < SUMMONS; ++i) summons[static_cast<size_t>(i)]->follow(field.stage.get_player(), i, SUMMONS);
            done += SUMMONS;
        }
        state.counters["ns_per_summon"] =
            benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    SummonWorld::unmount();
}
BENCHMARK(BM_SummonFollow);

// One attack start's search, both ways, among the 200 mobs (the search an
// attack start makes when nothing stands on the first side).
void BM_SummonTargetSearch(benchmark::State& state) {
    world().mount();
    {
        Field field;
        const std::vector<pq::Summon*> summons = field.summons();
        int64_t done = 0;
        for (auto _ : state) {
            for (pq::Summon* summon : summons) {
                benchmark::DoNotOptimize(summon->find_mob_targets(field.stage.get_mobs(), true));
                benchmark::DoNotOptimize(summon->find_mob_targets(field.stage.get_mobs(), false));
            }
            done += SUMMONS;
        }
        state.counters["ns_per_summon"] =
            benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    SummonWorld::unmount();
}
BENCHMARK(BM_SummonTargetSearch);

void BM_SummonsSteadyStep(benchmark::State& state) {
    world().mount();
    {
        Field field;
        pq::Stage& stage = field.stage;
        int64_t steps = 0;
        const int64_t before = pq::bench::heap_allocations();
        for (auto _ : state) {
            stage.get_summons().update(stage.get_physics(), stage.get_player(), stage.get_mobs(), stage.get_chars());
            ++steps;
        }
        const int64_t counted = pq::bench::heap_allocations() - before;
        state.counters["allocations_per_step"] = steps > 0 ? static_cast<double>(counted) / static_cast<double>(steps) : 0;
        state.counters["summons"] = static_cast<double>(stage.get_summons().get_summons().size());
    }
    SummonWorld::unmount();
}
BENCHMARK(BM_SummonsSteadyStep);

// Three pets beside the player and 500 gold drops from -1000 to 1000, the
// pets walking nowhere (the player is not stepped), so every 91 steps a pet
// is put onto its drop and asks for it.
void BM_PetLootStep(benchmark::State& state) {
    world().mount();
    pq::GameClock::set_source(game_clock);
    {
        Field field;
        pq::Stage& stage = field.stage;
        pq::Player& player = stage.get_player();
        for (uint8_t slot = 0; slot < 3; ++slot)
            player.set_pet(slot, 5000000 + slot, "Pet", 50 + slot, P(static_cast<int16_t>(slot * 30), 0), 0, 0);
        pq::MapDrops drops;
        for (int32_t i = 0; i < DROPS; ++i) {
            pq::DropSpawn spawn;
            spawn.oid = 1000 + i;
            spawn.id = 10;
            spawn.gold = true;
            spawn.start = P(static_cast<int16_t>(-1000 + 4 * i), -10);
            spawn.dest = spawn.start;
            spawn.pickup_type = 2;
            spawn.mode = pq::DropSpawn::LYING;
            drops.send_spawn(std::move(spawn));
        }
        drops.update(stage.get_physics());
        pq::pet_loot_set_timer(1'000'000, true);
        pq::PetLoot loot;
        for (int i = 0; i < 1000; ++i) loot.update(player, drops);
        int64_t steps = 0;
        const int64_t before = pq::bench::heap_allocations();
        for (auto _ : state) {
            loot.update(player, drops);
            ++steps;
        }
        const int64_t counted = pq::bench::heap_allocations() - before;
        state.counters["allocations_per_step"] = steps > 0 ? static_cast<double>(counted) / static_cast<double>(steps) : 0;
        pq::pet_loot_set_timer(0, false);
    }
    pq::GameClock::set_source(nullptr);
    SummonWorld::unmount();
}
BENCHMARK(BM_PetLootStep);

}  // namespace

BENCHMARK_MAIN();
