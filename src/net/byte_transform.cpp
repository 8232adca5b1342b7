#include "net/byte_transform.h"

#include "net/cipher_constants.h"

#include <array>

#if defined(__x86_64__) && defined(__GNUC__)
#define PQ_TRANSFORM_X86 1
#include <immintrin.h>
#endif

namespace pq::byte_transform {

namespace {

namespace cc = cipher_constants;

constexpr uint8_t rotl8(uint8_t x, unsigned n) {
    n &= 7;
    return static_cast<uint8_t>((x << n) | (x >> ((8 - n) & 7)));
}

constexpr uint8_t rotr8(uint8_t x, unsigned n) {
    n &= 7;
    return static_cast<uint8_t>((x >> n) | (x << ((8 - n) & 7)));
}

// The byte transform. Step A runs from the first byte to the last, step B
// from the last to the first; each carries a running XOR h and a count c that
// starts at the length (mod 256) and goes down by one per byte, so byte i
// sees c = L - i in step A and c = i + 1 in step B.
//
// The scalar loops below are the definition. On x86 the bulk of a body goes
// through SSE2, 16 bytes at a time, or AVX2, 32 at a time, where the CPU has
// it: the running XOR becomes a prefix XOR, and the rotation by c mod 8, which
// repeats every 8 bytes, becomes a multiplication. The scalar loops then
// finish the remainder from the state that the vector loop hands over.

void step_a_scalar(uint8_t* b, size_t begin, size_t end, uint8_t c, uint8_t h) {
    for (size_t i = begin; i < end; ++i) {
        uint8_t x = rotl8(b[i], cc::ROTATION_1);
        h ^= static_cast<uint8_t>(x + c);
        b[i] = static_cast<uint8_t>(cc::BASE_K - rotr8(h, c));
        --c;
    }
}

// Bytes [0, end) from end - 1 down, c = end at byte end - 1.
void step_b_scalar(uint8_t* b, size_t end, uint8_t h) {
    auto c = static_cast<uint8_t>(end);
    for (size_t i = end; i-- > 0;) {
        uint8_t x = rotl8(b[i], cc::ROTATION_2);
        h ^= static_cast<uint8_t>(x + c);
        b[i] = rotr8(static_cast<uint8_t>(h ^ cc::MASK_M), cc::ROTATION_1);
        --c;
    }
}

void inverse_step_b_scalar(uint8_t* b, size_t end, uint8_t p) {
    auto c = static_cast<uint8_t>(end);
    for (size_t i = end; i-- > 0;) {
        auto y = static_cast<uint8_t>(rotl8(b[i], cc::ROTATION_1) ^ cc::MASK_M);
        b[i] = rotr8(static_cast<uint8_t>((y ^ p) - c), cc::ROTATION_2);
        p = y;
        --c;
    }
}

void inverse_step_a_scalar(uint8_t* b, size_t begin, size_t end, uint8_t c, uint8_t p) {
    for (size_t i = begin; i < end; ++i) {
        uint8_t y = rotl8(static_cast<uint8_t>(cc::BASE_K - b[i]), c);
        b[i] = rotr8(static_cast<uint8_t>((y ^ p) - c), cc::ROTATION_1);
        p = y;
        --c;
    }
}


using Step = void (*)(uint8_t*, size_t);

struct Steps {
    Step a;
    Step b;
    Step inverse_a;
    Step inverse_b;
};

void scalar_step_a(uint8_t* b, size_t length) {
    step_a_scalar(b, 0, length, static_cast<uint8_t>(length), 0);
}

void scalar_step_b(uint8_t* b, size_t length) {
    step_b_scalar(b, length, 0);
}

void scalar_inverse_step_b(uint8_t* b, size_t length) {
    inverse_step_b_scalar(b, length, 0);
}

void scalar_inverse_step_a(uint8_t* b, size_t length) {
    inverse_step_a_scalar(b, 0, length, static_cast<uint8_t>(length), 0);
}

// The rotation amounts of a block that starts a multiple of 8 bytes from the
// start of the body: byte i is rotated by (L - i) mod 8 (right, for step A).
template <size_t N>
std::array<unsigned, N> count_amounts(size_t length, bool right) {
    std::array<unsigned, N> amount{};
    for (size_t j = 0; j < N; ++j) {
        unsigned n = static_cast<unsigned>(length - j) & 7;
        amount[j] = right ? (8 - n) & 7 : n;
    }
    return amount;
}

#if defined(PQ_TRANSFORM_X86)

namespace sse2 {


// Rotates every byte left by a constant.
template <unsigned N>
__m128i rotl_bytes(__m128i v) {
    static_assert(N >= 1 && N <= 7);
    __m128i high = _mm_and_si128(_mm_slli_epi16(v, N), _mm_set1_epi8(static_cast<char>((0xFF << N) & 0xFF)));
    __m128i low = _mm_and_si128(_mm_srli_epi16(v, 8 - N), _mm_set1_epi8(static_cast<char>(0xFF >> (8 - N))));
    return _mm_or_si128(high, low);
}

// Multipliers that rotate byte j of a block left by amount[j] (0..7): the byte
// times 2^n in a 16-bit lane holds x << n, whose two bytes OR to the rotation.
struct ByteRotation {
    __m128i even;
    __m128i odd;
};

ByteRotation byte_rotation(const std::array<unsigned, 16>& amount) {
    alignas(16) std::array<int16_t, 8> even{};
    alignas(16) std::array<int16_t, 8> odd{};
    for (size_t lane = 0; lane < 8; ++lane) {
        even[lane] = static_cast<int16_t>(1 << (amount[2 * lane] & 7));
        odd[lane] = static_cast<int16_t>(1 << (amount[2 * lane + 1] & 7));
    }
    return {_mm_load_si128(reinterpret_cast<const __m128i*>(even.data())),
            _mm_load_si128(reinterpret_cast<const __m128i*>(odd.data()))};
}

__m128i rotl_bytes(__m128i v, const ByteRotation& rotation) {
    const __m128i low_byte = _mm_set1_epi16(0x00FF);
    __m128i even = _mm_mullo_epi16(_mm_and_si128(v, low_byte), rotation.even);
    even = _mm_and_si128(_mm_or_si128(even, _mm_srli_epi16(even, 8)), low_byte);
    __m128i odd = _mm_mullo_epi16(_mm_srli_epi16(v, 8), rotation.odd);
    odd = _mm_slli_epi16(_mm_or_si128(odd, _mm_srli_epi16(odd, 8)), 8);
    return _mm_or_si128(even, odd);
}

// Byte j of the result is the XOR of bytes 0..j.
__m128i prefix_xor(__m128i v) {
    v = _mm_xor_si128(v, _mm_slli_si128(v, 1));
    v = _mm_xor_si128(v, _mm_slli_si128(v, 2));
    v = _mm_xor_si128(v, _mm_slli_si128(v, 4));
    return _mm_xor_si128(v, _mm_slli_si128(v, 8));
}

// Byte j of the result is the XOR of bytes j..15.
__m128i suffix_xor(__m128i v) {
    v = _mm_xor_si128(v, _mm_srli_si128(v, 1));
    v = _mm_xor_si128(v, _mm_srli_si128(v, 2));
    v = _mm_xor_si128(v, _mm_srli_si128(v, 4));
    return _mm_xor_si128(v, _mm_srli_si128(v, 8));
}

__m128i broadcast_first(__m128i v) {
    v = _mm_unpacklo_epi8(v, v);
    v = _mm_shufflelo_epi16(v, 0);
    return _mm_shuffle_epi32(v, 0);
}

__m128i broadcast_last(__m128i v) {
    return broadcast_first(_mm_srli_si128(v, 15));
}

// Byte j holds start - j (mod 256).
__m128i descending_bytes(size_t start) {
    alignas(16) std::array<uint8_t, 16> bytes{};
    for (size_t j = 0; j < bytes.size(); ++j) {
        bytes[j] = static_cast<uint8_t>(start - j);
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.data()));
}

// Byte j holds start + j (mod 256).
__m128i ascending_bytes(size_t start) {
    alignas(16) std::array<uint8_t, 16> bytes{};
    for (size_t j = 0; j < bytes.size(); ++j) {
        bytes[j] = static_cast<uint8_t>(start + j);
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.data()));
}

__m128i load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void store(uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

uint8_t first_byte(__m128i v) {
    return static_cast<uint8_t>(_mm_cvtsi128_si32(v));
}

uint8_t last_byte(__m128i v) {
    return static_cast<uint8_t>(_mm_extract_epi16(v, 7) >> 8);
}

// The rotation amounts of a block at a multiple of 16 from the start: the
// amount of byte i depends only on (L - i) mod 8, which repeats every 8 bytes.
ByteRotation count_rotation(size_t length, bool right) {
    return byte_rotation(count_amounts<16>(length, right));
}

void step_a(uint8_t* b, size_t length) {
    const __m128i k = _mm_set1_epi8(static_cast<char>(cc::BASE_K));
    const __m128i sixteen = _mm_set1_epi8(16);
    const ByteRotation rotation = count_rotation(length, true);
    __m128i c = descending_bytes(length);
    __m128i carry = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        __m128i x = rotl_bytes<cc::ROTATION_1>(load(b + i));
        __m128i running = prefix_xor(_mm_add_epi8(x, c));
        __m128i h = _mm_xor_si128(running, carry);
        store(b + i, _mm_sub_epi8(k, rotl_bytes(h, rotation)));
        // Off the critical path: the next carry needs only this block's total.
        carry = _mm_xor_si128(carry, broadcast_last(running));
        c = _mm_sub_epi8(c, sixteen);
    }
    step_a_scalar(b, i, length, static_cast<uint8_t>(length - i), first_byte(carry));
}

void step_b(uint8_t* b, size_t length) {
    const __m128i m = _mm_set1_epi8(static_cast<char>(cc::MASK_M));
    const __m128i sixteen = _mm_set1_epi8(16);
    __m128i carry = _mm_setzero_si128();
    size_t end = length;
    __m128i c = ascending_bytes(end - 16 + 1);
    for (; end >= 16; end -= 16) {
        __m128i x = rotl_bytes<cc::ROTATION_2>(load(b + end - 16));
        __m128i running = suffix_xor(_mm_add_epi8(x, c));
        __m128i h = _mm_xor_si128(running, carry);
        store(b + end - 16, rotl_bytes<8 - cc::ROTATION_1>(_mm_xor_si128(h, m)));
        carry = _mm_xor_si128(carry, broadcast_first(running));
        c = _mm_sub_epi8(c, sixteen);
    }
    step_b_scalar(b, end, first_byte(carry));
}

void inverse_step_b(uint8_t* b, size_t length) {
    const __m128i m = _mm_set1_epi8(static_cast<char>(cc::MASK_M));
    const __m128i sixteen = _mm_set1_epi8(16);
    __m128i next = _mm_setzero_si128();  // y of the block after this one
    size_t end = length;
    __m128i c = ascending_bytes(end - 16 + 1);
    for (; end >= 16; end -= 16) {
        __m128i y = _mm_xor_si128(rotl_bytes<cc::ROTATION_1>(load(b + end - 16)), m);
        __m128i p = _mm_or_si128(_mm_srli_si128(y, 1), _mm_slli_si128(next, 15));
        __m128i x = _mm_sub_epi8(_mm_xor_si128(y, p), c);
        store(b + end - 16, rotl_bytes<8 - cc::ROTATION_2>(x));
        next = y;
        c = _mm_sub_epi8(c, sixteen);
    }
    inverse_step_b_scalar(b, end, first_byte(next));
}

void inverse_step_a(uint8_t* b, size_t length) {
    const __m128i k = _mm_set1_epi8(static_cast<char>(cc::BASE_K));
    const __m128i sixteen = _mm_set1_epi8(16);
    const ByteRotation rotation = count_rotation(length, false);
    __m128i c = descending_bytes(length);
    __m128i previous = _mm_setzero_si128();  // y of the block before this one
    size_t i = 0;
    for (; i + 16 <= length; i += 16) {
        __m128i y = rotl_bytes(_mm_sub_epi8(k, load(b + i)), rotation);
        __m128i p = _mm_or_si128(_mm_slli_si128(y, 1), _mm_srli_si128(previous, 15));
        __m128i x = _mm_sub_epi8(_mm_xor_si128(y, p), c);
        store(b + i, rotl_bytes<8 - cc::ROTATION_1>(x));
        previous = y;
        c = _mm_sub_epi8(c, sixteen);
    }
    inverse_step_a_scalar(b, i, length, static_cast<uint8_t>(length - i), last_byte(previous));
}


}  // namespace sse2

