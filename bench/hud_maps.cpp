// The HUD's corners per frame: the buff list with 40 icons (one update step
// and one draw), and the mini map over the demo map with 200 NPCs, 200 other
// players and 20 outposts (one draw, and one hover test that finds nothing,
// so it walks every NPC and outpost). Time and heap allocations per frame.

#include <benchmark/benchmark.h>

#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "features/outposts/outpost_display.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_buff_list.h"
#include "ui/windows/maps/ui_mini_map.h"

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int32_t DEMO_MAP = 100000000;

// The map as the mini map asks for it: many NPCs and other players spread
// over the demo map, the player at its spawn point.
class CrowdedMapHost : public pq::UIHost {
public:
    CrowdedMapHost() {
        for (int i = 0; i < 200; ++i) {
            const auto x = static_cast<int16_t>(i * 15);
            npcs_.push_back({1000 + i, 9000000 + i, {x, 0}, true, "Villager " + std::to_string(i),
                             i % 2 == 0 ? "Merchant of the Eastern Road" : ""});
            others_.emplace_back(static_cast<int16_t>(3000 - i * 15), static_cast<int16_t>(i % 3 == 0 ? -250 : 0));
        }
    }
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(std::span<const pq::UIStateGame::StartWindow>{});
    }
    void play_sound(pq::Sound::Name) override {}
    int32_t map_id() override { return DEMO_MAP; }
    pq::Point<int16_t> player_position() override { return {200, 0}; }
    std::vector<pq::StageNpc> npcs() override { return npcs_; }
    std::vector<pq::Point<int16_t>> other_player_positions() override { return others_; }

private:
    std::vector<pq::StageNpc> npcs_;
    std::vector<pq::Point<int16_t>> others_;
};

// The demo archives, the renderer, a game state without windows, 20
// outposts (a quarter of them contested) and an owner of the demo town.
struct CornerWorld {
    pq::bench::DemoArchiveFolder archives{"bench_hud_maps"};

    CornerWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_map, "Map.nx");
        archives.open(pq::nx_skill, "Skill.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<CrowdedMapHost>());
        pq::UI::get().change_state(1);
        for (int i = 0; i < 20; ++i) {
            pq::OutpostRecord outpost;
            outpost.id = i;
            outpost.position = {static_cast<int16_t>(100 + i * 140), 0};
            outpost.owner_id = i % 2 == 0 ? 7 : 0;
            outpost.owner_name = i % 2 == 0 ? "Ashen Alliance" : "";
            outpost.capturer_id = i % 4 == 0 ? 9 : 0;
            outpost.capturer_name = i % 4 == 0 ? "Riverwatch" : "";
            outpost.capture_state = i % 4 == 0 ? 1 : 0;
            pq::outpost_display().outposts.push_back(outpost);
        }
        pq::QuillCityState& city = pq::QuillCityState::get();
        city.town_owners = {pq::TownOwner{0, DEMO_MAP, 7, "Ashen Alliance", 4, 5}};
        ++city.town_owners_version;
    }
    ~CornerWorld() { pq::UI::get().change_state(0); }
};

CornerWorld& world() {
    static CornerWorld instance;
    return instance;
}

void report_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_BuffListFortyIconsUpdateAndDraw(benchmark::State& state) {
    world();
    pq::UIBuffList list;
    // Long buffs, so none runs out while the loop runs; the heavy strike's
    // icon is in the demo set, the others draw nothing but their covers.
    for (int i = 0; i < 40; ++i)
        list.add_buff(i == 0 ? 1001004 : 1001004 + i, std::numeric_limits<int32_t>::max() - i);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    list.update();
    list.draw(0.5f);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        list.update();
        list.draw(0.5f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_BuffListFortyIconsUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void BM_MiniMapCrowdedDraw(benchmark::State& state) {
    world();
    pq::UIMiniMap minimap;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // The first step loads the map's art and lays out the title.
    minimap.update();
    minimap.draw(1.0f);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        minimap.draw(1.0f);
    }
    report_allocations(state, before);
}
BENCHMARK(BM_MiniMapCrowdedDraw)->Unit(benchmark::kMicrosecond);

void BM_MiniMapCrowdedHoverOverNothing(benchmark::State& state) {
    world();
    pq::UIMiniMap minimap;
    minimap.update();
    // Inside the picture, below every dot and marker.
    const pq::Point<int16_t> cursor = minimap.get_position() + pq::Point<int16_t>(100, 78);
    minimap.send_cursor(false, cursor);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(minimap.send_cursor(false, cursor));
    report_allocations(state, before);
}
BENCHMARK(BM_MiniMapCrowdedHoverOverNothing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
