// NPC and hired-merchant costs:
//   - one refresh of the quest marks of 20 NPCs over a generated Quest.nx of
//     3,000 quests (what a status message, a quest update or a talk click
//     costs), each NPC walking the whole QuestInfo.img list;
//   - one step plus one frame of 50 NPCs (the demo guide, walking and
//     speaking, with a quest mark and names) and 30 hired merchants, on the
//     renderer's do-nothing layer, with the heap allocations per steady frame
//     (goal 0 after warm-up).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/hired_merchants.h"
#include "gameplay/mapobjects/map_npcs.h"
#include "gameplay/mapobjects/npc.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "support/heap_counter.h"

namespace {

using P = pq::Point<int16_t>;

// The demo archives, a floor at y = 300 across 20,000 px and the renderer.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_npcs_bench"};
    std::string floor_path = (std::filesystem::temp_directory_path() / "bench_npcs_floor.nx").string();
    std::unique_ptr<pq::NxFile> floor;
    pq::Physics physics;

    Setup() {
        for (auto [root, name] : {std::pair{&pq::nx_npc, "Npc.nx"}, {&pq::nx_string, "String.nx"},
                                  {&pq::nx_ui, "UI.nx"}, {&pq::nx_item, "Item.nx"}, {&pq::nx_quest, "Quest.nx"}}) {
            folder.open(*root, name);
        }
        pq::bench::start_null_renderer();
        pq::NxWriter w;
        auto& fh = w.root()["foothold"]["0"]["0"]["1"];
        fh["x1"] = -10000;
        fh["y1"] = 300;
        fh["x2"] = 10000;
        fh["y2"] = 300;
        w.save(floor_path);
        floor = std::make_unique<pq::NxFile>(floor_path);
        physics = pq::Physics(floor->root()["foothold"]);
    }
    ~Setup() {
        floor.reset();
        std::filesystem::remove(floor_path);
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// 3,000 quests, each offered by one of 100 NPC templates (ids 3000..3099)
// from level 200 on, so no NPC finds a quest to mark and every one walks
// the whole list.
struct QuestArchive {
    std::string path = (std::filesystem::temp_directory_path() / "bench_npcs_quest.nx").string();
    std::unique_ptr<pq::NxFile> file;

    QuestArchive() {
        pq::NxWriter w;
        for (int q = 1; q <= 3000; ++q) {
            const std::string id = std::to_string(q);
            w.root()["QuestInfo.img"][id]["name"] = "Quest " + id;
            w.root()["Check.img"][id]["0"]["npc"] = 3000 + q % 100;
            w.root()["Check.img"][id]["0"]["lvmin"] = 200;
            w.root()["Check.img"][id]["1"]["npc"] = 3000 + q % 100;
        }
        w.save(path);
        file = std::make_unique<pq::NxFile>(path);
    }
    ~QuestArchive() {
        file.reset();
        std::filesystem::remove(path);
    }
};

void BM_QuestMarksOf20Npcs(benchmark::State& state) {
    Setup& s = setup();
    static QuestArchive quests;
    const pq::NxNode demo_quests = pq::nx_quest;
    pq::nx_quest = quests.file->root();
    pq::MapNpcs npcs;
    for (int32_t i = 0; i < 20; ++i)
        npcs.send_spawn({i + 1, 3000 + i, P(static_cast<int16_t>(i * 60), 300), true, 0});
    npcs.update(s.physics);
    for (auto _ : state) npcs.refresh_quest_marks();
    state.counters["per_npc"] = benchmark::Counter(static_cast<double>(state.iterations()) * 20,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    pq::nx_quest = demo_quests;
}
BENCHMARK(BM_QuestMarksOf20Npcs)->Unit(benchmark::kMicrosecond);

void BM_NpcsAndMerchantsFrame(benchmark::State& state) {
    Setup& s = setup();
    pq::MapNpcs npcs;
    for (int32_t i = 0; i < 50; ++i)
        npcs.send_spawn({i + 1, 1002000, P(static_cast<int16_t>(-3000 + i * 120), 300), i % 2 == 0, 0});
    npcs.update(s.physics);
    npcs.for_each([](pq::Npc& npc) { npc.set_stance("move"); });
    pq::HiredMerchants& merchants = pq::HiredMerchants::get();
    for (int32_t i = 0; i < 30; ++i)
        merchants.spawn(i, 100 + i, 5030000, P(static_cast<int16_t>(-2000 + i * 130), 300), "Owner " + std::to_string(i),
                        "Potions and more " + std::to_string(i), static_cast<int8_t>(i % 7));
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    const auto frame = [&] {
        npcs.update(s.physics);
        merchants.update();
        gl.begin_frame();
        for (int8_t layer = 0; layer < pq::MapObject::LAYERS; ++layer) npcs.draw(layer, 3000.0, 0.0, 0.5f);
        for (int8_t layer = 0; layer < pq::MapObject::LAYERS; ++layer) npcs.draw_names(layer, 3000.0, 0.0, 0.5f);
        merchants.draw(P(2000, 0), 0.5f);
    };
    // Warm-up past the first balloons: every picture placed, every text laid out.
    for (int n = 0; n < 1000; ++n) frame();

    const int64_t at_start = pq::bench::heap_allocations();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
        benchmark::DoNotOptimize(gl.quads().data());
    }
    state.counters["allocations_per_frame"] =
        frames > 0 ? static_cast<double>(pq::bench::heap_allocations() - at_start) / static_cast<double>(frames) : 0.0;
    merchants.clear();
}
BENCHMARK(BM_NpcsAndMerchantsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
