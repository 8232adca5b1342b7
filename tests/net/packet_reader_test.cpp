/*
 * Checks that PacketReader decodes little-endian fields from a byte buffer and keeps exact track
 * of its position, also when a read fails. Most tests lay out a body by hand, read or skip through
 * it and compare values and positions. Failures arrive as PacketError, whose message names the
 * position where the failing step began; error_of turns it into a string to compare.
 */
#include "net/packet_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

// Takes ints because values such as 0xFE do not fit int8_t and would be refused as narrowing in a
// braced list; the cast turns 0xFE into -2.
std::vector<int8_t> bytes_of(std::initializer_list<int> values) {
    std::vector<int8_t> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<int8_t>(v));
    }
    return bytes;
}

// Runs the read and returns the message of the PacketError it must throw.
std::string error_of(const std::function<void()>& read) {
    // Only PacketError is caught, so an exception of another type fails the test by itself.
    try {
        read();
    } catch (const PacketError& error) {
        return error.what();
    }
    return "no error";
}

// Every field type follows the last without padding: 0x40, 0x42, 0x0F, 0x00 is 0x000F4240, or
// 1000000, and 0xF6, 0xFF is -10. The fields add up to the body's 20 bytes, so nothing may remain.
TEST(PacketReader, ReadsLittleEndianFields) {
    auto body = bytes_of({0x01, 0xFE, 0xFF, 0x40, 0x42, 0x0F, 0x00, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22,
                          0x11, 0x0A, 0x00, 0xF6, 0xFF, 0x80});
    PacketReader reader(body.data(), body.size());
    EXPECT_EQ(reader.read_byte(), 1);
    EXPECT_EQ(reader.read_short(), -2);
    EXPECT_EQ(reader.read_int(), 1000000);
    EXPECT_EQ(reader.read_long(), 0x1122334455667788LL);
    EXPECT_EQ(reader.read_point(), (Point<int16_t>{10, -10}));
    EXPECT_EQ(reader.read_byte(), -128);
    EXPECT_FALSE(reader.available());
    EXPECT_EQ(reader.remaining(), 0u);
}

// Other nonzero bytes such as 2 and 0xFF count as false, unlike a C++ conversion to bool.
TEST(PacketReader, BoolIsTrueOnlyForOne) {
    auto body = bytes_of({0x01, 0x00, 0x02, 0xFF});
    PacketReader reader(body.data(), body.size());
    EXPECT_TRUE(reader.read_bool());
    EXPECT_FALSE(reader.read_bool());
    EXPECT_FALSE(reader.read_bool());
    EXPECT_FALSE(reader.read_bool());
}

// The stated length counts the zero bytes too: five bytes are consumed for "abc", which puts the
// position at 7. A padded string has no length prefix and uses up its full width of 7 for "name".
TEST(PacketReader, StringsDropZeroBytes) {
    auto body = bytes_of({0x05, 0x00, 'a', 0x00, 'b', 0x00, 'c', 0x00, 0x00, 'n', 'a', 'm', 'e', 0x00, 0x00, 0x00});
    PacketReader reader(body.data(), body.size());
    EXPECT_EQ(reader.read_string(), "abc");
    EXPECT_EQ(reader.position(), 7u);
    EXPECT_EQ(reader.read_string(), "");
    EXPECT_EQ(reader.position(), 9u);
    EXPECT_EQ(reader.read_padded_string(7), "name");
    EXPECT_FALSE(reader.available());
}

TEST(PacketReader, LongStringLengthIsUnsigned) {
    // Read as a signed short, 0x9C40 would be -25536.
    std::vector<int8_t> body = {static_cast<int8_t>(0x40), static_cast<int8_t>(0x9C)};  // 40000
    body.resize(2 + 40000, 'x');
    PacketReader reader(body.data(), body.size());
    EXPECT_EQ(reader.read_string(), std::string(40000, 'x'));
}

TEST(PacketReader, InspectLeavesThePosition) {
    auto body = bytes_of({0x34, 0x12, 0x01});
    PacketReader reader(body.data(), body.size());
    EXPECT_EQ(reader.inspect_short(), 0x1234);
    EXPECT_EQ(reader.position(), 0u);
    EXPECT_EQ(reader.inspect_byte(), 0x34);
    // False because the byte under the position is 0x34, not 1.
    EXPECT_EQ(reader.inspect_bool(), false);
    reader.skip(2);
    EXPECT_TRUE(reader.inspect_bool());
    EXPECT_EQ(error_of([&] { reader.inspect_short(); }), "Packet Error: Stack underflow at 2");
    EXPECT_EQ(reader.position(), 2u);
}

