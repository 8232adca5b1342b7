// The wanted board's heavy moments, each with its heap allocations per call:
//   - a bounty list (427) of 500 bounties with 20 or 200 listed posts each,
//     the player's posts, 500 post lists, a debt and 100 claims, dispatched
//     as the session does (no board open);
//   - the board's refresh after a list of 500 bounties in which 10 looks
//     changed (the other 490 portraits are kept);
//   - a frame of the board with the full list (update and draw), its
//     selected bounty with no post or with 200 posts, all of which it lays
//     out;
//   - the hint maps read from a world map of 1,000 spots, a quarter of them
//     towns, each spot's map and name looked up.

#include <benchmark/benchmark.h>

#include "character/quill_bounty_state.h"
#include "data/nx/nx_files.h"
#include "features/bounty/ui_wanted_board.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/generated_archives.h"
#include "support/heap_counter.h"
#include "testserver/packet.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using pq::testserver::Packet;

struct WantedBoardWorld {
    pq::bench::DemoArchiveFolder archives{"bench_wanted_board"};
    pq::PacketDispatcher dispatcher;

    WantedBoardWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_etc, "Etc.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        pq::register_handlers(dispatcher);
    }
};

WantedBoardWorld& wanted_board_world() {
    static WantedBoardWorld instance;
    return instance;
}

void report_wanted_board_allocations(benchmark::State& state, int64_t before) {
    const int64_t made = pq::bench::heap_allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

std::vector<int8_t> wanted_board_big_list(int32_t posts_per_bounty) {
    constexpr int32_t ENTRIES = 500;
    Packet p(427);
    p.i8(0).i8(0).i32(5000).i32(1000).i32(1001).i16(ENTRIES);
    for (int32_t i = 0; i < ENTRIES; ++i) {
        p.i32(1000 + i).str("Wanted" + std::to_string(i)).i32(50).i32(130).i8(1).i8(static_cast<int8_t>(i % 4));
        p.i32(20000).i32(30000).i64(100000 + i).i32(100000000).i32(60).i8(1).i8(i % 10 == 0 ? 1 : 0).str("");
    }
    p.i16(50);
    for (int32_t i = 0; i < 50; ++i) p.i32(1000 + i).i64(500);
    p.i16(ENTRIES);
    for (int32_t i = 0; i < ENTRIES; ++i) {
        p.i32(1000 + i).i64(5000000).i16(static_cast<int16_t>(posts_per_bounty));
        for (int32_t k = 0; k < posts_per_bounty; ++k) p.str("Poster" + std::to_string(k)).i64(1000 + k);
        p.i16(3).i64(3000);
    }
    p.i64(2500);
    p.i16(100);
    for (int32_t i = 0; i < 100; ++i) p.i32(5000 + i).str("Hero" + std::to_string(i)).i32(40).i64(50000).i32(3600).i8(0).i32(0);
    return {p.body().begin(), p.body().end()};
}

// The argument: posts listed per bounty.
void BM_WantedBoardList500Entries(benchmark::State& state) {
    WantedBoardWorld& w = wanted_board_world();
    const std::vector<int8_t> bytes = wanted_board_big_list(static_cast<int32_t>(state.range(0)));
    w.dispatcher.dispatch(bytes.data(), bytes.size());
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        w.dispatcher.dispatch(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(pq::QuillBountyState::get().get_entries().size());
    }
    report_wanted_board_allocations(state, before);
}
BENCHMARK(BM_WantedBoardList500Entries)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

std::vector<pq::BountyEntry> wanted_board_entries(int32_t changed_hair) {
    std::vector<pq::BountyEntry> entries(500);
    for (int32_t i = 0; i < 500; ++i) {
        pq::BountyEntry& e = entries[static_cast<size_t>(i)];
        e.character_id = 1000 + i;
        e.name = "Wanted" + std::to_string(i);
        e.skin = static_cast<uint8_t>(i % 4);
        e.face = 20000;
        e.hair = i < 10 ? changed_hair : 30000;
        e.total_gold = 100000 + i;
    }
    return entries;
}

void BM_WantedBoardRefresh500Looks10Changed(benchmark::State& state) {
    wanted_board_world();
    pq::QuillBountyState& bounty = pq::QuillBountyState::get();
    const std::vector<pq::BountyEntry> first = wanted_board_entries(30000);
    const std::vector<pq::BountyEntry> second = wanted_board_entries(31042);
    bounty.set_list(first, {}, {}, 0);
    pq::UIWantedBoard board;
    bool flip = false;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bounty.set_list(flip ? first : second, {}, {}, 0);
        flip = !flip;
        const int64_t before = pq::bench::heap_allocations();
        state.ResumeTiming();
        board.refresh();
        allocations += pq::bench::heap_allocations() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WantedBoardRefresh500Looks10Changed)->Unit(benchmark::kMicrosecond);

// The argument: posts on the selected (first) bounty.
void BM_WantedBoardFrameFullList(benchmark::State& state) {
    wanted_board_world();
    pq::QuillBountyState& bounty = pq::QuillBountyState::get();
    std::vector<pq::BountyClaim> claims(100);
    for (int32_t i = 0; i < 100; ++i) claims[static_cast<size_t>(i)].character_id = 5000 + i;
    std::vector<pq::BountyEntry> entries = wanted_board_entries(30000);
    for (int64_t k = 0; k < state.range(0); ++k)
        entries.front().posts.push_back({"Poster" + std::to_string(k), 1000 + k});
    bounty.set_list(std::move(entries), {{1000, 500}}, claims, 5000);
    bounty.set_debt(2500);
    pq::UIWantedBoard board;
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    board.update();
    board.draw(1.0f);  // the first draw uploads the pictures
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        gl.begin_frame();
        board.update();
        board.draw(1.0f);
    }
    report_wanted_board_allocations(state, before);
}
BENCHMARK(BM_WantedBoardFrameFullList)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// A world map of 1,000 spots (maps 100,000,000 + 1,000 k, every fourth a
// town, each named) in archives of its own, in place of the demo's while
// the board reads them.
struct HintMapArchives {
    static constexpr int32_t SPOTS = 1000;

