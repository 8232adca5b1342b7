// Per-step costs of the buddy windows with 100 buddies and the demo art:
//   - the friends window's update step (the rows rebuilt from the list and
//     sorted) and its draw;
//   - the group window's draw, which rebuilds its rows from the list.
// Heap allocations per step show whether an unchanged list rebuilds
// anything that needs the heap.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "character/social/buddy_list.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/windows/social/ui_buddy_group.h"
#include "ui/windows/social/ui_buddy_list.h"

namespace {

class BuddyHost : public pq::UIHost {
public:
    const pq::BuddyList* player_buddylist() override { return &buddies; }
    void play_sound(pq::Sound::Name) override {}

    pq::BuddyList buddies;
};

struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_buddy_bench"};
    BuddyHost* host = nullptr;

    Setup() {
        folder.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        auto owned = std::make_unique<BuddyHost>();
        host = owned.get();
        pq::UI::get().set_host(std::move(owned));
        std::map<int32_t, pq::BuddyEntry> entries;
        for (int32_t id = 1; id <= 100; ++id) {
            pq::BuddyEntry& e = entries[id];
            e.id = id;
            // Names longer than a short string's inline room, in no order.
            e.name = "Adventurer" + std::to_string((id * 37) % 101) + "ofTheMeadow";
            e.channel = id % 3 == 0 ? id % 20 : -1;
            e.group = id % 4 == 0 ? "" : "Hunting party " + std::to_string(id % 5);
        }
        host->buddies.set_entries(entries);
    }
    ~Setup() { pq::UI::get().set_host(nullptr); }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_BuddyListStepAndDraw(benchmark::State& state) {
    setup();
    pq::UIBuddyList list;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    list.update();
    list.draw(1.0f);
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        list.update();
        list.draw(1.0f);
    }
    state.counters["allocs/step"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                    static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_BuddyListStepAndDraw);

void BM_BuddyGroupRows(benchmark::State& state) {
    setup();
    pq::UIBuddyGroup window;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    window.send_scroll(-2.0);
    window.draw(1.0f);
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        window.update();
        window.draw(1.0f);
    }
    state.counters["allocs/step"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                    static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_BuddyGroupRows);

}  // namespace

BENCHMARK_MAIN();
