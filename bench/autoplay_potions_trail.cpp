// Auto-play's per-step bookkeeping on a flat floor:
//   - check_potions with HP low and nothing in a full 96-slot USE tab that
//     restores HP (every item restores MP only, MP is full): ns per call and
//     heap allocations per call (goal: 0; the items' data is read from the
//     archive on the first call only); beside it the same walk with the kept
//     item data forgotten before every call, which reads the archive for
//     every slot, as a check without the cache would;
//   - record_trail plus the debug line, with the trail ring full and the
//     debug log open: ns per step and heap allocations per step (goal: 0;
//     the ring's 480 strings and the line's buffer are reused).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/string_utils.h"
#include "character/player/player.h"
#include "data/nx/nx_files.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/autoplay/autoplay_log.h"
#include "gameplay/stage/stage.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"

namespace {

constexpr int32_t MAP_ID = 1;
constexpr int USE_SLOTS = 96;
constexpr int32_t FIRST_ITEM = 2000000;

// A flat floor and 96 consumables that restore MP only, written once and
// kept open.
class PotionWorld {
public:
    PotionWorld() {
        pq::bench::start_null_renderer();
        pq::NxWriter map_writer;
        pq::bench::write_flat_floor(map_writer.root()["Map"]["Map0"]["000000001.img"]);
        map_ = archives_.add(map_writer, "Map.nx");
        pq::NxWriter item_writer;
        for (int i = 0; i < USE_SLOTS; ++i)
            item_writer.root()["Consume"]["0200.img"][pq::zero_pad(FIRST_ITEM + i, 8)]["spec"]["mp"] = 50;
        item_ = archives_.add(item_writer, "Item.nx");
    }

    void mount() const {
        pq::nx_map = map_;
        pq::nx_item = item_;
    }

private:
    pq::bench::GeneratedArchives archives_{"pq_bench_autoplay_potions_trail"};
    pq::NxNode map_;
    pq::NxNode item_;
};

// The working folder of the files auto-play writes (autoplay.log,
// autoplay_stuck.log): a temporary one for the life of the object.
class WorkingFolder {
public:
    WorkingFolder()
        : previous_(std::filesystem::current_path()),
          path_(std::filesystem::temp_directory_path() /
                ("pq_bench_autoplay_trail_" + std::to_string(static_cast<long>(getpid())))) {
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~WorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The hero on the floor, MP full, HP at a tenth, the USE tab full of the MP
// items.
struct PotionField {
    PotionField() {
        static const PotionWorld world;
        world.mount();
        pq::Stage& stage = pq::Stage::get();
        pq::bench::enter_with_hero(stage, MAP_ID);
        pq::Player& player = stage.get_player();
        pq::CharStats& stats = player.get_stats();
        stats.set_stat(pq::BasicStat::HP, 3000);
        stats.set_stat(pq::BasicStat::MP, 1000);
        stats.set_stat(pq::BasicStat::MAXMP, 1000);
        player.recalc_stats(false);
        pq::Inventory& inventory = player.get_inventory();
        inventory.set_slotmax(pq::InventoryType::USE, USE_SLOTS);
        for (int i = 0; i < USE_SLOTS; ++i)
            inventory.add_item(pq::InventoryType::USE, static_cast<int16_t>(i + 1), FIRST_ITEM + i, false, 0, 100, "",
                               0);
        for (int i = 0; i < 20; ++i)
            stage.update();
        pq::reset_consume_restores();
    }

    ~PotionField() {
        pq::reset_consume_restores();
        pq::Stage::get().clear();
    }
};

void BM_AutoPlayCheckPotions(benchmark::State& state) {
    PotionField field;
    pq::AutoPlay& play = pq::AutoPlay::get();
    play.check_potions();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        play.check_potions();
        benchmark::DoNotOptimize(play.potion_cooldown);
    }
    state.counters["allocations_per_call"] =
        static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoPlayCheckPotions)->Unit(benchmark::kNanosecond);

// The same check reading the archive for every slot.
void BM_AutoPlayCheckPotionsUncached(benchmark::State& state) {
    PotionField field;
    pq::AutoPlay& play = pq::AutoPlay::get();
    for (auto _ : state) {
        pq::reset_consume_restores();
        play.check_potions();
        benchmark::DoNotOptimize(play.potion_cooldown);
    }
}
BENCHMARK(BM_AutoPlayCheckPotionsUncached)->Unit(benchmark::kNanosecond);

void BM_AutoPlayTrailAndDebugLine(benchmark::State& state) {
    const WorkingFolder folder;
    setenv("LARKSPIRE_AUTOPLAY_LOG", "1", 1);
    pq::reset_autoplay_log();
    {
        PotionField field;
        pq::AutoPlay& play = pq::AutoPlay::get();
        pq::Player& player = pq::Stage::get().get_player();
        play.decision = "wait: no reachable monster (0 ignored)";
        // The ring fills and the stuck report of the standing hero is written.
        for (int i = 0; i < 2 * pq::AutoPlay::TRAIL_LINES * pq::AutoPlay::TRAIL_EVERY; ++i) {
            play.record_trail(player);
            play.write_debug_line(player);
        }
        const int64_t before = pq::bench::heap_allocations();
        for (auto _ : state) {
            play.record_trail(player);
            play.write_debug_line(player);
        }
        state.counters["allocations_per_step"] =
            static_cast<double>(pq::bench::heap_allocations() - before) / static_cast<double>(state.iterations());
        state.counters["trail_lines"] = static_cast<double>(play.trail.size());
    }
    pq::reset_autoplay_log();
    unsetenv("LARKSPIRE_AUTOPLAY_LOG");
}
BENCHMARK(BM_AutoPlayTrailAndDebugLine)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