    pq::bench::GeneratedArchives files{"bench_wanted_board_hints"};
    pq::NxNode ui;
    pq::NxNode map;
    pq::NxNode string;

    HintMapArchives() {
        pq::NxWriter ui_writer;
        pq::NxWriter map_writer;
        pq::NxWriter string_writer;
        for (int32_t k = 0; k < SPOTS; ++k) {
            const int32_t id = 100000000 + 1000 * k;
            const std::string name = std::to_string(id);
            ui_writer.root()["UIWindow2.img"]["QuillWorldMap"]["spot"][name]["x"] = k;
            map_writer.root()["Map"]["Map1"][name + ".img"]["info"]["town"] = k % 4 == 0 ? 1 : 0;
            string_writer.root()["Map.img"]["heartland"][name]["mapName"] = "Field " + std::to_string(k);
        }
        ui = files.add(ui_writer, "UI.nx");
        map = files.add(map_writer, "Map.nx");
        string = files.add(string_writer, "String.nx");
    }
};

void BM_WantedBoardLoadHintMaps1000Spots(benchmark::State& state) {
    wanted_board_world();
    pq::QuillBountyState::get().set_list(wanted_board_entries(30000), {}, {}, 0);
    pq::UIWantedBoard board;
    HintMapArchives hints;
    const pq::NxNode demo_ui = pq::nx_ui;
    const pq::NxNode demo_map = pq::nx_map;
    const pq::NxNode demo_string = pq::nx_string;
    pq::nx_ui = hints.ui;
    pq::nx_map = hints.map;
    pq::nx_string = hints.string;
    board.load_hint_maps();
    if (board.get_hint_maps().size() != 1 + HintMapArchives::SPOTS * 3 / 4)
        state.SkipWithError("the hint maps are not the 750 fields and Unknown");
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        board.load_hint_maps();
        benchmark::DoNotOptimize(board.get_hint_maps().data());
    }
    report_wanted_board_allocations(state, before);
    pq::nx_ui = demo_ui;
    pq::nx_map = demo_map;
    pq::nx_string = demo_string;
}
BENCHMARK(BM_WantedBoardLoadHintMaps1000Spots)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
