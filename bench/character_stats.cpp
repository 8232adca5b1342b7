// The player's stat rebuild: equipment sums of 20 worn pieces, 10 passive
// skills, 70 buff slots and the closing of the totals, in microseconds; the
// ammunition choice over a full use tab of mixed ammunition; and
// random_between (one kept engine) beside an engine seeded from the random
// device on every call.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/string_utils.h"
#include "character/inventory/inventory.h"
#include "character/stats/active_buffs.h"
#include "character/stats/char_stats.h"
#include "character/stats/passive_buffs.h"
#include "character/stats/random_between.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"

namespace {

// Bowman passives (five with an effect for job 312 with a bow) and five
// skills without a registered effect.
const std::vector<int32_t> kPassives = {12,      3000000, 3001000, 3100000, 3101000,
                                        3110000, 3111000, 3120005, 3121000, 3121001};

// Skill.nx with level 10 of every passive, Item.nx with ten kinds of arrows
// and stars; mounted once per process.
void mount_archives() {
    // The initializer of a function-local static runs once, so both benchmarks can call this and
    // only the first call writes and mounts the files.
    static const bool mounted = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pq_bench_character_stats";
        std::filesystem::create_directories(folder);
        pq::NxWriter skill, item;
        for (int32_t id : kPassives) {
            // The image is named by the id without its last four digits: 3120005 goes to 312.img
            // under skill 3120005, and 12 goes to 000.img under 0000012. Level 10 is the only
            // level written, so the benchmark has to apply the passives at that level.
            auto& level = skill.root()[pq::zero_pad(id / 10000, 3) + ".img"]["skill"][pq::zero_pad(id, 7)]["level"]["10"];
            level["mastery"] = 8;
            level["x"] = 10;
            level["y"] = 5;
            level["z"] = 3;
            level["speed"] = 10;
        }
        for (int32_t i = 0; i < 10; ++i) {
            for (int32_t family : {2060, 2070}) {
                // For family 2060 and i = 3 the id is 2060003, stored in 0206.img as 02060003 with
                // incPAD 4. The bonus is the last digit plus one, so the ten kinds in a family all
                // differ.
                const int32_t id = family * 1000 + i;
                item.root()["Consume"]["0" + std::to_string(id / 10000) + ".img"]["0" + std::to_string(id)]["info"]
                           ["incPAD"] = 1 + i;
            }
        }
        // Both files must be complete on disk before nx_add_file opens them.
        skill.save((folder / "Skill.nx").string());
        item.save((folder / "Item.nx").string());
        pq::nx_skill = pq::nx_add_file((folder / "Skill.nx").string());
        pq::nx_item = pq::nx_add_file((folder / "Item.nx").string());
        return true;
    }();
    (void)mounted;
}

// Job 312 matches the passives in kPassives. Fields not set here keep whatever the record starts
// with.
pq::CharStats bowman() {
    pq::CharStatsRecord record;
    record.stats[static_cast<std::size_t>(pq::BasicStat::LEVEL)] = 120;
    record.stats[static_cast<std::size_t>(pq::BasicStat::JOB)] = 312;
    record.stats[static_cast<std::size_t>(pq::BasicStat::STR)] = 40;
    record.stats[static_cast<std::size_t>(pq::BasicStat::DEX)] = 500;
    record.stats[static_cast<std::size_t>(pq::BasicStat::MAXHP)] = 5000;
    record.stats[static_cast<std::size_t>(pq::BasicStat::HP)] = 5000;
    return pq::CharStats(record);
}