namespace avx2 {

#define PQ_AVX2 __attribute__((target("avx2")))

template <unsigned N>
PQ_AVX2 __m256i rotl_bytes(__m256i v) {
    static_assert(N >= 1 && N <= 7);
    __m256i high = _mm256_and_si256(_mm256_slli_epi16(v, N), _mm256_set1_epi8(static_cast<char>((0xFF << N) & 0xFF)));
    __m256i low = _mm256_and_si256(_mm256_srli_epi16(v, 8 - N), _mm256_set1_epi8(static_cast<char>(0xFF >> (8 - N))));
    return _mm256_or_si256(high, low);
}

struct ByteRotation {
    __m256i even;
    __m256i odd;
};

PQ_AVX2 ByteRotation count_rotation(size_t length, bool right) {
    std::array<unsigned, 32> amount = count_amounts<32>(length, right);
    alignas(32) std::array<int16_t, 16> even{};
    alignas(32) std::array<int16_t, 16> odd{};
    for (size_t lane = 0; lane < 16; ++lane) {
        even[lane] = static_cast<int16_t>(1 << amount[2 * lane]);
        odd[lane] = static_cast<int16_t>(1 << amount[2 * lane + 1]);
    }
    return {_mm256_load_si256(reinterpret_cast<const __m256i*>(even.data())),
            _mm256_load_si256(reinterpret_cast<const __m256i*>(odd.data()))};
}

PQ_AVX2 __m256i rotl_bytes(__m256i v, const ByteRotation& rotation) {
    const __m256i low_byte = _mm256_set1_epi16(0x00FF);
    __m256i even = _mm256_mullo_epi16(_mm256_and_si256(v, low_byte), rotation.even);
    even = _mm256_and_si256(_mm256_or_si256(even, _mm256_srli_epi16(even, 8)), low_byte);
    __m256i odd = _mm256_mullo_epi16(_mm256_srli_epi16(v, 8), rotation.odd);
    odd = _mm256_slli_epi16(_mm256_or_si256(odd, _mm256_srli_epi16(odd, 8)), 8);
    return _mm256_or_si256(even, odd);
}

// Byte j of the result is the XOR of bytes 0..j.
PQ_AVX2 __m256i prefix_xor(__m256i v) {
    v = _mm256_xor_si256(v, _mm256_slli_si256(v, 1));
    v = _mm256_xor_si256(v, _mm256_slli_si256(v, 2));
    v = _mm256_xor_si256(v, _mm256_slli_si256(v, 4));
    v = _mm256_xor_si256(v, _mm256_slli_si256(v, 8));
    // Each half so far; the upper half also takes the lower half's total.
    __m256i low_total = _mm256_shuffle_epi8(_mm256_permute2x128_si256(v, v, 0x08), _mm256_set1_epi8(15));
    return _mm256_xor_si256(v, low_total);
}

// Byte j of the result is the XOR of bytes j..31.
PQ_AVX2 __m256i suffix_xor(__m256i v) {
    v = _mm256_xor_si256(v, _mm256_srli_si256(v, 1));
    v = _mm256_xor_si256(v, _mm256_srli_si256(v, 2));
    v = _mm256_xor_si256(v, _mm256_srli_si256(v, 4));
    v = _mm256_xor_si256(v, _mm256_srli_si256(v, 8));
    __m256i high_total = _mm256_shuffle_epi8(_mm256_permute2x128_si256(v, v, 0x81), _mm256_setzero_si256());
    return _mm256_xor_si256(v, high_total);
}

PQ_AVX2 __m256i broadcast_first(__m256i v) {
    __m256i in_lane = _mm256_shuffle_epi8(v, _mm256_setzero_si256());
    return _mm256_permute2x128_si256(in_lane, in_lane, 0x00);
}

PQ_AVX2 __m256i broadcast_last(__m256i v) {
    __m256i in_lane = _mm256_shuffle_epi8(v, _mm256_set1_epi8(15));
    return _mm256_permute2x128_si256(in_lane, in_lane, 0x11);
}

PQ_AVX2 __m256i descending_bytes(size_t start) {
    alignas(32) std::array<uint8_t, 32> bytes{};
    for (size_t j = 0; j < bytes.size(); ++j) {
        bytes[j] = static_cast<uint8_t>(start - j);
    }
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes.data()));
}

