// Per-step costs of the player's panels, with the demo art:
//   - the statistics window's update step on the custom-class page when no
//     value changed (no row text is rebuilt then: heap allocations per step
//     show it);
//   - the party HUD's update and draw with five members on the map.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/inventory/inventory.h"
#include "character/player/skill_pool.h"
#include "character/social/party.h"
#include "character/stats/char_stats.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/party/ui_party_hud.h"

namespace {

constexpr int32_t BENCH_MAP = 100000000;

// The player and the map as the panels see them, without a stage.
class PanelHost : public pq::UIHost {
public:
    // Equals the id of the first member built in Setup, whose name, Rowan, is also the one in the
    // stats record, so player and party agree.
    int32_t player_oid() override { return 1; }
    // This getter and the next two hand out addresses of the host's own fields, so the pointers
    // are good only as long as the host lives.
    const pq::Inventory* player_inventory() override { return &inventory; }
    const pq::CharStats* player_stats() override { return &stats; }
    const pq::Party* player_party() override { return &party; }
    pq::PlayerCombatFigures player_combat_figures() override { return {0.25f, 1.75f, 4, 0.1f, true}; }
    int32_t map_id() override { return BENCH_MAP; }
    void set_party_hp(int32_t, int32_t, int32_t) override {}
    void clear_party_hp(int32_t) override {}
    // Odd and even ids get different weapons: of the members 1 to 5, ids 2 and 4 carry 1302000 and
    // ids 1, 3 and 5 carry 1452000.
    int32_t character_weapon(int32_t oid) override { return oid % 2 == 0 ? 1302000 : 1452000; }
    void play_sound(pq::Sound::Name) override {}

    pq::CharStats stats;
    pq::Inventory inventory;
    pq::Party party;
};

struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_panels_bench"};
    // Not owning: the UI is given the host in the constructor, and this pointer only lets the
    // setup and the benchmarks reach its fields.
    PanelHost* host = nullptr;

    Setup() {
        folder.open(pq::nx_ui, "UI.nx");
        folder.open(pq::nx_character, "Character.nx");
        pq::bench::start_null_renderer();
        auto owned = std::make_unique<PanelHost>();
        // Taken before the move below, which leaves the unique_ptr empty.
        host = owned.get();
        pq::UI::get().set_host(std::move(owned));
        pq::CharStatsRecord record;
        record.name = "Rowan";
        host->stats = pq::CharStats(record);
        host->stats.set_custom_stats(3, {}, {1, 1, 2, 2, 1, 4}, {4, 2, 6, 0, 9, 158}, 90);
        host->inventory.add_equip(pq::InventoryType::EQUIPPED, 12, 1112000, false, 0, 7, 0, {}, "", 0, 0, 0, 12, 0);
        std::vector<pq::PartyMember> members;
        const char* names[] = {"Rowan", "Maren", "Bartholomew Featherstonehaugh", "Ivy", "Oak"};
        for (int32_t i = 0; i < 5; ++i) {
            pq::PartyMember m;
            m.id = i + 1;
            m.name = names[i];
            m.level = static_cast<int16_t>(20 + i);
            m.online = true;
            m.map_id = BENCH_MAP;
            // Runs 40, 80, 120, 160, 200 against a maximum of 200, so the bars range from a fifth
            // to full.
            m.hp = 40 * (i + 1);
            m.max_hp = 200;
            members.push_back(m);
        }
        host->party.set(9, std::move(members), 1);
    }
    // Runs at program exit, as the only instance is static. A destructor's body comes before the
    // destruction of its members, so the host is withdrawn while the archive folder still exists.
    ~Setup() { pq::UI::get().set_host(nullptr); }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// The library may call this several times while it settles on an iteration count, so the skill
// pool, which is shared by the whole process, is set on entry and replaced with the built-in one
// on exit.
void BM_StatsWindowCustomStepUnchanged(benchmark::State& state) {
    Setup& s = setup();
    pq::replace_skill_pool({{10005, 0, 1, 0, 1}});
    pq::UIStatsInfo window(s.host->stats);
    // One step before the count starts, so that work done only on a window's first update stays
    // out of the average.
    window.update();
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state)
        window.update();
    // An average over all steps: a single allocation in 1,000 steps shows as 0.001, not as 0. The
    // max keeps the divisor at 1 or more.
    state.counters["allocs/step"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                    static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    pq::replace_skill_pool(pq::builtin_skill_pool());
}
BENCHMARK(BM_StatsWindowCustomStepUnchanged);

void BM_PartyHudFiveOnTheMap(benchmark::State& state) {
    setup();
    pq::UIPartyHUD hud;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // The first update and draw happen before the count, which keeps one-time allocations out of
    // the per-frame figure.
    hud.update();
    hud.draw(1.0f);
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        hud.update();
        hud.draw(1.0f);
    }
    state.counters["allocs/frame"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PartyHudFiveOnTheMap);

}  // namespace

BENCHMARK_MAIN();
