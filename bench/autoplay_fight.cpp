// Auto-play's fighting on a flat floor with 200 mobs, 60 of them inside the
// plan's box around the player:
//   - plan_attack with six candidates (the regular attack and five bound
//     attack skills): us per call and heap allocations per call (goal: 0, the
//     mob list keeps its storage); beside it the same hit counts taken
//     through Combat::can_hit_mob, which prepares the attack and its box for
//     every mob, as the plan did before it took one box per move and facing;
//   - AttackModel::update with 20 blocked skills, its rescan every 251 steps
//     included: ns per step and heap allocations per step (goal: 0, the
//     rescan reads the bindings by reference).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/string_utils.h"
#include "character/player/player.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "gameplay/autoplay/attack_model.h"
#include "gameplay/autoplay/attack_plan.h"
#include "gameplay/combat/combat.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/widgets/keyboard.h"

namespace {

using P = pq::Point<int16_t>;

constexpr int32_t MAP_ID = 1;
constexpr int32_t STANDER = 9300001;
constexpr int32_t SWORD = 1302000;
constexpr int32_t FIRST_SKILL = 1001101;  // five attack skills from here
constexpr int SKILLS = 5;
constexpr int MOBS_IN_BOX = 60;
constexpr int MOBS = 200;

// A flat floor (Map.nx), a standing mob of 1,000 HP (Mob.nx) and five sword
// attacks of one to five targets (Skill.nx), written once and kept open.
class FightWorld {
public:
    FightWorld() {
        pq::bench::start_null_renderer();

        pq::NxWriter map_writer;
        pq::bench::write_flat_floor(map_writer.root()["Map"]["Map0"]["000000001.img"]);
        map_ = archives_.add(map_writer, "Map.nx");

        pq::NxWriter mob_writer;
        auto& image = mob_writer.root()["9300001.img"];
        image["info"]["level"] = 10;
        image["info"]["maxHP"] = 1000;
        pq::demo::put_mob_frames(image["stand"], pq::bench::pattern_frames(mob_writer, 40, 40, 1, 180, 3));
        mob_ = archives_.add(mob_writer, "Mob.nx");

        pq::NxWriter skill_writer;
        for (int i = 0; i < SKILLS; ++i) {
            auto& skill = skill_writer.root()["100.img"]["skill"][pq::zero_pad(FIRST_SKILL + i, 7)];
            skill["action"]["0"] = "swingO1";
            auto& level = skill["level"]["1"];
            level["damage"] = 100 + 20 * i;
            level["mobCount"] = 1 + i;
            level["attackCount"] = 1 + i % 2;
            level["lt"] = pq::NxVector{-100 - 40 * i, -60};
            level["rb"] = pq::NxVector{0, 10};
        }
        skill_ = archives_.add(skill_writer, "Skill.nx");
    }