void BM_StatRebuild(benchmark::State& state) {
    mount_archives();
    pq::Inventory inventory;
    for (int16_t slot = 1; slot <= 20; ++slot) {
        pq::EquipStats stats{};
        // Every piece differs in every stat: slot 3 has 5 for stat 2. Over the twenty slots, stat
        // i adds up to 210 + 20 * i.
        for (std::size_t i = 0; i < stats.size(); ++i) stats[i] = slot + static_cast<int32_t>(i);
        inventory.add_equip(pq::InventoryType::EQUIPPED, slot, 1002000 + slot, false, 0, 7, 0, stats, "", 0, 0, 0,
                            0, 0);
    }
    inventory.set_slotmax(pq::InventoryType::USE, 24);
    // One stack of 1000 arrows, of a kind that mount_archives writes, gives the rebuild ammunition
    // to find.
    inventory.add_item(pq::InventoryType::USE, 1, 2060003, false, 0, 1000, "", 0);
    std::vector<std::pair<int32_t, int16_t>> slots;
    // Multiples of 7 get the value 10, so ten of the 70 slots hold a buff and sixty hold 0. The
    // loop below still calls apply_buff for all of them.
    for (int32_t id = 0; id < 70; ++id) slots.emplace_back(id, static_cast<int16_t>(id % 7 == 0 ? 10 : 0));
    const pq::ActiveBuffs active;
    const pq::PassiveBuffs passive;
    // One object serves all passes, so each pass has to begin again with init_totals before
    // anything is added.
    pq::CharStats stats = bowman();
    for (auto _ : state) {
        stats.set_weapon_type(145);
        stats.init_totals();
        // Must come before the get_stat calls, which read the sums made here. It takes the same
        // weapon type as set_weapon_type above.
        inventory.recalc_totals(145);
        for (std::size_t i = 0; i < pq::EQUIP_STAT_COUNT; ++i) {
            const auto stat = static_cast<pq::EquipStat>(i);
            stats.add_value(stat, inventory.get_stat(stat));
        }
        for (int32_t id : kPassives) passive.apply_buff(stats, id, 10);
        for (const auto& [id, value] : slots) active.apply_buff(stats, pq::buff_stat(id), value);
        // Closing comes last, after equipment, passives and buffs have all been added, and the
        // damage is read only then.
        stats.close_totals();
        benchmark::DoNotOptimize(stats.get_max_damage());
    }
}
BENCHMARK(BM_StatRebuild)->Unit(benchmark::kMicrosecond);

void BM_RecalcTotalsFullUseTab(benchmark::State& state) {
    mount_archives();
    pq::Inventory inventory;
    inventory.set_slotmax(pq::InventoryType::USE, 96);
    for (int16_t slot = 1; slot <= 96; ++slot) {
        // Even slots hold 2060 kinds and odd slots 2070 kinds, 48 of each. The last digit follows
        // the slot, so slot 14 holds 2060004 and slot 15 holds 2070005.
        const int32_t family = slot % 2 == 0 ? 2060 : 2070;
        inventory.add_item(pq::InventoryType::USE, slot, family * 1000 + slot % 10, false, 0, 100, "", 0);
    }
    // This kind lies in ten stacks, in slots 4, 14 and so on up to 94, so the choice meets the
    // preferred id more than once.
    inventory.set_preferred_bullet(2060004);
    for (auto _ : state) {
        inventory.recalc_totals(145);
        benchmark::DoNotOptimize(inventory.get_bullet_slot());
    }
}
BENCHMARK(BM_RecalcTotalsFullUseTab)->Unit(benchmark::kMicrosecond);

void BM_RandomBetween(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::random_between(-10, 11));
    }
}
BENCHMARK(BM_RandomBetween);

// What a draw costs when every call seeds its own engine.
void BM_RandomFreshlySeeded(benchmark::State& state) {
    for (auto _ : state) {
        // Each pass pays for a random device, a draw from it and the filling of the engine's whole
        // state, all for a single number.
        std::mt19937 engine{std::random_device{}()};
        // Both ends are included, so there are 21 possible results.
        std::uniform_int_distribution<int32_t> distribution(-10, 10);
        benchmark::DoNotOptimize(distribution(engine));
    }
}
BENCHMARK(BM_RandomFreshlySeeded);

}  // namespace

BENCHMARK_MAIN();
