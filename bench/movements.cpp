// Parsing of relayed movement lists: a full list of 255 fragments of one
// form, and a mixed list cycling through every command. The counter
// per_fragment is the time per fragment in seconds, printed with its SI
// prefix (goal: well under a microsecond).
#include "character/player/movement.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

int fragment_size(int command) {
    switch (command) {
        case 0: case 5: case 17: return 13;
        case 3: case 4: case 7: case 8: case 9: case 11: case 14: return 9;
        case 15: return 15;
        case 10: return 1;
        case 21: return 3;
        default: return 7;
    }
}

// 255 fragments; a negative command cycles through 0..22.
std::vector<int8_t> list_of(int command) {
    std::vector<int8_t> body = {static_cast<int8_t>(255)};
    for (int i = 0; i < 255; ++i) {
        const int c = command < 0 ? i % 23 : command;
        body.push_back(static_cast<int8_t>(c));
        for (int b = 0; b < fragment_size(c); ++b) {
            body.push_back(static_cast<int8_t>(i + b));
        }
    }
    return body;
}

void BM_ParseMovements(benchmark::State& state) {
    const std::vector<int8_t> body = list_of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pq::PacketReader reader(body.data(), body.size());
        std::vector<pq::Movement> list = pq::parse_movements(reader);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["per_fragment"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 255.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
// 0: full absolute, 1: relative, -1: every command in turn.
BENCHMARK(BM_ParseMovements)->Arg(0)->Arg(1)->Arg(-1);

}  // namespace

BENCHMARK_MAIN();