PQ_AVX2 __m256i ascending_bytes(size_t start) {
    alignas(32) std::array<uint8_t, 32> bytes{};
    for (size_t j = 0; j < bytes.size(); ++j) {
        bytes[j] = static_cast<uint8_t>(start + j);
    }
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes.data()));
}

PQ_AVX2 __m256i load(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

PQ_AVX2 void store(uint8_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

PQ_AVX2 uint8_t first_byte(__m256i v) {
    return static_cast<uint8_t>(_mm256_extract_epi8(v, 0));
}

PQ_AVX2 uint8_t last_byte(__m256i v) {
    return static_cast<uint8_t>(_mm256_extract_epi8(v, 31));
}

PQ_AVX2 void step_a(uint8_t* b, size_t length) {
    const __m256i k = _mm256_set1_epi8(static_cast<char>(cc::BASE_K));
    const __m256i step = _mm256_set1_epi8(32);
    const ByteRotation rotation = count_rotation(length, true);
    __m256i c = descending_bytes(length);
    __m256i carry = _mm256_setzero_si256();
    size_t i = 0;
    for (; i + 32 <= length; i += 32) {
        __m256i x = rotl_bytes<cc::ROTATION_1>(load(b + i));
        __m256i running = prefix_xor(_mm256_add_epi8(x, c));
        __m256i h = _mm256_xor_si256(running, carry);
        store(b + i, _mm256_sub_epi8(k, rotl_bytes(h, rotation)));
        carry = _mm256_xor_si256(carry, broadcast_last(running));
        c = _mm256_sub_epi8(c, step);
    }
    step_a_scalar(b, i, length, static_cast<uint8_t>(length - i), first_byte(carry));
}

PQ_AVX2 void step_b(uint8_t* b, size_t length) {
    const __m256i m = _mm256_set1_epi8(static_cast<char>(cc::MASK_M));
    const __m256i step = _mm256_set1_epi8(32);
    __m256i carry = _mm256_setzero_si256();
    size_t end = length;
    __m256i c = ascending_bytes(end - 32 + 1);
    for (; end >= 32; end -= 32) {
        __m256i x = rotl_bytes<cc::ROTATION_2>(load(b + end - 32));
        __m256i running = suffix_xor(_mm256_add_epi8(x, c));
        __m256i h = _mm256_xor_si256(running, carry);
        store(b + end - 32, rotl_bytes<8 - cc::ROTATION_1>(_mm256_xor_si256(h, m)));
        carry = _mm256_xor_si256(carry, broadcast_first(running));
        c = _mm256_sub_epi8(c, step);
    }
    step_b_scalar(b, end, first_byte(carry));
}

PQ_AVX2 void inverse_step_b(uint8_t* b, size_t length) {
    const __m256i m = _mm256_set1_epi8(static_cast<char>(cc::MASK_M));
    const __m256i step = _mm256_set1_epi8(32);
    __m256i next = _mm256_setzero_si256();  // y of the block after this one
    size_t end = length;
    __m256i c = ascending_bytes(end - 32 + 1);
    for (; end >= 32; end -= 32) {
        __m256i y = _mm256_xor_si256(rotl_bytes<cc::ROTATION_1>(load(b + end - 32)), m);
        // y shifted down one byte, the next block's first byte on top.
        __m256i p = _mm256_alignr_epi8(_mm256_permute2x128_si256(y, next, 0x21), y, 1);
        __m256i x = _mm256_sub_epi8(_mm256_xor_si256(y, p), c);
        store(b + end - 32, rotl_bytes<8 - cc::ROTATION_2>(x));
        next = y;
        c = _mm256_sub_epi8(c, step);
    }
    inverse_step_b_scalar(b, end, first_byte(next));
}

PQ_AVX2 void inverse_step_a(uint8_t* b, size_t length) {
    const __m256i k = _mm256_set1_epi8(static_cast<char>(cc::BASE_K));
    const __m256i step = _mm256_set1_epi8(32);
    const ByteRotation rotation = count_rotation(length, false);
    __m256i c = descending_bytes(length);
    __m256i previous = _mm256_setzero_si256();  // y of the block before this one
    size_t i = 0;
    for (; i + 32 <= length; i += 32) {
        __m256i y = rotl_bytes(_mm256_sub_epi8(k, load(b + i)), rotation);
        // y shifted up one byte, the previous block's last byte at the bottom.
        __m256i p = _mm256_alignr_epi8(y, _mm256_permute2x128_si256(y, previous, 0x03), 15);
        __m256i x = _mm256_sub_epi8(_mm256_xor_si256(y, p), c);
        store(b + i, rotl_bytes<8 - cc::ROTATION_1>(x));
        previous = y;
        c = _mm256_sub_epi8(c, step);
    }
    inverse_step_a_scalar(b, i, length, static_cast<uint8_t>(length - i), last_byte(previous));
}

#undef PQ_AVX2

}  // namespace avx2

#endif

constexpr Steps BYTEWISE_STEPS = {scalar_step_a, scalar_step_b, scalar_inverse_step_a, scalar_inverse_step_b};

const Steps* steps_of(Path path) {
    switch (path) {
        case Path::BYTEWISE:
            return &BYTEWISE_STEPS;
#if defined(PQ_TRANSFORM_X86)
        case Path::SSE2: {
            static constexpr Steps sse2_steps = {sse2::step_a, sse2::step_b, sse2::inverse_step_a,
                                                 sse2::inverse_step_b};
            return &sse2_steps;
        }
        case Path::AVX2: {
            static constexpr Steps avx2_steps = {avx2::step_a, avx2::step_b, avx2::inverse_step_a,
                                                 avx2::inverse_step_b};
            return __builtin_cpu_supports("avx2") ? &avx2_steps : nullptr;
        }
#endif
        default:
            return nullptr;
    }
}

const Steps& best_steps() {
    static const Steps* chosen = [] {
        for (Path path : {Path::AVX2, Path::SSE2}) {
            if (const Steps* s = steps_of(path)) {
                return s;
            }
        }
        return &BYTEWISE_STEPS;
    }();
    return *chosen;
}

void run_forward(const Steps& s, uint8_t* bytes, size_t length) {
    for (int pass = 0; pass < 3; ++pass) {
        s.a(bytes, length);
        s.b(bytes, length);
    }
}

void run_inverse(const Steps& s, uint8_t* bytes, size_t length) {
    for (int pass = 0; pass < 3; ++pass) {
        s.inverse_b(bytes, length);
        s.inverse_a(bytes, length);
    }
}

}  // namespace

void forward(uint8_t* bytes, size_t length) {
    run_forward(best_steps(), bytes, length);
}

void inverse(uint8_t* bytes, size_t length) {
    run_inverse(best_steps(), bytes, length);
}

bool available(Path path) {
    return steps_of(path) != nullptr;
}

bool forward(Path path, uint8_t* bytes, size_t length) {
    const Steps* s = steps_of(path);
    if (s != nullptr) {
        run_forward(*s, bytes, length);
    }
    return s != nullptr;
}

bool inverse(Path path, uint8_t* bytes, size_t length) {
    const Steps* s = steps_of(path);
    if (s != nullptr) {
        run_inverse(*s, bytes, length);
    }
    return s != nullptr;
}

}  // namespace pq::byte_transform
