// Per-frame costs of the user list with the demo art:
//   - one draw of the Friend tab with 200 buddies in 10 groups (half of them
//     online, some with nicknames), unchanged between frames: the group
//     records, the sorted lists, the hit rows and the row texts keep their
//     storage, so a steady frame should need no heap allocation;
//   - the Party tab's update step with six members.
// Heap allocations per frame are reported beside the time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/social/buddy_list.h"
#include "character/social/buddy_memos.h"
#include "character/social/party.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/windows/social/ui_user_list.h"

namespace {

class CommunityHost : public pq::UIHost {
public:
    const pq::BuddyList* player_buddylist() override { return &buddies; }
    const pq::Party* player_party() override { return &party; }
    int32_t player_oid() override { return 1; }
    void play_sound(pq::Sound::Name) override {}

    pq::BuddyList buddies;
    pq::Party party;
};

struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_community_bench"};
    CommunityHost* host = nullptr;

    Setup() {
        folder.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        auto owned = std::make_unique<CommunityHost>();
        host = owned.get();
        pq::UI::get().set_host(std::move(owned));

        std::map<int32_t, pq::BuddyEntry> entries;
        for (int32_t id = 1; id <= 200; ++id) {
            pq::BuddyEntry& e = entries[id];
            e.id = id;
            // Names longer than a short string's inline room, in no order.
            e.name = "Adventurer" + std::to_string((id * 37) % 211) + "ofTheMeadow";
            e.channel = id % 2 == 0 ? id % 20 : -1;
            e.group = id % 10 == 0 ? "" : "Hunting party " + std::to_string(id % 10);
        }
        host->buddies.set_entries(entries);

        std::vector<pq::PartyMember> members;
        for (int32_t id = 1; id <= 6; ++id) {
            pq::PartyMember m;
            m.id = id;
            m.name = "PartyMemberNumber" + std::to_string(id);
            m.level = static_cast<int16_t>(30 + id);
            m.job = static_cast<int16_t>(id % 2 == 0 ? 100 : 200);
            m.online = true;
            members.push_back(m);
        }
        host->party.set(7, members, 1);
    }
    ~Setup() { pq::UI::get().set_host(nullptr); }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_FriendsTabDraw(benchmark::State& state) {
    setup();
    pq::UIUserList list(pq::UIUserList::FRIEND);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // The first frames build the group records and the row texts.
    for (int i = 0; i < 3; ++i) {
        gl.begin_frame();
        list.draw(1.0f);
    }
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        list.draw(1.0f);
    }
    state.counters["allocs/frame"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_FriendsTabDraw);

void BM_PartyTabUpdate(benchmark::State& state) {
    setup();
    pq::UIUserList list(pq::UIUserList::PARTY);
    list.update();
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state)
        list.update();
    state.counters["allocs/step"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                    static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PartyTabUpdate);

}  // namespace

BENCHMARK_MAIN();
