// Bitmap decode throughput over the 2,000 bitmaps of the benchmark archive,
// beside LZ4_decompress_safe called directly on the same blocks.

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstring>
#include <vector>

#include "data/nx/nx_file.h"
#include "nx_bench_archive.h"

namespace {

struct Bitmaps {
    pq::NxFile file;
    std::vector<pq::NxBitmap> bitmaps;

    Bitmaps() : file(pq::bench::bench_archive()) {
        for (pq::NxNode img : file.root()) {
            for (pq::NxNode item : img) {
                if (pq::NxBitmap bitmap = item["info"]["icon"].get_bitmap()) {
                    bitmaps.push_back(bitmap);
                }
            }
        }
    }
};

Bitmaps& bitmaps() {
    static Bitmaps data;
    return data;
}

void BM_NxBitmapDecode(benchmark::State& state) {
    Bitmaps& d = bitmaps();
    size_t i = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        const pq::NxBitmap& bitmap = d.bitmaps[i];
        benchmark::DoNotOptimize(bitmap.data());
        bytes += bitmap.length();
        i = (i + 1) % d.bitmaps.size();
    }
    state.SetBytesProcessed(bytes);
    state.SetLabel(std::to_string(d.bitmaps.size()) + " bitmaps, NxBitmap::data");
}
BENCHMARK(BM_NxBitmapDecode);

void BM_Lz4DirectDecode(benchmark::State& state) {
    Bitmaps& d = bitmaps();
    std::vector<char> out(size_t{8} << 20);
    size_t i = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        const pq::NxBitmap& bitmap = d.bitmaps[i];
        const auto* record = reinterpret_cast<const uint8_t*>(bitmap.id());
        uint32_t compressed = 0;
        std::memcpy(&compressed, record, 4);
        int n = LZ4_decompress_safe(reinterpret_cast<const char*>(record + 4), out.data(), static_cast<int>(compressed),
                                    static_cast<int>(bitmap.length()));
        benchmark::DoNotOptimize(n);
        bytes += bitmap.length();
        i = (i + 1) % d.bitmaps.size();
    }
    state.SetBytesProcessed(bytes);
    state.SetLabel("LZ4_decompress_safe on the same blocks");
}
BENCHMARK(BM_Lz4DirectDecode);

}  // namespace

BENCHMARK_MAIN();
