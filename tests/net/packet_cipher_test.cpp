/*
 * Checks the packet cipher from its parts up to whole packets: the byte transform against a plain
 * model, AES-OFB against a published answer, then IV handling, headers, key parsing and round
 * trips. Expected values mostly come from outside the cipher, through the reference namespace, a
 * direct Aes256Ofb keystream or literal bytes. A cipher holds one IV per direction, and encrypt
 * and decrypt each advance their own, so the order of calls on one object decides the result. Two
 * peers stay in step only while both process the same packets in the same order.
 */
#include "net/packet_cipher.h"

#include "net/byte_transform.h"
#include "net/cipher_constants.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace pq {
namespace {

// The C++ standard fixes this engine's output for a given seed, so a failing length brings the
// same bytes on the next run. Each byte keeps the low eight bits of one draw.
std::vector<uint8_t> random_bytes(size_t length, uint32_t seed) {
    std::mt19937 engine(seed);
    std::vector<uint8_t> bytes(length);
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(engine());
    }
    return bytes;
}

// Counts up from 0x40 to 0x5f, so no two key bytes are equal and swapping any two gives a
// different key.
PacketCipher::Key test_key() {
    PacketCipher::Key key{};
    std::iota(key.begin(), key.end(), uint8_t{0x40});
    return key;
}

// A cipher keyed and seeded as a client right after a handshake.
PacketCipher make_cipher(PacketCipher::Iv send, PacketCipher::Iv receive) {
    PacketCipher cipher;
    cipher.set_key(test_key());
    cipher.set_ivs(send, receive);
    return cipher;
}

// The byte transform exactly as the protocol defines it, one byte at a time;
// the cipher's own version is vectorised and must give the same bytes.
namespace reference {

namespace cc = cipher_constants;

// The operand widens to int before the shift, so the cast is what drops bits above the eighth. For
// 0x81 by 1, 0x102 | 0x01 is 0x103, cut to 0x03.
uint8_t rotl(uint8_t x, unsigned n) {
    n %= 8;
    return n == 0 ? x : static_cast<uint8_t>(x << n | x >> (8 - n));
}

// Mirror of rotl: 0x81 by 1 gives 0xC0. A count of 0 does occur, because forward passes c % 8.
uint8_t rotr(uint8_t x, unsigned n) {
    n %= 8;
    return n == 0 ? x : static_cast<uint8_t>(x >> n | x << (8 - n));
}

// Works in place in three passes, each sweeping from the first byte to the last and then back over
// that sweep's output. The running xor h makes each byte depend on those already swept. An empty
// vector passes through untouched.
void forward(std::vector<uint8_t>& b) {
    const size_t length = b.size();
    for (int pass = 0; pass < 3; ++pass) {
        // Only the low byte of the length enters: a body of 300 bytes starts at 44. The counter
        // drops by one per byte and wraps from 0 to 255.
        uint8_t c = static_cast<uint8_t>(length);
        uint8_t h = 0;
        for (size_t i = 0; i < length; ++i, --c) {
            // h has to absorb the old b[i] before the next line overwrites it.
            h ^= static_cast<uint8_t>(rotl(b[i], cc::ROTATION_1) + c);
            b[i] = static_cast<uint8_t>(cc::BASE_K - rotr(h, c % 8));
        }
        c = static_cast<uint8_t>(length);
        h = 0;
        // Testing before decrementing lets the unsigned index handle byte 0 and then stop; a check
        // for i >= 0 would never fail.
        for (size_t i = length; i-- > 0; --c) {
            h ^= static_cast<uint8_t>(rotl(b[i], cc::ROTATION_2) + c);
            b[i] = rotr(h ^ cc::MASK_M, cc::ROTATION_1);
        }
    }
}

}  // namespace reference

// Paths this machine cannot run are skipped, so the last check makes sure that at least the
// bytewise one was compared. Trying each length from 0 to 1100 covers whole vector blocks as well
// as every size of leftover tail.
TEST(PacketCipher, EveryTransformImplementationMatchesTheBytewiseDefinition) {
    using byte_transform::Path;
    for (Path path : {Path::BYTEWISE, Path::SSE2, Path::AVX2}) {
        if (!byte_transform::available(path)) {
            continue;
        }
        for (size_t length = 0; length <= 1100; ++length) {
            auto original = random_bytes(length, static_cast<uint32_t>(length) * 31 + 1);
            auto expected = original;
            reference::forward(expected);
            auto bytes = original;
            byte_transform::forward(path, bytes.data(), bytes.size());
            ASSERT_EQ(bytes, expected) << "forward, path " << static_cast<int>(path) << ", length " << length;
            byte_transform::inverse(path, bytes.data(), bytes.size());
            ASSERT_EQ(bytes, original) << "inverse, path " << static_cast<int>(path) << ", length " << length;
        }
    }
    EXPECT_TRUE(byte_transform::available(Path::BYTEWISE));
}

