// The quest details panel and the quest helper:
//   - filling the panel of a completed quest with 40 reward lines and 20
//     requirements;
//   - the helper's refresh after an inventory change, with five tracked
//     quests of ten requirements each;
//   - a helper frame whose title did not change (allocations per frame
//     reported: the title is not laid out again).

#include <benchmark/benchmark.h>

#include "character/social/quest_log.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/ui_quest_helper.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Builds one shared world on first use: quest data goes into a generated archive, then a quest log
// window and a helper window are created over the same QuestLog. The three benchmarks reach that
// world through world(), so the build happens before a timed loop starts, not inside it. The
// windows keep their state from one benchmark to the next. The ids 500 and 600 to 604 tie the
// archive nodes to the log entries, so a change to one side has to be made on the other.
constexpr int16_t DETAILED_QUEST = 500;
// The tracked ids are 600 to 604. Both loops over them in DetailsWorld use the same bounds, so the
// quests that are written, started and tracked stay one set.
constexpr int16_t FIRST_TRACKED = 600;

// Fixed answers keep the measured work the same from run to run. The inventory is null, so code
// that asks this host for item counts has none to read.
class DetailsBenchHost : public pq::UIHost {
public:
    int32_t map_id() override { return 100000000; }
    bool npc_unresponsive(int32_t) override { return false; }
    uint64_t npc_unresponsive_revision() override { return 0; }
    std::optional<int32_t> map_countdown() override { return std::nullopt; }
    const pq::Inventory* player_inventory() override { return nullptr; }
};

// The helper saves its list with the settings, into the working folder:
// the benchmark works in a folder of its own, removed at the end.
struct SettingsFolder {
    // Member initialisers run before the constructor body, so this still holds the old folder when
    // the body switches away from it.
    std::filesystem::path previous = std::filesystem::current_path();
    // The process id keeps two runs at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_quest_details_" + std::to_string(::getpid()));
    SettingsFolder() {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    // Goes back first, so the folder is no longer the current one when it is removed. The
    // error_code overloads drop filesystem errors instead of throwing them out of a destructor.
    ~SettingsFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
};

struct DetailsWorld {
    // Stays the first member: members are built in order and destroyed in reverse, so the working
    // folder is switched before the windows exist and restored after they are gone.
    SettingsFolder settings_folder;
    pq::bench::GeneratedArchives archives{"bench_quest_details"};
    // Declared before the two windows built from it, so it outlives them.
    pq::QuestLog quests;
    std::unique_ptr<pq::UIQuestLog> log;
    std::unique_ptr<pq::UIQuestHelper> helper;

    DetailsWorld() {
        pq::NxWriter quest;
        const std::string detailed = std::to_string(DETAILED_QUEST);
        quest.root()["QuestInfo.img"][detailed]["name"] = "A quest with many rewards";
        quest.root()["QuestInfo.img"][detailed]["0"] = "A long description of the quest and its many steps.";
        // Experience, money and pop make three rewards; the 37 items below bring the total to 40.
        auto& act = quest.root()["Act.img"][detailed]["1"];
        act["exp"] = 1000;
        act["money"] = 500;
        act["pop"] = 2;
        for (int i = 0; i < 37; ++i) {
            auto& item = act["item"][std::to_string(i)];
            item["id"] = 4000000 + i;
            item["count"] = i % 4;
            // Cycles through -1, 5 and 0, which gives 13, 12 and 12 of the 37 items, so the
            // rewards do not share one kind of prop.
            item["prop"] = i % 3 == 0 ? -1 : i % 3 == 1 ? 5 : 0;
        }
        auto& need = quest.root()["Check.img"][detailed]["1"];
        // Ten items and ten mobs make the 20 requirements.
        for (int i = 0; i < 10; ++i) {
            need["item"][std::to_string(i)]["id"] = 4001000 + i;
            need["item"][std::to_string(i)]["count"] = 5;
            need["mob"][std::to_string(i)]["id"] = 100100 + i;
            need["mob"][std::to_string(i)]["count"] = 5;
        }
        for (int16_t id = FIRST_TRACKED; id < FIRST_TRACKED + 5; ++id) {
            const std::string key = std::to_string(id);
            quest.root()["QuestInfo.img"][key]["name"] = "Tracked quest " + key;
            auto& end = quest.root()["Check.img"][key]["1"];
            // Five items and five mobs make ten requirements. The ids start over for each quest,
            // so the five quests ask for the same things.
            for (int i = 0; i < 5; ++i) {
                end["item"][std::to_string(i)]["id"] = 4001000 + i;
                end["item"][std::to_string(i)]["count"] = 5;
                end["mob"][std::to_string(i)]["id"] = 100100 + i;
                end["mob"][std::to_string(i)]["count"] = 5;
            }
            quests.add_started(id, "001002003004005");
        }
        // The archive root, the renderer and the host are set before the windows are constructed,
        // so they are in place for whatever the constructors read.
        pq::nx_quest = archives.add(quest, "Quest.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<DetailsBenchHost>());
        // The only completed quest, and so the one expected at index 0 when
        // BM_ShowDetailsManyLines opens its details.
        quests.add_completed(DETAILED_QUEST, 0);
        log = std::make_unique<pq::UIQuestLog>(quests);
        helper = std::make_unique<pq::UIQuestHelper>(quests);
        for (int16_t id = FIRST_TRACKED; id < FIRST_TRACKED + 5; ++id)
            helper->track(id);
    }
};

// The function-local static is built by the first caller and destroyed at normal process exit,
// which is when the settings folder is removed.
DetailsWorld& world() {
    static DetailsWorld instance;
    return instance;
}

void BM_ShowDetailsManyLines(benchmark::State& state) {
    pq::UIQuestLog& log = *world().log;
    log.change_tab(pq::UIQuestLog::COMPLETED);
    for (auto _ : state) {
        log.show_details(0, false);
        benchmark::DoNotOptimize(log.get_rewards().data());
    }
    // Read after the loop, so it counts what the last show_details call left in the four lists.
    state.counters["lines"] = static_cast<double>(log.get_rewards().size() + log.get_rewards_selective().size() +
                                                  log.get_rewards_random().size() + log.get_requirements().size());
}
BENCHMARK(BM_ShowDetailsManyLines)->Unit(benchmark::kMicrosecond);

// Calls refresh directly, without changing an inventory, so only the refresh itself is timed.
void BM_HelperRefreshFiveEntries(benchmark::State& state) {
    pq::UIQuestHelper& helper = *world().helper;
    for (auto _ : state) {
        helper.refresh();
        benchmark::DoNotOptimize(helper.get_tracked().data());
    }
    state.counters["entries"] = static_cast<double>(helper.get_tracked().size());
}
BENCHMARK(BM_HelperRefreshFiveEntries)->Unit(benchmark::kMicrosecond);

// The draw before the loop takes the first layout of the title out of the count.
void BM_HelperDrawSameTitle(benchmark::State& state) {
    pq::UIQuestHelper& helper = *world().helper;
    pq::GraphicsGL::get().begin_frame();
    helper.draw(1.0f);
    int64_t allocations = 0;
    for (auto _ : state) {
        pq::GraphicsGL::get().begin_frame();
        // Read after begin_frame, so the count covers the draw alone.
        const int64_t before = pq::bench::heap_allocations();
        helper.draw(1.0f);
        allocations += pq::bench::heap_allocations() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HelperDrawSameTitle);

}  // namespace

BENCHMARK_MAIN();
