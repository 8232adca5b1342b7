/*
 * Doubles an image in both directions with the fastest kernel that fits the processor and the
 * width, and fills the border around a finished image. upscale_image settles the kernel first,
 * then runs the per-pixel loop here, the shared vector loop with the SSE2 registers defined here,
 * or the separately built AVX2 loop. The availability test guards that choice, so an AVX2 request
 * on a processor without it ends up on another kernel.
 */
#include "render/upscale.h"

#include "render/upscale_kernel.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pq {

namespace {

// Below this width the wider AVX2 steps leave more of each row to the
// per-pixel rule than they save (measured with bench_render_upscale).
constexpr int32_t AVX2_MIN_WIDTH = 16;

void upscale_scalar(const uint8_t* pixels, int32_t w, int32_t h, uint32_t* out, size_t stride) {
    const size_t row_bytes = static_cast<size_t>(w) * 4;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * row_bytes;
        // The first and last rows act as their own missing neighbour, so nothing outside the image
        // is read and no blending happens across that edge.
        const uint8_t* up = y > 0 ? row - row_bytes : row;
        const uint8_t* down = y + 1 < h ? row + row_bytes : row;
        uint32_t* top = out + static_cast<size_t>(2 * y) * stride;
        upscale_span(row, up, down, 0, w, w, top, top + stride);
    }
}

#if defined(__SSE2__)
// The register operations upscale_rows needs, four pixels at a time. Rows of four pixels or fewer
// never reach them.
struct Sse2 {
    using Reg = __m128i;
    static constexpr int32_t LANES = 4;

    static Reg load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    // Bytes wrap on overflow, but the kernel adds only halved values: at most 127 + 127 = 254.
    static Reg add(Reg a, Reg b) { return _mm_add_epi8(a, b); }
    // SSE2 has no byte shift, so the 32-bit shift drags each byte's low bit into the byte below,
    // and the mask clears it.
    static Reg half(Reg v) { return _mm_and_si128(_mm_srli_epi32(v, 1), _mm_set1_epi8(0x7F)); }
    // ~a & b
    static Reg and_not(Reg a, Reg b) { return _mm_andnot_si128(a, b); }
    static Reg select(Reg mask, Reg a, Reg b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
    // Whether every bit of the mask is set.
    static bool all(Reg mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
    // The pixels moved one place up, the first kept: p0 p0 p1 p2.
    static Reg first_repeated(Reg p) { return _mm_shuffle_epi32(p, _MM_SHUFFLE(2, 1, 0, 0)); }
    // The pixels moved one place down, the last kept: p1 p2 p3 p3.
    static Reg last_repeated(Reg p) { return _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 2, 1)); }
    // All ones in each pixel whose bytes differ by less than 40 in all.
    static Reg alike(Reg a, Reg b) {
        // One of the two saturating differences is zero in each byte, so OR gives the absolute
        // difference. The next steps add the four bytes of a pixel: 10, 10, 10 and 9 make 39 and
        // pass, while four tens make 40 and fail.
        const Reg diff = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
        const Reg pairs = _mm_add_epi16(_mm_and_si128(diff, _mm_set1_epi16(0xFF)), _mm_srli_epi16(diff, 8));
        const Reg sums = _mm_madd_epi16(pairs, _mm_set1_epi16(1));
        return _mm_cmplt_epi32(sums, _mm_set1_epi32(40));
    }
    // Writes left[0], right[0], left[1], right[1]...
    static void store_pairs(uint32_t* out, Reg left, Reg right) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(left, right));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(left, right));
    }
};
#endif

bool processor_has_avx2() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // Static, so the processor is asked once.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

}  // namespace

bool upscale_kernel_available(UpscaleKernel kernel) {
    switch (kernel) {
    case UpscaleKernel::AUTO:
    case UpscaleKernel::SCALAR:
        return true;
    case UpscaleKernel::SSE2:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    case UpscaleKernel::AVX2:
        return upscale_avx2_built() && processor_has_avx2();
    }
    return false;
}

UpscaleKernel upscale_kernel_for(int32_t width) {
    // AUTO at width 15 therefore takes SSE2 where it is built in, even if AVX2 is present.
    if (width >= AVX2_MIN_WIDTH && upscale_kernel_available(UpscaleKernel::AVX2)) {
        return UpscaleKernel::AVX2;
    }
    if (upscale_kernel_available(UpscaleKernel::SSE2)) {
        return UpscaleKernel::SSE2;
    }
    return UpscaleKernel::SCALAR;
}

void upscale_image(UpscaleKernel kernel, const uint8_t* pixels, int32_t w, int32_t h, uint32_t* out,
                   size_t stride) {
    // The width limit applies only on this path; an available kernel named by the caller is kept
    // at any width.
    if (kernel == UpscaleKernel::AUTO || !upscale_kernel_available(kernel)) {
        kernel = upscale_kernel_for(w);
    }
    switch (kernel) {
    case UpscaleKernel::AVX2:
        upscale_avx2(pixels, w, h, out, stride);
        return;
#if defined(__SSE2__)
    case UpscaleKernel::SSE2:
        upscale_rows<Sse2>(pixels, w, h, out, stride);
        return;
#endif
    default:
        upscale_scalar(pixels, w, h, out, stride);
        return;
    }
}

void repeat_edges(uint32_t* out, int32_t w, int32_t h) {
    const size_t stride = static_cast<size_t>(w) + 2;
    for (int32_t y = 1; y <= h; ++y) {
        uint32_t* row = out + static_cast<size_t>(y) * stride;
        // Columns go before rows: the row copies below then carry the filled side pixels into the
        // four corners. For a 1 x 1 image, the middle row becomes p p p and is copied above and
        // below.
        row[0] = row[1];
        row[w + 1] = row[w];
    }
    std::memcpy(out, out + stride, stride * 4);
    std::memcpy(out + (static_cast<size_t>(h) + 1) * stride, out + static_cast<size_t>(h) * stride, stride * 4);
}

}  // namespace pq
