// Record lookups: the first request of an id reads the archives, every later
// one is a single hash probe. Compared with building the record each time, and
// derived skill levels above the archive (computed once, then looked up).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/cache/item_data.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"

namespace {

// Writes three small archives to the temporary folder, mounts them once, and times lookups against
// them. The item benchmarks contrast ItemData::get, which keeps records, with constructing an
// ItemData on the spot. The skill benchmarks ask for levels above the 20 that are written, so
// their values have to be derived. Each benchmark calls mount_archives first, so they can run
// alone or in any order.
constexpr int32_t kItems = 2000;

// Generated Item.nx, String.nx and Skill.nx with kItems etc items and one
// 20-level skill, mounted once per process.
void mount_archives() {
    // The initialiser of a local static runs once, so later calls skip the writing and mounting.
    // The bool exists only to carry that.
    static const bool mounted = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pq_bench_records";
        std::filesystem::create_directories(folder);
        pq::NxWriter item, strings, skill;
        for (int32_t i = 0; i < kItems; ++i) {
            const int32_t id = 4000000 + i;
            // Items are grouped by id / 10000: 4000000 gives 0400.img and the key 04000000. The
            // 2,000 ids end at 4001999, so they share one group.
            const std::string sub = "0" + std::to_string(id / 10000) + ".img";
            auto& info = item.root()["Etc"][sub]["0" + std::to_string(id)]["info"];
            info["price"] = i;
            info["icon"] = pq::NxPixels::pattern(8, 8, static_cast<uint32_t>(i));
            strings.root()["Etc.img"]["Etc"][std::to_string(id)]["name"] = "item " + std::to_string(i);
        }
        // Level 20 is the last one written, which makes 21 the first derived level.
        for (int n = 1; n <= 20; ++n) {
            auto& level = skill.root()["100.img"]["skill"]["1001004"]["level"][std::to_string(n)];
            level["damage"] = 100 + n;
            level["mpCon"] = n;
            level["x"] = n;
        }
        // The files must be saved before nx_add_file opens them. The folder name is fixed, so a
        // later run writes over the same three files.
        item.save((folder / "Item.nx").string());
        strings.save((folder / "String.nx").string());
        skill.save((folder / "Skill.nx").string());
        pq::nx_item = pq::nx_add_file((folder / "Item.nx").string());
        pq::nx_string = pq::nx_add_file((folder / "String.nx").string());
        pq::nx_skill = pq::nx_add_file((folder / "Skill.nx").string());
        return true;
    }();
    (void)mounted;
}

void BM_ItemCachedLookup(benchmark::State& state) {
    mount_archives();
    // Requests each item once, so the timed loop finds every record cached.
    for (int32_t i = 0; i < kItems; ++i) pq::ItemData::get(4000000 + i);
    int32_t i = 0;
    for (auto _ : state) {
        // Takes the address of the returned reference, so no record is copied.
        benchmark::DoNotOptimize(&pq::ItemData::get(4000000 + i));
        i = (i + 1) % kItems;
    }
}
BENCHMARK(BM_ItemCachedLookup);

void BM_ItemBuiltEachTime(benchmark::State& state) {
    mount_archives();
    int32_t i = 0;
    for (auto _ : state) {
        // Constructing directly goes past the cache. The time includes the record's destruction at
        // the end of each round.
        pq::ItemData record(4000000 + i);
        benchmark::DoNotOptimize(record.get_price());
        i = (i + 1) % kItems;
    }
}
BENCHMARK(BM_ItemBuiltEachTime);

void BM_SkillDerivedStats(benchmark::State& state) {
    mount_archives();
    const pq::SkillData& skill = pq::SkillData::get(1001004);
    int32_t level = 21;
    for (auto _ : state) {
        benchmark::DoNotOptimize(skill.get_stats(level).damage);
        // Walks levels 21 to 999 and starts over, 979 in all. The first walk is not warmed up, so
        // it is timed with the rest and weighs less the longer the loop runs.
        level = level == 999 ? 21 : level + 1;
    }
}
BENCHMARK(BM_SkillDerivedStats);

void BM_SkillDerivedLevelInt(benchmark::State& state) {
    mount_archives();
    const pq::SkillData& skill = pq::SkillData::get(1001004);
    int32_t level = 21;
    for (auto _ : state) {
        // Looks the value up by its name in the level node, where BM_SkillDerivedStats reads a
        // field of the stats.
        benchmark::DoNotOptimize(skill.get_level_int("x", level));
        level = level == 999 ? 21 : level + 1;
    }
}
BENCHMARK(BM_SkillDerivedLevelInt);

}  // namespace

BENCHMARK_MAIN();