// OFB encrypts the IV and xors the result into the data. With sixteen zero bytes as data the
// output is that first encrypted block itself, so a published block cipher answer can be compared
// directly.
TEST(Aes256Ofb, FirstKeystreamBlockIsTheFips197KnownAnswer) {
    // FIPS-197 appendix C.3: AES-256 of 00112233...ff under the key 000102...1f.
    Aes256Ofb aes;
    Aes256Ofb::Key key{};
    std::iota(key.begin(), key.end(), uint8_t{0});
    aes.set_key(key);
    Aes256Ofb::Block iv{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                        0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    std::vector<uint8_t> data(16, 0);
    aes.apply(iv, data.data(), data.size());
    const std::vector<uint8_t> expected = {0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf,
                                           0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89};
    EXPECT_EQ(data, expected);
}

TEST(PacketCipher, InverseTransformUndoesForwardForEveryLength) {
    std::vector<size_t> lengths(1001);
    std::iota(lengths.begin(), lengths.end(), size_t{0});
    lengths.insert(lengths.end(), {1455, 1456, 1457, 3000, 65535});
    for (size_t length : lengths) {
        auto original = random_bytes(length, static_cast<uint32_t>(length));
        auto bytes = original;
        PacketCipher::transform_forward(bytes.data(), bytes.size());
        // Below four bytes the check for a change is left out: an empty body cannot change, and a
        // very short one might map to itself by chance.
        if (length >= 4) {
            EXPECT_NE(bytes, original) << "length " << length;
        }
        PacketCipher::transform_inverse(bytes.data(), bytes.size());
        ASSERT_EQ(bytes, original) << "length " << length;
    }
}

// The first segment holds up to 1456 bytes and later ones up to 1460, so 3000 splits into 1456 +
// 1460 + 84. Each must begin again at the first keystream byte; a stream running on across the
// border would fail from 1457 bytes up.
TEST(PacketCipher, KeystreamRestartsAtEverySegment) {
    const PacketCipher::Iv iv = {0x12, 0x34, 0x56, 0x78};
    // The keystream of one full later segment, made straight from AES-OFB.
    Aes256Ofb aes;
    aes.set_key(test_key());
    Aes256Ofb::Block block{};
    for (size_t i = 0; i < block.size(); ++i) {
        // The four IV bytes repeated four times fill the sixteen-byte AES block.
        block[i] = iv[i % 4];
    }
    // Zeros turn into the bare keystream, and 1460 bytes are enough for the longest segment
    // compared below.
    std::vector<uint8_t> stream(1460, 0);
    aes.apply(block, stream.data(), stream.size());

    struct Case {
        size_t length;
        std::vector<size_t> segments;
    };
    const std::vector<Case> cases = {
        {2, {2}},       {17, {17}},           {64, {64}},           {65, {65}},
        {1456, {1456}}, {1457, {1456, 1}}, {2916, {1456, 1460}}, {3000, {1456, 1460, 84}}};
    for (const auto& c : cases) {
        PacketCipher cipher = make_cipher(iv, iv);
        // apply_keystream advances the IV it is handed, so it gets a copy and iv stays available
        // for the comparison.
        PacketCipher::Iv moving = iv;
        std::vector<uint8_t> body(c.length, 0);
        cipher.apply_keystream(moving, body.data(), body.size());
        size_t offset = 0;
        for (size_t segment : c.segments) {
            std::vector<uint8_t> got(body.begin() + offset, body.begin() + offset + segment);
            std::vector<uint8_t> want(stream.begin(), stream.begin() + segment);
            EXPECT_EQ(got, want) << "length " << c.length << ", segment at " << offset;
            offset += segment;
        }
        // Guards the table itself: segment lengths that did not add up to the body would leave its
        // end unchecked.
        EXPECT_EQ(offset, c.length);
        // One shuffle per packet, however many segments.
        EXPECT_EQ(moving, PacketCipher::shuffle_iv(iv)) << "length " << c.length;
    }
}

// The 5000-byte body spans four segments (1456 + 1460 + 1460 + 624), yet two encrypted packets
// must move the send IV by exactly two shuffles. The receive IV stays put until decrypt is called.
TEST(PacketCipher, EachPacketMovesOnlyItsDirectionByOneShuffle) {
    const PacketCipher::Iv send = {1, 2, 3, 4};
    const PacketCipher::Iv receive = {5, 6, 7, 8};
    PacketCipher cipher = make_cipher(send, receive);
    auto small = random_bytes(2, 1);
    auto large = random_bytes(5000, 2);
    cipher.encrypt(small.data(), small.size());
    cipher.encrypt(large.data(), large.size());
    EXPECT_EQ(cipher.send_iv(), PacketCipher::shuffle_iv(PacketCipher::shuffle_iv(send)));
    EXPECT_EQ(cipher.receive_iv(), receive);

    cipher.decrypt(small.data(), small.size());
    EXPECT_EQ(cipher.receive_iv(), PacketCipher::shuffle_iv(receive));
}

TEST(PacketCipher, ShuffleChangesTheIvAndDependsOnEveryByte) {
    const PacketCipher::Iv iv = {0x10, 0x20, 0x30, 0x40};
    PacketCipher::Iv shuffled = PacketCipher::shuffle_iv(iv);
    EXPECT_NE(shuffled, iv);
    for (size_t i = 0; i < iv.size(); ++i) {
        PacketCipher::Iv other = iv;
        // Flips a single bit, the smallest change possible, so a shuffle that ignored this byte
        // would give the same result and fail.
        other[i] ^= 1;
        EXPECT_NE(PacketCipher::shuffle_iv(other), shuffled) << "byte " << i;
    }
}

// The server takes the client's IVs in swapped order, since what one side sends the other
// receives. Both ciphers live through all the lengths, so an IV that drifted apart on one packet
// would also spoil the later ones.
TEST(PacketCipher, PeersWithMatchingIvsRoundTripInBothDirections) {
    const PacketCipher::Iv a = {0xde, 0xad, 0xbe, 0xef};
    const PacketCipher::Iv b = {0x01, 0x80, 0x7f, 0xff};
    PacketCipher client = make_cipher(a, b);
    PacketCipher server = make_cipher(b, a);
    for (size_t length : {2u, 17u, 1456u, 1457u, 3000u, 65535u}) {
        auto original = random_bytes(length, static_cast<uint32_t>(length) + 7);
        auto bytes = original;
        client.encrypt(bytes.data(), bytes.size());
        EXPECT_NE(bytes, original);
        server.decrypt(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, original) << "client to server, length " << length;
        EXPECT_EQ(client.send_iv(), server.receive_iv());

        // Reuses the buffer that the server has just restored, so the way back starts from the
        // same plain bytes.
        server.encrypt(bytes.data(), bytes.size());
        client.decrypt(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, original) << "server to client, length " << length;
        EXPECT_EQ(server.send_iv(), client.receive_iv());
    }
}

TEST(PacketCipher, WrongKeyDoesNotDecrypt) {
    const PacketCipher::Iv iv = {9, 9, 9, 9};
    PacketCipher client = make_cipher(iv, iv);
    PacketCipher other;
    PacketCipher::Key key = test_key();
    // One bit of the last key byte differs while the IVs agree, so the failure to decrypt can only
    // come from the key. Nothing reports a wrong key; the output is simply different bytes.
    key[31] ^= 1;
    other.set_key(key);
    other.set_ivs(iv, iv);
    auto original = random_bytes(64, 3);
    auto bytes = original;
    client.encrypt(bytes.data(), bytes.size());
    other.decrypt(bytes.data(), bytes.size());
    EXPECT_NE(bytes, original);
}

// The first header word mixes the last two IV bytes, low byte first (0x34, 0x12 read as 0x1234),
// with a constant. The second is the first xored with the length, so xoring both gives back 0x0102
// without knowing the IV. A sender must call make_header before encrypt, which moves the IV on.
TEST(PacketCipher, HeaderIsMadeFromTheSendIvBeforeEncryption) {
    const PacketCipher::Iv send = {0x00, 0x00, 0x34, 0x12};
    PacketCipher cipher = make_cipher(send, send);
    PacketCipher::Header header = cipher.make_header(0x0102);
    const uint16_t w0 = 0x1234 ^ cipher_constants::HEADER_CONSTANT;
    const uint16_t w1 = w0 ^ 0x0102;
    EXPECT_EQ(header, (PacketCipher::Header{static_cast<uint8_t>(w0), static_cast<uint8_t>(w0 >> 8),
                                            static_cast<uint8_t>(w1), static_cast<uint8_t>(w1 >> 8)}));
    EXPECT_EQ(PacketCipher::header_length(header.data()), 0x0102u);
    EXPECT_EQ(PacketCipher::header_word(send), w0);

    auto body = random_bytes(0x0102, 5);
    cipher.encrypt(body.data(), body.size());
    PacketCipher::Header late = cipher.make_header(0x0102);
    EXPECT_NE(late, header) << "a header made after encryption carries the next packet's IV";
    // The length still reads correctly from the late header, so header_length alone cannot reveal
    // the wrong call order.
    EXPECT_EQ(PacketCipher::header_length(late.data()), 0x0102u);
}

// The words are little endian: 0xaa, 0x55 and 0xa8, 0x55 read as 0x55aa and 0x55a8, whose xor is
// 2. The 65535 case shows that the result is not taken as signed.
TEST(PacketCipher, HeaderLengthIsTheXorOfItsWords) {
    struct Case {
        PacketCipher::Header header;
        size_t length;
    };
    const std::vector<Case> cases = {
        {{0x34, 0x12, 0x34, 0x12}, 0},         // equal words
        {{0x34, 0x12, 0x35, 0x12}, 1},
        {{0x00, 0x00, 0xff, 0xff}, 65535},
        {{0xaa, 0x55, 0xa8, 0x55}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PacketCipher::header_length(c.header.data()), c.length);
    }
}

TEST(PacketCipher, SeedTakesTheIvsFromTheHandshake) {
    std::array<uint8_t, 16> handshake{};
    // Each byte equals its own offset, so the expected IVs below show directly where seed reads:
    // offsets 7 to 10 for sending and 11 to 14 for receiving.
    std::iota(handshake.begin(), handshake.end(), uint8_t{0});
    PacketCipher cipher;
    cipher.seed(handshake.data());
    EXPECT_EQ(cipher.send_iv(), (PacketCipher::Iv{7, 8, 9, 10}));
    EXPECT_EQ(cipher.receive_iv(), (PacketCipher::Iv{11, 12, 13, 14}));
}

TEST(PacketCipher, ParseKeyAcceptsExactly64HexDigits) {
    // Mixes lower and upper case digits, as both must be accepted.
    const std::string good = "000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F";
    auto key = PacketCipher::parse_key(good);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ((*key)[0], 0x00);
    EXPECT_EQ((*key)[10], 0x0a);
    EXPECT_EQ((*key)[31], 0x1f);

    // Some entries miss the length by one digit; those with a space, a "g" or an "0x" prefix keep
    // 64 characters, so only a check of each digit can refuse them.
    const std::vector<std::string> bad = {
        "",
        good.substr(1),
        good + "0",
        " " + good.substr(1),
        good.substr(0, 63) + "g",
        "0x" + good.substr(2),
    };
    for (const auto& text : bad) {
        EXPECT_FALSE(PacketCipher::parse_key(text).has_value()) << '"' << text << '"';
    }
}

// Pins the wire format: a change of any fixed value or step breaks every
// server already deployed with these values.
TEST(PacketCipher, EncryptionOfAKnownBodyIsStable) {
    // Only the send IV matters here, because nothing is decrypted.
    PacketCipher cipher = make_cipher({0x11, 0x22, 0x33, 0x44}, {0, 0, 0, 0});
    std::vector<uint8_t> body = {0x18, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    cipher.encrypt(body.data(), body.size());
    const std::vector<uint8_t> expected = {0xD4, 0xEF, 0xAC, 0xBD, 0x7A, 0xA5, 0xFB, 0x5B, 0x09};
    EXPECT_EQ(body, expected);
    // Fixes the shuffle as well: peers that disagreed on it would still understand the first
    // packet but not the second.
    EXPECT_EQ(cipher.send_iv(), (PacketCipher::Iv{0xB4, 0x68, 0x36, 0x6E}));
}

}  // namespace
}  // namespace pq
