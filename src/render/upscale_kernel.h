#pragma once

// Shared by the upscale sources only: the per-pixel rule (the reference) and
// the vector loop that the SSE2 and AVX2 builds instantiate with their own
// registers. Everything here has internal linkage, so the copies built with
// AVX2 code never stand in for the ones the rest of the program calls.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pq {

// Built in upscale_avx2.cpp: whether that file was compiled with AVX2, and
// its loop (only to be called when it was and the processor has AVX2).
bool upscale_avx2_built();
void upscale_avx2(const uint8_t* pixels, int32_t w, int32_t h, uint32_t* out, size_t stride);

static inline uint32_t upscale_load(const uint8_t* row, int32_t x) {
    uint32_t value;
    std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
    return value;
}

// Two pixels are alike when their four bytes differ by less than 40 in all.
static inline bool upscale_alike(uint32_t a, uint32_t b) {
    uint32_t sum = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t x = (a >> shift) & 0xFF;
        const uint32_t y = (b >> shift) & 0xFF;
        sum += x > y ? x - y : y - x;
    }
    return sum < 40;
}

// Halves each byte on its own.
static inline uint32_t upscale_half(uint32_t p) {
    return (p >> 1) & 0x7F7F7F7Fu;
}

// About p/2 + a/4 + b/4 per byte; no byte can carry into the next.
static inline uint32_t upscale_blend(uint32_t p, uint32_t a, uint32_t b) {
    return upscale_half(p) + upscale_half(upscale_half(a) + upscale_half(b));
}

// The output pixels of source pixels [begin, end) of one row: up and down
// are the rows above and below (the row itself at the image's edges), top
// and bottom the two output rows.
static inline void upscale_span(const uint8_t* row, const uint8_t* up, const uint8_t* down, int32_t begin,
                                int32_t end, int32_t w, uint32_t* top, uint32_t* bottom) {
    for (int32_t x = begin; x < end; ++x) {
        const uint32_t p = upscale_load(row, x);
        const uint32_t u = upscale_load(up, x);
        const uint32_t d = upscale_load(down, x);
        const uint32_t l = upscale_load(row, x > 0 ? x - 1 : 0);
        const uint32_t r = upscale_load(row, x + 1 < w ? x + 1 : w - 1);
        // The vertical test first: in flat areas it fails and the diagonal
        // ones are never computed.
        const bool up_differs = !upscale_alike(u, p);
        const bool down_differs = !upscale_alike(d, p);
        top[2 * x] = up_differs && upscale_alike(l, u) ? upscale_blend(p, l, u) : p;
        top[2 * x + 1] = up_differs && upscale_alike(r, u) ? upscale_blend(p, r, u) : p;
        bottom[2 * x] = down_differs && upscale_alike(l, d) ? upscale_blend(p, l, d) : p;
        bottom[2 * x + 1] = down_differs && upscale_alike(r, d) ? upscale_blend(p, r, d) : p;
    }
}

// Where a vector step lies in its row: inside (both side neighbours of
// every pixel in the row), at the row's start (the first pixel is its own
// left neighbour) or at its end (the last pixel is its own right neighbour).
enum class UpscaleStep { INSIDE, FIRST, LAST };

// V::LANES source pixels from x on with V's registers; the same rule as
// upscale_span. Always inlined: g++ otherwise calls one copy from the
// several places in upscale_rows, which halves the speed of the main loop
// (measured with bench_render_upscale).
template <class V, UpscaleStep STEP>
[[gnu::always_inline]] static inline void upscale_lanes(const uint8_t* row, const uint8_t* up,
                                                        const uint8_t* down, int32_t x, uint32_t* top,
                                                        uint32_t* bottom) {
    using Reg = typename V::Reg;
    const size_t at = static_cast<size_t>(x) * 4;
    const Reg p = V::load(row + at);
    const Reg l = STEP == UpscaleStep::FIRST ? V::first_repeated(p) : V::load(row + at - 4);
    const Reg r = STEP == UpscaleStep::LAST ? V::last_repeated(p) : V::load(row + at + 4);
    const Reg u = V::load(up + at);
    const Reg d = V::load(down + at);
    const Reg up_alike = V::alike(u, p);
    const Reg down_alike = V::alike(d, p);
    const Reg hp = V::half(p);
    const Reg hl = V::half(l);
    const Reg hr = V::half(r);
    const Reg hu = V::half(u);
    const Reg hd = V::half(d);
    auto corner = [&](Reg vertical_alike, Reg side, Reg vertical, Reg half_side, Reg half_vertical) {
        const Reg blends = V::and_not(vertical_alike, V::alike(side, vertical));
        return V::select(blends, V::add(hp, V::half(V::add(half_side, half_vertical))), p);
    };
    // In flat areas every pixel is like its vertical neighbour, so no
    // corner blends and the output row is the pixels doubled: the side
    // tests are skipped there.
    if (V::all(up_alike)) {
        V::store_pairs(top + 2 * static_cast<size_t>(x), p, p);
    } else {
        V::store_pairs(top + 2 * static_cast<size_t>(x), corner(up_alike, l, u, hl, hu),
                       corner(up_alike, r, u, hr, hu));
    }
    if (V::all(down_alike)) {
        V::store_pairs(bottom + 2 * static_cast<size_t>(x), p, p);
    } else {
        V::store_pairs(bottom + 2 * static_cast<size_t>(x), corner(down_alike, l, d, hl, hd),
                       corner(down_alike, r, d, hr, hd));
    }
}

// The whole image. A row wider than V::LANES runs vector steps only: one at
// its start, steps inside, and one that ends at its last pixel, overlapping
// the step before (it writes the same values again). Narrower rows take the
// per-pixel rule.
template <class V>
static inline void upscale_rows(const uint8_t* pixels, int32_t w, int32_t h, uint32_t* out, size_t stride) {
    const size_t row_bytes = static_cast<size_t>(w) * 4;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * row_bytes;
        const uint8_t* up = y > 0 ? row - row_bytes : row;
        const uint8_t* down = y + 1 < h ? row + row_bytes : row;
        uint32_t* top = out + static_cast<size_t>(2 * y) * stride;
        uint32_t* bottom = top + stride;
        if (w <= V::LANES) {
            upscale_span(row, up, down, 0, w, w, top, bottom);
            continue;
        }
        upscale_lanes<V, UpscaleStep::FIRST>(row, up, down, 0, top, bottom);
        for (int32_t x = V::LANES; x + V::LANES < w; x += V::LANES) {
            upscale_lanes<V, UpscaleStep::INSIDE>(row, up, down, x, top, bottom);
        }
        upscale_lanes<V, UpscaleStep::LAST>(row, up, down, w - V::LANES, top, bottom);
    }
}

}  // namespace pq
