// The knock-back draw of a hit: random_exceeds as the game calls it, with a
// new engine seeded from the random device on every call, beside the same
// draw from an engine kept across calls. The gap is what seeding costs on
// each hit (goal: the per-call form stays well under a millisecond, since it
// runs at most a few times per step).
#include "character/player/attack_figures.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void BM_RandomExceedsFreshEngine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::random_exceeds(0.3f));
    }
}
BENCHMARK(BM_RandomExceedsFreshEngine);

void BM_RandomExceedsKeptEngine(benchmark::State& state) {
    std::mt19937 engine(std::random_device{}());
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::random_exceeds(0.3f, engine));
    }
}
BENCHMARK(BM_RandomExceedsKeptEngine);

}  // namespace

BENCHMARK_MAIN();