// A failing read names where its failing step started and keeps what the
// earlier steps of the same field consumed.
TEST(PacketReader, ShortBodiesThrowWithThePosition) {
    // The body has body_length bytes and the read begins at start; failed_at is the position in
    // the message and position_after is where the reader is left.
    struct Case {
        const char* name;
        size_t body_length;
        size_t start;
        std::function<void(PacketReader&)> read;
        size_t failed_at;
        size_t position_after;
    };
    // Wide numbers are one step, so they fail where they start. A point is two shorts: from 6 in 9
    // bytes, x takes 6 and 7 and y fails at 8. Reading a string goes byte by byte and uses up what
    // is there, whereas skipping one checks its whole content at once and stays at 2, just behind
    // the length.
    const std::vector<Case> cases = {
        {"byte of empty body", 0, 0, [](PacketReader& r) { r.read_byte(); }, 0, 0},
        {"int with 2 left", 10, 8, [](PacketReader& r) { r.read_int(); }, 8, 8},
        {"long with 7 left", 7, 0, [](PacketReader& r) { r.read_long(); }, 0, 0},
        {"point failing on y", 9, 6, [](PacketReader& r) { r.read_point(); }, 8, 8},
        {"skip point failing on y", 9, 6, [](PacketReader& r) { r.skip_point(); }, 8, 8},
        {"string past the end", 20, 0, [](PacketReader& r) { r.read_string(); }, 20, 20},
        {"string without length", 1, 0, [](PacketReader& r) { r.read_string(); }, 0, 0},
        {"padded string past the end", 5, 2, [](PacketReader& r) { r.read_padded_string(4); }, 5, 5},
        {"skip string past the end", 4, 0, [](PacketReader& r) { r.skip_string(); }, 2, 2},
        {"skip", 3, 1, [](PacketReader& r) { r.skip(3); }, 1, 1},
        {"skip padded string", 3, 0, [](PacketReader& r) { r.skip_padded_string(4); }, 0, 0},
        {"inspect int", 3, 0, [](PacketReader& r) { r.inspect_int(); }, 0, 0},
    };
    for (const auto& c : cases) {
        // A body of 0x30 bytes whose first short states 0x3030 bytes.
        std::vector<int8_t> body(c.body_length, 0x30);
        PacketReader reader(body.data(), body.size());
        // Cannot throw itself, since start is never beyond the body in the table.
        reader.skip(c.start);
        EXPECT_EQ(error_of([&] { c.read(reader); }), "Packet Error: Stack underflow at " + std::to_string(c.failed_at))
            << c.name;
        EXPECT_EQ(reader.position(), c.position_after) << c.name;
    }
}

// The failed read_int leaves the position at 8, so the last two bytes can still be read as a
// short.
TEST(PacketReader, ReadingResumesAfterAFailedWiderRead) {
    std::vector<int8_t> body(10, 1);
    PacketReader reader(body.data(), body.size());
    reader.skip(8);
    EXPECT_THROW(reader.read_int(), PacketError);
    EXPECT_EQ(reader.read_short(), 0x0101);
    EXPECT_FALSE(reader.available());
}

// The fixed-size skips add up to 1 + 1 + 2 + 4 + 8 + 4 = 20, exactly the filler, so the string's
// length is found at the right place. Its two length bytes and two characters end at 24, leaving
// one byte.
TEST(PacketReader, SkipsMoveByTheFieldSize) {
    std::vector<int8_t> body(20, 0x11);
    for (int v : {2, 0, int{'h'}, int{'i'}, 0x7F}) {
        body.push_back(static_cast<int8_t>(v));
    }
    PacketReader reader(body.data(), body.size());
    reader.skip_bool();
    reader.skip_byte();
    reader.skip_short();
    reader.skip_int();
    reader.skip_long();
    reader.skip_point();
    EXPECT_EQ(reader.position(), 20u);
    // A skip of zero must leave the position alone, or the string length after it would be
    // misread.
    reader.skip(0);
    reader.skip_string();
    EXPECT_EQ(reader.position(), 24u);
    EXPECT_EQ(reader.remaining(), 1u);
    EXPECT_TRUE(reader.available());
}

TEST(PacketError, MessageHasThePrefix) {
    PacketError error("Stack underflow at 3");
    EXPECT_STREQ(error.what(), "Packet Error: Stack underflow at 3");
    // Binding to this reference compiles only while PacketError derives publicly from
    // std::runtime_error, so code that catches the base sees the same text.
    const std::runtime_error& base = error;
    EXPECT_STREQ(base.what(), "Packet Error: Stack underflow at 3");
}

}  // namespace
}  // namespace pq
