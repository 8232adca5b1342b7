// Per-frame costs of the party windows, with the demo art:
//   - the invite list's rebuild, dedupe and sort of its candidates with 100
//     online buddies and 200 other characters on the map (50 of them also
//     buddies), with the heap allocations per frame (its storage is kept
//     from frame to frame);
//   - the party window's update and draw with six members whose names are
//     too long for their row.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/social/buddy_list.h"
#include "character/social/party.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"
#include "ui/framework/ui.h"
#include "ui/windows/party/party_rows.h"
#include "ui/windows/party/ui_party_invite.h"
#include "ui/windows/party/ui_party_settings.h"

namespace {

// Both the player's map and the members' map; a member with any other id is somewhere else.
constexpr int32_t BENCH_MAP = 100000000;

// The player, the buddies and the map as the windows see them, without a
// stage.
class PartyHost : public pq::UIHost {
public:
    int32_t player_oid() override { return 1; }
    std::string player_name() override { return "Rowan"; }
    const pq::CharStats* player_stats() override { return &stats; }
    const pq::Party* player_party() override { return &party; }
    const pq::BuddyList* player_buddylist() override { return &buddies; }
    // Fills the caller's vector in place. When the same vector comes back each frame, resize keeps
    // its elements and assign reuses the capacity of their strings, so a refill with the same
    // names needs no heap. Building new summaries here would add the host's own allocations to the
    // invite list's count.
    void map_characters(std::vector<pq::MapCharacterSummary>& out) override {
        out.resize(others.size());
        for (size_t i = 0; i < others.size(); ++i) {
            out[i].name.assign(others[i].name);
            out[i].job = others[i].job;
            out[i].level = others[i].level;
        }
    }
    int32_t map_id() override { return BENCH_MAP; }
    int32_t character_weapon(int32_t oid) override { return oid % 2 == 0 ? 1302000 : 1452000; }
    void play_sound(pq::Sound::Name) override {}

    pq::CharStats stats;
    pq::Party party;
    pq::BuddyList buddies;
    std::vector<pq::MapCharacterSummary> others;
};

struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_party_windows_bench"};
    // Stays valid until the destructor takes the host out of the UI, which owns it.
    PartyHost* host = nullptr;

    Setup() {
        folder.open(pq::nx_ui, "UI.nx");
        pq::bench::start_null_renderer();
        auto owned = std::make_unique<PartyHost>();
        host = owned.get();
        pq::UI::get().set_host(std::move(owned));

        std::map<int32_t, pq::BuddyEntry> entries;
        for (int32_t i = 0; i < 100; ++i) {
            pq::BuddyEntry entry;
            entry.id = 1000 + i;
            // 7919 and 100 share no factor, so the products modulo 100 give each number from 0 to
            // 99 once, in scattered order: 0, 19, 38 and so on. The names are therefore unique but
            // do not arrive sorted.
            entry.name = "Buddy" + std::to_string(i * 7919 % 100);
            entry.channel = i % 3;
            entries[entry.id] = entry;
        }
        host->buddies.set_entries(entries);
        for (int32_t i = 0; i < 200; ++i) {
            // The first 50 repeat the names Buddy0 to Buddy49 and so collide with buddies. The
            // other 150 stay distinct, since 31 and 200 share no factor: i = 50 gives Wanderer150,
            // i = 51 gives Wanderer181. Buddies and map together hold 300 entries under 250
            // different names.
            const std::string name = i < 50 ? "Buddy" + std::to_string(i) : "Wanderer" + std::to_string(i * 31 % 200);
            host->others.push_back({name, static_cast<int16_t>(i % 2 == 0 ? 100 : 900),
                                    static_cast<int16_t>(1 + i * 37 % 200)});
        }

        std::vector<pq::PartyMember> members;
        for (int32_t i = 0; i < 6; ++i) {
            pq::PartyMember m;
            m.id = i + 1;
            m.name = "Bartholomew" + std::to_string(i) + "Featherstonehaugh";
            m.level = static_cast<int16_t>(30 + i);
            // The fifth member is offline and the fourth, on the next line, is on another map; the
            // remaining four are online on the player's map.
            m.online = i != 4;
            m.map_id = i == 3 ? BENCH_MAP + 1 : BENCH_MAP;
            m.hp = 40 * (i + 1);
            m.max_hp = 300;
            members.push_back(m);
        }
        host->party.set(9, std::move(members), 1);
        // Set to the number of members built above, so the party is full.
        pq::party_set_max_members(6);
    }
    ~Setup() { pq::UI::get().set_host(nullptr); }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_PartyInviteRefresh(benchmark::State& state) {
    setup();
    pq::UIPartyInvite window;
    // Pressed once ahead of the measurement, so that what it changes holds for every timed
    // refresh.
    window.button_pressed(pq::UIPartyInvite::BT_LEVEL);
    // Lets the kept storage grow to its size before the count starts; otherwise that growth would
    // be spread over the frames.
    window.refresh_candidates();
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        window.refresh_candidates();
        benchmark::DoNotOptimize(window.get_candidates().data());
    }
    // The length after the last refresh. Timings are comparable only between runs that report the
    // same number of rows.
    state.counters["rows"] = static_cast<double>(window.get_candidates().size());
    state.counters["allocs/frame"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PartyInviteRefresh)->Unit(benchmark::kMicrosecond);

void BM_PartyWindowSixLongNames(benchmark::State& state) {
    setup();
    pq::UIPartySettings window;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    // As with the invite list, the first pass is left out of the count, so the figure shows what a
    // repeated frame costs.
    window.update();
    window.draw(1.0f);
    const int64_t at_start = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        window.update();
        window.draw(1.0f);
    }
    state.counters["allocs/frame"] = static_cast<double>(pq::bench::heap_allocations() - at_start) /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PartyWindowSixLongNames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