    void mount() const {
        pq::nx_map = map_;
        pq::nx_mob = mob_;
        pq::nx_skill = skill_;
        std::vector<pq::SkillPoolEntry> rows;
        for (int i = 0; i < SKILLS; ++i)
            rows.push_back({FIRST_SKILL + i, pq::skill_class::ATTACK, 0xFFFFFFFFu, 0, 0});
        static_cast<void>(pq::replace_skill_pool(rows));
    }

private:
    pq::bench::GeneratedArchives archives_{"pq_bench_autoplay_fight"};
    pq::NxNode map_;
    pq::NxNode mob_;
    pq::NxNode skill_;
};

// The hero with a sword on the floor at 0, the five skills learned and bound
// to keys 2..6, 60 mobs within 520 px and 140 farther out, and the model
// scanned once.
struct FightField {
    FightField() {
        static const FightWorld world;
        world.mount();
        pq::Stage& stage = pq::Stage::get();
        pq::CharEntry hero;
        hero.id = 1;
        hero.stats.name = "Hero";
        hero.stats.set_stat(pq::BasicStat::LEVEL, 30);
        hero.stats.set_stat(pq::BasicStat::HP, 30000);
        hero.stats.set_stat(pq::BasicStat::MAXHP, 30000);
        hero.stats.set_stat(pq::BasicStat::MP, 30000);
        hero.stats.set_stat(pq::BasicStat::MAXMP, 30000);
        hero.look.equips[11] = SWORD;
        stage.load_player(hero);
        stage.load(MAP_ID, 0);
        pq::Keyboard& keys = pq::UI::get().get_keyboard();
        for (int i = 0; i < SKILLS; ++i) {
            stage.get_player().change_skill(FIRST_SKILL + i, 1, 1, 0);
            keys.assign(static_cast<uint8_t>(2 + i), static_cast<uint8_t>(pq::KeyType::SKILL), FIRST_SKILL + i);
        }
        for (int32_t i = 0; i < MOBS; ++i) {
            pq::MobSpawn spawn;
            spawn.oid = 100 + i;
            spawn.id = STANDER;
            const int x = i < MOBS_IN_BOX ? -510 + 17 * i : 700 + 30 * (i - MOBS_IN_BOX);
            spawn.position = P(static_cast<int16_t>(x), 0);
            stage.get_mobs().send_spawn(spawn);
        }
        for (int i = 0; i < 20; ++i)
            stage.update();
        model.rescan(stage.get_player(), keys.get_game_keys(), stage.get_macros());
    }

    ~FightField() { pq::Stage::get().clear(); }

    pq::AttackModel model;
};

void BM_AutoPlayPlanAttack(benchmark::State& state) {
    FightField field;
    pq::Stage& stage = pq::Stage::get();
    pq::Player& player = stage.get_player();
    pq::Combat& combat = stage.get_combat();
    pq::AttackPlan plan = pq::plan_attack(field.model, player, combat, true);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        plan = pq::plan_attack(field.model, player, combat, true);
        benchmark::DoNotOptimize(plan.score);
    }
    state.counters["allocations_per_call"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
    state.counters["hits"] = plan.hits;
}
BENCHMARK(BM_AutoPlayPlanAttack)->Unit(benchmark::kMicrosecond);

// The hit walks of the plan through can_hit_mob: one prepared attack and box
// per mob tested, for comparison.
void BM_AutoPlayPlanHitsPerMob(benchmark::State& state) {
    FightField field;
    pq::Stage& stage = pq::Stage::get();
    pq::Player& player = stage.get_player();
    pq::Combat& combat = stage.get_combat();
    std::vector<pq::AttackCandidate> candidates;
    field.model.candidates(player, combat, true, candidates);
    std::vector<int32_t> near;
    for (const auto& [oid, object] : stage.get_mobs().get_mobs())
        if (std::abs(object->get_position().x() - player.get_position().x()) <= 520)
            near.push_back(oid);
    for (auto _ : state) {
        int32_t hits = 0;
        for (const pq::AttackCandidate& candidate : candidates) {
            const int32_t count = field.model.candidate_count(player, candidate);
            for (const bool right : {true, false}) {
                int32_t found = 0;
                for (const int32_t oid : near) {
                    if (found >= count)
                        break;
                    if (combat.can_hit_mob(candidate.move, oid, right))
                        ++found;
                }
                hits += found;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_AutoPlayPlanHitsPerMob)->Unit(benchmark::kMicrosecond);

void BM_AttackModelUpdate(benchmark::State& state) {
    FightField field;
    pq::Stage& stage = pq::Stage::get();
    pq::Player& player = stage.get_player();
    const pq::Combat& combat = stage.get_combat();
    // Twenty skills blocked far beyond the run: none comes free.
    for (int32_t i = 0; i < 20; ++i)
        field.model.blocked_skills[2000000 + i] = INT32_MAX;
    for (int i = 0; i < 300; ++i)
        field.model.update(player, combat);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state)
        field.model.update(player, combat);
    state.counters["allocations_per_step"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AttackModelUpdate)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
