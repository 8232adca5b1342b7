// The knock-back draw of a hit: random_exceeds as the game calls it, from the
// thread's kept engine, beside the same draw from an engine the caller keeps.
// Both should cost about the same (goal: well under a microsecond, since it
// runs at most a few times per step); a wide gap means something reseeds.
#include "character/player/attack_figures.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void BM_RandomExceedsThreadEngine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::random_exceeds(0.3f));
    }
}
BENCHMARK(BM_RandomExceedsThreadEngine);

void BM_RandomExceedsCallerEngine(benchmark::State& state) {
    std::mt19937 engine(std::random_device{}());
    for (auto _ : state) {
        benchmark::DoNotOptimize(pq::random_exceeds(0.3f, engine));
    }
}
BENCHMARK(BM_RandomExceedsCallerEngine);

}  // namespace

BENCHMARK_MAIN();
