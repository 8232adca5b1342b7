#include "net/packet_cipher.h"

#include "net/cipher_constants.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pq {

namespace {

namespace cc = cipher_constants;

constexpr bool is_permutation_of_bytes(const std::array<uint8_t, 256>& table) {
    std::array<bool, 256> seen{};
    for (uint8_t value : table) {
        if (seen[value]) {
            return false;
        }
        seen[value] = true;
    }
    return true;
}

static_assert(is_permutation_of_bytes(cc::SHUFFLE_TABLE), "the shuffle table must be a permutation of 0..255");
static_assert(cc::SHUFFLE_ROTATION >= 1 && cc::SHUFFLE_ROTATION <= 31);
static_assert(cc::ROTATION_1 >= 1 && cc::ROTATION_1 <= 7);
static_assert(cc::ROTATION_2 >= 1 && cc::ROTATION_2 <= 7);

constexpr uint8_t rotl8(uint8_t x, unsigned n) {
    n &= 7;
    return static_cast<uint8_t>((x << n) | (x >> ((8 - n) & 7)));
}

constexpr uint8_t rotr8(uint8_t x, unsigned n) {
    n &= 7;
    return static_cast<uint8_t>((x >> n) | (x << ((8 - n) & 7)));
}

int hex_digit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

// The byte transform. Step A runs from the first byte to the last, step B
// from the last to the first; each carries a running XOR h and a count c that
// starts at the length (mod 256) and goes down by one per byte, so byte i
// sees c = L - i in step A and c = i + 1 in step B.
//
// The scalar loops below are the definition. On x86-64 the bulk of a body
// goes through SSE2 (16 bytes at a time: the running XOR becomes a prefix
// XOR, the rotation by c mod 8 repeats every 8 bytes and becomes a
// multiplication); the scalar loops then finish the remainder from the state
// that the vector loop hands over.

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

#if defined(__SSE2__)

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
    std::array<unsigned, 16> amount{};
    for (size_t j = 0; j < amount.size(); ++j) {
        unsigned n = static_cast<unsigned>(length - j) & 7;
        amount[j] = right ? (8 - n) & 7 : n;
    }
    return byte_rotation(amount);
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

#else

void step_a(uint8_t* b, size_t length) {
    step_a_scalar(b, 0, length, static_cast<uint8_t>(length), 0);
}

void step_b(uint8_t* b, size_t length) {
    step_b_scalar(b, length, 0);
}

void inverse_step_b(uint8_t* b, size_t length) {
    inverse_step_b_scalar(b, length, 0);
}

void inverse_step_a(uint8_t* b, size_t length) {
    inverse_step_a_scalar(b, 0, length, static_cast<uint8_t>(length), 0);
}

#endif

}  // namespace

std::optional<PacketCipher::Key> PacketCipher::parse_key(std::string_view hex) {
    Key key{};
    if (hex.size() != key.size() * 2) {
        return std::nullopt;
    }
    for (size_t i = 0; i < key.size(); ++i) {
        int high = hex_digit(hex[2 * i]);
        int low = hex_digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        key[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return key;
}

void PacketCipher::seed(const uint8_t* handshake) {
    std::copy_n(handshake + 7, 4, send_iv_.begin());
    std::copy_n(handshake + 11, 4, receive_iv_.begin());
}

void PacketCipher::set_ivs(const Iv& send, const Iv& receive) {
    send_iv_ = send;
    receive_iv_ = receive;
}

uint16_t PacketCipher::header_word(const Iv& iv) {
    return static_cast<uint16_t>((iv[3] << 8 | iv[2]) ^ cc::HEADER_CONSTANT);
}

PacketCipher::Header PacketCipher::make_header(size_t length) const {
    uint16_t w0 = header_word(send_iv_);
    auto w1 = static_cast<uint16_t>(w0 ^ static_cast<uint16_t>(length));
    return {static_cast<uint8_t>(w0), static_cast<uint8_t>(w0 >> 8), static_cast<uint8_t>(w1),
            static_cast<uint8_t>(w1 >> 8)};
}

size_t PacketCipher::header_length(const uint8_t* header) {
    auto w0 = static_cast<uint16_t>(header[0] | header[1] << 8);
    auto w1 = static_cast<uint16_t>(header[2] | header[3] << 8);
    return static_cast<uint16_t>(w0 ^ w1);
}

void PacketCipher::encrypt(uint8_t* bytes, size_t length) {
    transform_forward(bytes, length);
    apply_keystream(send_iv_, bytes, length);
}

void PacketCipher::decrypt(uint8_t* bytes, size_t length) {
    apply_keystream(receive_iv_, bytes, length);
    transform_inverse(bytes, length);
}

void PacketCipher::apply_keystream(Iv& iv, uint8_t* bytes, size_t length) {
    Aes256Ofb::Block block{};
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] = iv[i % 4];
    }
    size_t offset = 0;
    size_t segment = cc::FIRST_SEGMENT;
    while (offset < length) {
        size_t count = std::min(segment, length - offset);
        aes_.apply(block, bytes + offset, count);
        offset += count;
        segment = cc::NEXT_SEGMENT;
    }
    iv = shuffle_iv(iv);
}

PacketCipher::Iv PacketCipher::shuffle_iv(const Iv& iv) {
    const auto& t = cc::SHUFFLE_TABLE;
    uint8_t s0 = cc::SHUFFLE_SEED[0];
    uint8_t s1 = cc::SHUFFLE_SEED[1];
    uint8_t s2 = cc::SHUFFLE_SEED[2];
    uint8_t s3 = cc::SHUFFLE_SEED[3];
    for (uint8_t u : iv) {
        s0 = static_cast<uint8_t>(s0 + static_cast<uint8_t>(t[s1] - u));
        s1 = static_cast<uint8_t>(s1 - static_cast<uint8_t>(s2 ^ t[u]));
        auto n = static_cast<uint8_t>(s3 + static_cast<uint8_t>(t[u] - s0));
        s2 = static_cast<uint8_t>(s2 ^ static_cast<uint8_t>(u + t[s3]));
        s3 = n;
        uint32_t word = static_cast<uint32_t>(s0) | static_cast<uint32_t>(s1) << 8 |
                        static_cast<uint32_t>(s2) << 16 | static_cast<uint32_t>(s3) << 24;
        word = word << cc::SHUFFLE_ROTATION | word >> (32 - cc::SHUFFLE_ROTATION);
        s0 = static_cast<uint8_t>(word);
        s1 = static_cast<uint8_t>(word >> 8);
        s2 = static_cast<uint8_t>(word >> 16);
        s3 = static_cast<uint8_t>(word >> 24);
    }
    return {s0, s1, s2, s3};
}

void PacketCipher::transform_forward(uint8_t* bytes, size_t length) {
    for (int pass = 0; pass < 3; ++pass) {
        step_a(bytes, length);
        step_b(bytes, length);
    }
}

void PacketCipher::transform_inverse(uint8_t* bytes, size_t length) {
    for (int pass = 0; pass < 3; ++pass) {
        inverse_step_b(bytes, length);
        inverse_step_a(bytes, length);
    }
}

}  // namespace pq
