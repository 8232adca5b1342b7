// The quest log's heavy moments over a generated Quest.nx of 5,000 quests:
//   - a load of the lists with the level filter (the default);
//   - a load with the location filter whose region is scanned first (the
//     region cache emptied before each load) and one that finds it cached;
//   - a frame of the in-progress tab with 11 rows.

#include <benchmark/benchmark.h>

#include "character/social/quest_log.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Generates quest and map archives whose ids are derived from the loop counters, mounts them, and
// builds one quest log window over them. The benchmarks share that window through world(), so the
// tab and the location filter carry over from one to the next. For that reason each load benchmark
// first puts the filter into the state it needs. The region cache is reset through a static call,
// apart from the window.
constexpr int32_t QUESTS = 5000;
constexpr int32_t REGION_MAPS = 200;
constexpr int32_t LIFE_PER_MAP = 20;
constexpr int32_t MAP_ID = 100000000;

// A level 50 player on the first map of region 1.
class QuestBenchHost : public pq::UIHost {
public:
    // The level decides which of the generated lvmin and lvmax ranges take the player in.
    QuestBenchHost() { stats.set_stat(pq::BasicStat::LEVEL, 50); }
    const pq::CharStats* player_stats() override { return &stats; }
    int32_t map_id() override { return MAP_ID; }
    bool npc_unresponsive(int32_t) override { return false; }
    uint64_t npc_unresponsive_revision() override { return 0; }
    std::optional<int32_t> map_countdown() override { return std::nullopt; }
    const pq::Inventory* player_inventory() override { return nullptr; }

    // player_stats hands out a pointer to this member, so the pointer is good only while the host
    // lives.
    pq::CharStats stats;
};

// Quests 1 to 5,000 with level ranges, jobs, prerequisites and start NPCs
// spread over region 1's maps; the first 11 are started with areas that
// make separators.
struct QuestWorld {
    pq::bench::GeneratedArchives archives{"bench_quest_log"};
    pq::QuestLog quests;
    std::unique_ptr<pq::UIQuestLog> log;

    QuestWorld() {
        pq::NxWriter quest;
        for (int32_t id = 1; id <= QUESTS; ++id) {
            const std::string key = std::to_string(id);
            auto& info = quest.root()["QuestInfo.img"][key];
            info["name"] = "Quest number " + key;
            info["area"] = id % 7;
            auto& start = quest.root()["Check.img"][key]["0"];
            // The modulus is 8,000, above the highest quest id, so each quest has its own NPC id.
            // The maps hold 9000000 to 9003999: quest 3999 starts at an id on a map, while 4000 to
            // 5000 start at ids on none.
            start["npc"] = 9000000 + id % (REGION_MAPS * LIFE_PER_MAP * 2);
            start["lvmin"] = id % 90;
            // The range is 20 levels wide where it has an upper end. Quest 42 gets 42 to 62, which
            // takes in level 50; quest 3 gets 3 to 23, which does not.
            if (id % 3 == 0)
                start["lvmax"] = id % 90 + 20;
            if (id % 11 == 0)
                start["job"]["0"] = 100;
            // The lowest case is quest 13, which names quest 12, so the named quest exists in the
            // archive and is not one of the 11 started ones.
            if (id % 13 == 0) {
                start["quest"]["0"]["id"] = id - 1;
                start["quest"]["0"]["state"] = 2;
            }
            // The end NPCs repeat over 50 ids, so about 100 quests share each one.
            quest.root()["Check.img"][key]["1"]["npc"] = 9000000 + id % 50;
        }
        pq::NxWriter map;
        for (int32_t m = 0; m < REGION_MAPS; ++m) {
            auto& life = map.root()["Map"]["Map1"][std::to_string(MAP_ID + m) + ".img"]["life"];
            for (int32_t n = 0; n < LIFE_PER_MAP; ++n) {
                // Every fourth entry, from 0, is a mob, which leaves 15 NPCs on a map and 3,000 in
                // the region. Quests whose id divides by four therefore match a mob entry, not an
                // NPC.
                life[std::to_string(n)]["type"] = n % 4 == 0 ? "m" : "n";
                // Ids run on from map to map: entry 3 of the map at index 2 is 9000043. They are
                // written as strings here, while the quest side writes numbers.
                life[std::to_string(n)]["id"] = std::to_string(9000000 + m * LIFE_PER_MAP + n);
            }
        }
        // Both roots are set before the window is constructed below.
        pq::nx_quest = archives.add(quest, "Quest.nx");
        pq::nx_map = archives.add(map, "Map.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<QuestBenchHost>());
        // With areas taken as id % 7, these 11 quests cover all seven areas, four of them twice.
        for (int16_t id = 1; id <= 11; ++id)
            quests.add_started(id, "");
        log = std::make_unique<pq::UIQuestLog>(quests);
    }
};

QuestWorld& world() {
    static QuestWorld instance;
    return instance;
}

void BM_LoadListsLevelFilter(benchmark::State& state) {
    pq::UIQuestLog& log = *world().log;
    // The same button switches the filter both on and off, so it is pressed only when the state is
    // wrong. Pressing it blindly would make the result depend on which benchmarks ran earlier.
    if (log.get_filter_my_location())
        log.button_pressed(pq::UIQuestLog::BT_MY_LOCATION);
    for (auto _ : state) {
        log.load_lists();
        benchmark::DoNotOptimize(log.get_available().data());
    }
    state.counters["listed"] = static_cast<double>(log.get_available().size() + log.get_recommended().size());
}
BENCHMARK(BM_LoadListsLevelFilter)->Unit(benchmark::kMillisecond);

// The reset sits inside the timed loop, so its cost is part of the result, together with the
// region scan it forces.
void BM_LoadListsLocationFilterFirst(benchmark::State& state) {
    pq::UIQuestLog& log = *world().log;
    if (!log.get_filter_my_location())
        log.button_pressed(pq::UIQuestLog::BT_MY_LOCATION);
    for (auto _ : state) {
        pq::UIQuestLog::reset_region_cache();
        log.load_lists();
        benchmark::DoNotOptimize(log.get_available().data());
    }
}
BENCHMARK(BM_LoadListsLocationFilterFirst)->Unit(benchmark::kMillisecond);

void BM_LoadListsLocationFilterCached(benchmark::State& state) {
    pq::UIQuestLog& log = *world().log;
    if (!log.get_filter_my_location())
        log.button_pressed(pq::UIQuestLog::BT_MY_LOCATION);
    // This untimed load fills the region cache, so the loop starts with the region already scanned
    // even when this benchmark runs alone.
    log.load_lists();
    for (auto _ : state) {
        log.load_lists();
        benchmark::DoNotOptimize(log.get_available().data());
    }
}
BENCHMARK(BM_LoadListsLocationFilterCached)->Unit(benchmark::kMillisecond);

// Measures the building of the frame only; the loop has no flush.
void BM_DrawInProgressTab(benchmark::State& state) {
    pq::UIQuestLog& log = *world().log;
    log.change_tab(pq::UIQuestLog::IN_PROGRESS);
    for (auto _ : state) {
        pq::GraphicsGL::get().begin_frame();
        log.draw(1.0f);
    }
    state.counters["rows"] = static_cast<double>(log.get_in_progress_rows().size());
}
BENCHMARK(BM_DrawInProgressTab);

}  // namespace

BENCHMARK_MAIN();
