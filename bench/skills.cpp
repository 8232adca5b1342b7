// The skills:
//   - building the Skill of 200 generated skill nodes of mixed shapes (each
//     reads its node once; goal: well under a millisecond per skill);
//   - one use's map effects with 12 tiles and 16 specials, drawing from the
//     kept per-thread engine (goal: well under a millisecond per use);
//   - the hit effect of one hit on a mob, with the heap allocations per hit
//     (goal: about one, the copied frame list): the copy shares the textures
//     loaded at construction, so no archive bitmap is read per hit.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/combat/skill/skill.h"
#include "gameplay/combat/skill/skill_map_effects.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"
#include "support/heap_counter.h"

namespace {

constexpr int32_t FIRST_SKILL = 9100000;
constexpr int32_t SKILL_COUNT = 200;
constexpr int32_t MAP_SKILL = 9199001;
constexpr int32_t HIT_SKILL = 9199002;

void frames(pq::NxWriter::Node& node, int count) {
    for (int i = 0; i < count; ++i)
        node[std::to_string(i)] = pq::NxPixels::pattern(24, 24, static_cast<uint32_t>(i + 1));
}

// Skill.nx with the 200 skills, one with map effects and one with a hit.
struct SkillArchive {
    std::string path = (std::filesystem::temp_directory_path() / "bench_skills_Skill.nx").string();

    SkillArchive() {
        pq::NxWriter w;
        const auto node = [&w](int32_t id) -> pq::NxWriter::Node& {
            return w.root()[pq::zero_pad(id / 10000, 3) + ".img"]["skill"][pq::skill_node_name(id)];
        };
        for (int32_t i = 0; i < SKILL_COUNT; ++i) {
            auto& s = node(FIRST_SKILL + i);
            for (int level = 1; level <= 20; ++level) {
                auto& l = s["level"][std::to_string(level)];
                l["damage"] = 100 + level;
                l["mobCount"] = 3;
                l["attackCount"] = 2;
                if (i % 4 == 1)
                    frames(l["hit"]["0"], 2);
            }
            frames(s[i % 3 == 0 ? "effect0" : "effect"], 3);
            frames(s["hit"]["0"], 3);
            if (i % 2 == 0)
                frames(s["ball"], 2);
            if (i % 5 == 0)
                s["action"]["0"] = "swingO1";
        }
        auto& tiles = node(MAP_SKILL)["tile"];
        for (int v = 0; v < 3; ++v)
            frames(tiles[std::to_string(v)], 2);
        auto& special = node(MAP_SKILL)["special"];
        frames(special["0"], 2);
        special["count"] = 16;
        special["interval"] = 60;
        node(MAP_SKILL)["level"]["1"]["lt"] = pq::NxVector{-300, -100};
        node(MAP_SKILL)["level"]["1"]["rb"] = pq::NxVector{300, 0};
        frames(node(HIT_SKILL)["hit"]["0"], 4);
        w.save(path);
        pq::nx_skill = pq::nx_add_file(path);
    }
};

void mount() { static SkillArchive archive; }

void BM_BuildSkills(benchmark::State& state) {
    mount();
    for (auto _ : state) {
        for (int32_t i = 0; i < SKILL_COUNT; ++i) {
            const pq::Skill skill(FIRST_SKILL + i);
            benchmark::DoNotOptimize(&skill);
        }
    }
    state.SetItemsProcessed(state.iterations() * SKILL_COUNT);
}
BENCHMARK(BM_BuildSkills)->Unit(benchmark::kMillisecond);

void BM_SkillMapEffects(benchmark::State& state) {
    mount();
    pq::Stage& stage = pq::Stage::get();
    pq::Player& player = stage.get_player();
    player.set_position({0, 0});
    pq::MapEffectList& effects = stage.get_effect_list();
    for (auto _ : state) {
        pq::show_skill_map_effects(MAP_SKILL, player);
        state.PauseTiming();
        effects.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SkillMapEffects)->Unit(benchmark::kMicrosecond);

void BM_ApplyHitEffects(benchmark::State& state) {
    mount();
    const pq::Skill skill(HIT_SKILL);
    const pq::AttackUser user{1, 50, false, true};
    auto mob = std::make_unique<pq::Mob>(1, 9999999, 0, 0, 1, false, 0, pq::Point<int16_t>(0, 0));
    int64_t allocations = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const int64_t before = pq::bench::heap_allocations();
        skill.hit_effect().apply(user, *mob);
        allocations += pq::bench::heap_allocations() - before;
        ++hits;
        state.PauseTiming();
        if (mob->get_effects().size() >= pq::EffectLayer::limit())
            mob = std::make_unique<pq::Mob>(1, 9999999, 0, 0, 1, false, 0, pq::Point<int16_t>(0, 0));
        state.ResumeTiming();
    }
    state.counters["allocs/hit"] = static_cast<double>(allocations) / static_cast<double>(hits);
}
BENCHMARK(BM_ApplyHitEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
