// Per-step and per-frame costs of the system windows:
//   - the event list's update step with 100 events in the list (the row
//     texts of the four visible rows are rebuilt, the countdown runs);
//   - the world map's draw with 200 spots and 20 owned territories (the
//     territory passes scan the owner list for every spot on every frame).
// Heap allocations per step or frame show what the loops allocate.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/emblem_images.h"
#include "features/city/quill_city_state.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/windows/maps/ui_world_map.h"
#include "ui/windows/system/ui_event.h"

namespace {

constexpr int32_t FIRST_SPOT_MAP = 100000000;
constexpr int SPOTS = 200;
constexpr int TERRITORIES = 20;

// The map and the connection as the windows see them: the player stands on
// the first spot's map; requests go nowhere.
class QuietHost : public pq::UIHost {
public:
    int32_t map_id() override { return FIRST_SPOT_MAP; }
    void play_sound(pq::Sound::Name) override {}
    void send_packet(pq::PacketWriter) override {}
};

struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_system_windows_bench"};
    pq::bench::GeneratedArchives generated{"pq_world_map_bench"};
    pq::NxNode demo_ui;
    pq::NxNode world_ui;

    Setup() {
        folder.open(demo_ui, "UI.nx");
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<QuietHost>());

        // A world picture with 200 spots in the demo's emblem art.
        pq::NxWriter writer;
        auto& map = writer.root()["UIWindow2.img"]["QuillWorldMap"];
        map["backgrnd"] = pq::NxPixels::pattern(640, 480, 3);
        map["here"] = pq::NxPixels::pattern(14, 18, 4);
        map["ring"] = pq::NxPixels::pattern(24, 24, 5);
        for (int i = 0; i < SPOTS; ++i)
            map["spot"][std::to_string(FIRST_SPOT_MAP + 10000 * i)] = pq::NxVector{20 + 3 * i, 40 + 2 * i};
        auto& emblem = writer.root()["UIWindow2.img"]["QuillEmblem"];
        emblem["ring"] = pq::NxPixels::pattern(30, 30, 6);
        for (int c = 0; c < 9; ++c)
            emblem["disc"]["20"][std::to_string(c)] = pq::NxPixels::pattern(20, 20, static_cast<uint32_t>(10 + c));
        for (int s = 0; s < 17; ++s)
            emblem["symbol"][std::to_string(s)]["20"] = pq::NxPixels::pattern(20, 20, static_cast<uint32_t>(30 + s));
        world_ui = generated.add(writer, "UI.nx");
    }
    ~Setup() { pq::UI::get().set_host(nullptr); }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

std::vector<pq::EventEntry> hundred_events() {
    std::vector<pq::EventEntry> events;
    for (int i = 0; i < 100; ++i) {
        pq::EventEntry entry;
        entry.icon = static_cast<int8_t>(i % 4);
        entry.name = "Harvest festival of the northern valley " + std::to_string(i);
        entry.text = "Every monster drops twice the pelts and tonics today.";
        entry.seconds_left = i % 3 == 0 ? -600 : 3600 + i;
        entry.longest = entry.seconds_left;
        entry.rate = static_cast<int16_t>(100 + i);
        entry.show_rewards = i % 5 == 0;
        if (entry.show_rewards)
            entry.rewards = {{2000000, 5}, {4000000, 3}};
        events.push_back(std::move(entry));
    }
    return events;
}

void BM_EventWindowUpdateHundredEvents(benchmark::State& state) {
    Setup& s = setup();
    pq::nx_ui = s.demo_ui;
    pq::UIEvent window;
    window.set_events(hundred_events());
    window.update();
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state)
        window.update();
    state.counters["allocs/step"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                    static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_EventWindowUpdateHundredEvents);

void BM_WorldMapDrawTwoHundredSpots(benchmark::State& state) {
    Setup& s = setup();
    pq::nx_ui = s.world_ui;
    pq::EmblemImages::get().reset();
    // Every fourth town owned: rings on their regions and emblems on their
    // own spots, half of them towns and half single maps.
    std::vector<pq::TownOwner> owners;
    for (int i = 0; i < TERRITORIES; ++i) {
        const uint8_t kind = i % 2 == 0 ? pq::TownOwner::TOWN : pq::TownOwner::SINGLE_MAP;
        owners.push_back({kind, FIRST_SPOT_MAP + 40000 * i, 1000 + i, "Owner", static_cast<uint8_t>(i % 17),
                          static_cast<uint8_t>(i % 9)});
    }
    pq::QuillCityState::get().set_town_owners(std::move(owners));
    pq::UIWorldMap window;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    window.update();
    gl.begin_frame();
    window.draw(1.0f);
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        window.draw(1.0f);
    }
    state.counters["allocs/frame"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    pq::QuillCityState::get().reset();
    pq::EmblemImages::get().reset();
}
BENCHMARK(BM_WorldMapDrawTwoHundredSpots);

}  // namespace

BENCHMARK_MAIN();
