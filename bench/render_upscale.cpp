// The atlas's edge-preserving doubling:
//  - BM_Upscale: one image doubled by the loop the atlas runs (AUTO: SSE2,
//    or AVX2 on wide images where the processor has it), timed beside the
//    scalar reference and a memcpy of the output size (the bound) on the
//    same image in the same iterations; counters scalar_over_vector (target
//    at least 4) and vector_over_memcpy;
//  - BM_UpscaleKernel: each loop alone, to show where AVX2 pays;
//  - BM_UpscaleAndBorder: the bordered atlas image as it was built before
//    (scalar doubling into one buffer, then a copy with the edges repeated
//    into another) and as the atlas builds it now (GraphicsGL::upload_pixels
//    on the do-nothing OpenGL layer: the doubled image written straight into
//    the bordered buffer, placement and bookkeeping included).
// Sizes: a 90 x 60 tile, a 512 x 512 object, a 1024 x 768 background.

#include "render/gl_backend.h"
#include "render/graphics_gl.h"
#include "render/upscale.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A picture like the game's art: a transparent background, a shaded disc
// with a dark outline, a few stripes and a little noise.
std::vector<uint8_t> art(int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    uint32_t noise = 12345;
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double radius = std::min(w, h) * 0.45;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            const double d = std::hypot(x - cx, y - cy);
            if (d > radius) {
                continue;  // transparent black
            }
            const bool outline = d > radius - 2.0;
            const bool stripe = (x / 9 + y / 13) % 4 == 0;
            const int shade = static_cast<int>(200 - d * 120 / radius) + static_cast<int>(noise >> 29);
            p[0] = static_cast<uint8_t>(outline ? 20 : stripe ? 40 : shade / 2);
            p[1] = static_cast<uint8_t>(outline ? 20 : stripe ? 180 : shade);
            p[2] = static_cast<uint8_t>(outline ? 30 : stripe ? 60 : std::min(255, shade + 30));
            p[3] = 255;
        }
    }
    return pixels;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Upscale(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const std::vector<uint8_t> pixels = art(w, h);
    const size_t out_pixels = static_cast<size_t>(4) * w * h;
    std::vector<uint32_t> out(out_pixels);
    std::vector<uint32_t> copy(out_pixels);
    double vector_seconds = 0.0;
    double scalar_seconds = 0.0;
    double memcpy_seconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pq::upscale_image(pq::UpscaleKernel::AUTO, pixels.data(), w, h, out.data(), 2 * static_cast<size_t>(w));
        benchmark::DoNotOptimize(out.data());
        vector_seconds += seconds_since(start);

        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        pq::upscale_image(pq::UpscaleKernel::SCALAR, pixels.data(), w, h, out.data(), 2 * static_cast<size_t>(w));
        benchmark::DoNotOptimize(out.data());
        scalar_seconds += seconds_since(start);
        start = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), out.data(), out_pixels * 4);
        benchmark::DoNotOptimize(copy.data());
        memcpy_seconds += seconds_since(start);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["vector_us"] = vector_seconds / n * 1e6;
    state.counters["scalar_us"] = scalar_seconds / n * 1e6;
    state.counters["memcpy_us"] = memcpy_seconds / n * 1e6;
    state.counters["scalar_over_vector"] = vector_seconds > 0.0 ? scalar_seconds / vector_seconds : 0.0;
    state.counters["vector_over_memcpy"] = memcpy_seconds > 0.0 ? vector_seconds / memcpy_seconds : 0.0;
    state.counters["kernel"] = static_cast<double>(pq::upscale_kernel_for(w));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out_pixels) * 4);
}
BENCHMARK(BM_Upscale)->Args({90, 60})->Args({512, 512})->Args({1024, 768})->Unit(benchmark::kMicrosecond);

// range(2): 1 scalar, 2 SSE2, 3 AVX2 (the UpscaleKernel values).
void BM_UpscaleKernel(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const auto kernel = static_cast<pq::UpscaleKernel>(state.range(2));
    if (!pq::upscale_kernel_available(kernel)) {
        state.SkipWithError("kernel not available on this processor");
        return;
    }
    const std::vector<uint8_t> pixels = art(w, h);
    std::vector<uint32_t> out(static_cast<size_t>(4) * w * h);
    for (auto _ : state) {
        pq::upscale_image(kernel, pixels.data(), w, h, out.data(), 2 * static_cast<size_t>(w));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size()) * 4);
}
BENCHMARK(BM_UpscaleKernel)
    ->ArgsProduct({{24, 40, 64, 90}, {60}, {1, 2, 3}})
    ->Args({512, 512, 1})
    ->Args({512, 512, 2})
    ->Args({512, 512, 3})
    ->Args({1024, 768, 1})
    ->Args({1024, 768, 2})
    ->Args({1024, 768, 3})
    ->Unit(benchmark::kMicrosecond);

// The bordered image as it was built before: scalar doubling, then a copy
// with the edge rows and columns repeated.
void two_pass_border(const std::vector<uint8_t>& pixels, int w, int h, std::vector<uint32_t>& doubled,
                     std::vector<uint32_t>& bordered) {
    const int dw = 2 * w;
    const int dh = 2 * h;
    doubled.resize(static_cast<size_t>(dw) * dh);
    pq::upscale_image(pq::UpscaleKernel::SCALAR, pixels.data(), w, h, doubled.data(), static_cast<size_t>(dw));
    const int bw = dw + 2;
    bordered.resize(static_cast<size_t>(bw) * (dh + 2));
    for (int y = 0; y < dh + 2; ++y) {
        const int sy = std::clamp(y - 1, 0, dh - 1);
        uint32_t* row = bordered.data() + static_cast<size_t>(y) * bw;
        std::memcpy(row + 1, doubled.data() + static_cast<size_t>(sy) * dw, static_cast<size_t>(dw) * 4);
        row[0] = row[1];
        row[bw - 1] = row[bw - 2];
    }
}

// range(2): 0 before (two passes, scalar), 1 now (upload_pixels).
void BM_UpscaleAndBorder(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const std::vector<uint8_t> pixels = art(w, h);
    pq::GraphicsGL& gl = pq::GraphicsGL::get();
    gl.set_backend(pq::make_null_backend());
    gl.clear_atlas();
    std::vector<uint32_t> doubled;
    std::vector<uint32_t> bordered;
    uint64_t id = 1;
    for (auto _ : state) {
        if (state.range(2) == 0) {
            two_pass_border(pixels, w, h, doubled, bordered);
            benchmark::DoNotOptimize(bordered.data());
        } else {
            state.PauseTiming();
            gl.clear_atlas();
            state.ResumeTiming();
            benchmark::DoNotOptimize(
                gl.upload_pixels(id++, static_cast<int16_t>(w), static_cast<int16_t>(h), pixels.data()));
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(2 * w + 2) * (2 * h + 2) * 4);
}
BENCHMARK(BM_UpscaleAndBorder)
    ->ArgsProduct({{90}, {60}, {0, 1}})
    ->Args({512, 512, 0})
    ->Args({512, 512, 1})
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
