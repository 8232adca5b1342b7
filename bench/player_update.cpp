// One step of the player's own character (Player::update) on a generated
// flat floor, with no server connected:
//   - standing still: ns per step and heap allocations per step (goal: 0,
//     since nothing is sent);
//   - walking right: ns per step and allocations per step, each step
//     building and sending one movement packet.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "character/player/player.h"
#include "data/nx/nx_file.h"
#include "gameplay/physics/physics.h"
#include "net/handlers/login/login_records.h"
#include "nxwrite/nx_writer.h"
#include "support/heap_counter.h"
#include "ui/widgets/key_mapping.h"

namespace {

constexpr int16_t LEFT_END = -30000;
constexpr int16_t RIGHT_END = 30000;

// One floor at y 0 across most of the 16-bit range.
struct Archive {
    std::string path = (std::filesystem::temp_directory_path() / "bench_player_update.nx").string();
    std::unique_ptr<pq::NxFile> file;

    Archive() {
        pq::NxWriter w;
        auto& fh = w.root()["foothold"]["0"]["0"]["1"];
        fh["x1"] = LEFT_END;
        fh["y1"] = 0;
        fh["x2"] = RIGHT_END;
        fh["y2"] = 0;
        fh["prev"] = 0;
        fh["next"] = 0;
        w.save(path);
        file = std::make_unique<pq::NxFile>(path);
    }
    ~Archive() {
        file.reset();
        std::filesystem::remove(path);
    }
};

const pq::Physics& physics() {
    static Archive archive;
    static const pq::Physics instance(archive.file->root()["foothold"]);
    return instance;
}

pq::Player make_player() {
    pq::CharEntry entry;
    entry.stats.name = "Bench";
    pq::Player player(entry);
    pq::CharStats& stats = player.get_stats();
    stats.set_stat(pq::BasicStat::LEVEL, 30);
    stats.set_stat(pq::BasicStat::HP, 1000);
    stats.set_stat(pq::BasicStat::MAXHP, 1000);
    stats.set_stat(pq::BasicStat::MP, 500);
    stats.set_stat(pq::BasicStat::MAXMP, 500);
    stats.set_total(pq::EquipStat::SPEED, 100);
    player.respawn({LEFT_END + 100, 0}, false);
    for (int i = 0; i < 10; ++i) player.update(physics());
    return player;
}

void report(benchmark::State& state, int64_t allocations) {
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_PlayerUpdateStanding(benchmark::State& state) {
    pq::Player player = make_player();
    const pq::Physics& map = physics();
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) benchmark::DoNotOptimize(player.update(map));
    report(state, pq::bench::heap_allocations() - before);
}
BENCHMARK(BM_PlayerUpdateStanding);

void BM_PlayerUpdateWalking(benchmark::State& state) {
    pq::Player player = make_player();
    const pq::Physics& map = physics();
    player.send_action(pq::KeyAction::RIGHT, true);
    const int64_t before = pq::bench::heap_allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.update(map));
        // Back to the left end before the wall stops the walk.
        if (player.get_position().x() > RIGHT_END - 1000) {
            state.PauseTiming();
            player.respawn({LEFT_END + 100, 0}, false);
            player.send_action(pq::KeyAction::RIGHT, true);
            state.ResumeTiming();
        }
    }
    report(state, pq::bench::heap_allocations() - before);
}
BENCHMARK(BM_PlayerUpdateWalking);

}  // namespace

BENCHMARK_MAIN();
