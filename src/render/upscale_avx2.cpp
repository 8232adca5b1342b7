// The AVX2 build of the upscale loop. Only this file is compiled with
// -mavx2 (see the top-level CMakeLists.txt), and it is only called when the
// processor has AVX2; it defines nothing with external linkage beyond the
// two functions below, so no AVX2 copy of a shared inline function can end
// up in code that runs on other processors.

#include "render/upscale_kernel.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace pq {

#if defined(__AVX2__)

namespace {

struct Avx2 {
    using Reg = __m256i;
    static constexpr int32_t LANES = 8;

    static Reg load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static Reg add(Reg a, Reg b) { return _mm256_add_epi8(a, b); }
    static Reg half(Reg v) { return _mm256_and_si256(_mm256_srli_epi32(v, 1), _mm256_set1_epi8(0x7F)); }
    // ~a & b
    static Reg and_not(Reg a, Reg b) { return _mm256_andnot_si256(a, b); }
    static Reg select(Reg mask, Reg a, Reg b) { return _mm256_blendv_epi8(b, a, mask); }
    // Whether every bit of the mask is set.
    static bool all(Reg mask) { return _mm256_testc_si256(mask, _mm256_set1_epi8(-1)) != 0; }
    // The pixels moved one place up, the first kept: p0 p0 p1 ... p6.
    static Reg first_repeated(Reg p) {
        return _mm256_permutevar8x32_epi32(p, _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6));
    }
    // The pixels moved one place down, the last kept: p1 ... p7 p7.
    static Reg last_repeated(Reg p) {
        return _mm256_permutevar8x32_epi32(p, _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 7));
    }
    // All ones in each pixel whose bytes differ by less than 40 in all.
    static Reg alike(Reg a, Reg b) {
        const Reg diff = _mm256_or_si256(_mm256_subs_epu8(a, b), _mm256_subs_epu8(b, a));
        // Unsigned differences times 1, summed in pairs: at most 510, no
        // saturation.
        const Reg pairs = _mm256_maddubs_epi16(diff, _mm256_set1_epi8(1));
        const Reg sums = _mm256_madd_epi16(pairs, _mm256_set1_epi16(1));
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(40), sums);
    }
    // Writes left[0], right[0], left[1], right[1]... (the unpacks work
    // within each 128-bit half, the permutes put the halves in order).
    static void store_pairs(uint32_t* out, Reg left, Reg right) {
        const Reg low = _mm256_unpacklo_epi32(left, right);
        const Reg high = _mm256_unpackhi_epi32(left, right);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8), _mm256_permute2x128_si256(low, high, 0x31));
    }
};

}  // namespace

bool upscale_avx2_built() {
    return true;
}

void upscale_avx2(const uint8_t* pixels, int32_t w, int32_t h, uint32_t* out, size_t stride) {
    upscale_rows<Avx2>(pixels, w, h, out, stride);
}

#else

bool upscale_avx2_built() {
    return false;
}

void upscale_avx2(const uint8_t*, int32_t, int32_t, uint32_t*, size_t) {}

#endif

}  // namespace pq
