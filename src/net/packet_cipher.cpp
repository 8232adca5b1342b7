/*
 * Turns packet bodies into their encrypted form and back, with a separate IV for each direction.
 * Once the key and IVs are set, a sender calls make_header before encrypt, because encrypt
 * replaces the send IV that the header is derived from. A receiver gets the body length from
 * header_length and hands the body to decrypt. Both directions run through apply_keystream, which
 * ends by shuffling the IV it was given.
 */
#include "net/packet_cipher.h"
#include "net/hex_digit.h"

#include "net/cipher_constants.h"

#include "net/byte_transform.h"

#include <algorithm>

namespace pq {

namespace {

namespace cc = cipher_constants;

// A table of 256 entries without a repeat holds each byte value exactly once, so finding no
// duplicate is proof enough.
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
// shuffle_iv also shifts right by 32 minus this amount; a rotation of 0 would make that a 32-bit
// shift of a 32-bit word, which is undefined.
static_assert(cc::SHUFFLE_ROTATION >= 1 && cc::SHUFFLE_ROTATION <= 31);
static_assert(cc::ROTATION_1 >= 1 && cc::ROTATION_1 <= 7);
static_assert(cc::ROTATION_2 >= 1 && cc::ROTATION_2 <= 7);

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

// The handshake needs at least 15 readable bytes, since the second copy ends at index 14.
void PacketCipher::seed(const uint8_t* handshake) {
    std::copy_n(handshake + 7, 4, send_iv_.begin());
    std::copy_n(handshake + 11, 4, receive_iv_.begin());
}

void PacketCipher::set_ivs(const Iv& send, const Iv& receive) {
    send_iv_ = send;
    receive_iv_ = receive;
}

// Depends on the last two IV bytes alone, iv[3] being the high one: 0x12 in iv[2] and 0x34 in
// iv[3] make 0x3412 before the XOR.
uint16_t PacketCipher::header_word(const Iv& iv) {
    return static_cast<uint16_t>((iv[3] << 8 | iv[2]) ^ cc::HEADER_CONSTANT);
}

PacketCipher::Header PacketCipher::make_header(size_t length) const {
    uint16_t w0 = header_word(send_iv_);
    // The cast keeps the low 16 bits of the length. With w0 = 0x3412 and length 5, w1 is 0x3417;
    // header_length XORs the two words and gets 5 back without knowing the IV.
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

// Takes the layers off in the reverse order of encrypt: the transform can be inverted only after
// the keystream is removed.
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
    // One shuffle per call, however many segments the body took; an empty body moves the IV on as
    // well.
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
        // The new s3 is built from the new s0 and the old s3. It waits in n because the next line
        // still reads the old s3.
        auto n = static_cast<uint8_t>(s3 + static_cast<uint8_t>(t[u] - s0));
        s2 = static_cast<uint8_t>(s2 ^ static_cast<uint8_t>(u + t[s3]));
        s3 = n;
        // Packs the four bytes with s0 lowest, so that the left rotation carries bits from one
        // byte into another, then unpacks them in the same order.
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
    byte_transform::forward(bytes, length);
}

void PacketCipher::transform_inverse(uint8_t* bytes, size_t length) {
    byte_transform::inverse(bytes, length);
}

}  // namespace pq
