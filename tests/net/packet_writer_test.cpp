#include "net/packet_writer.h"

#include "app/core/configuration.h"
#include "net/packet_reader.h"
#include "net/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

std::vector<int8_t> written_bytes(std::initializer_list<int> values) {
    std::vector<int8_t> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<int8_t>(v));
    }
    return bytes;
}

TEST(PacketWriter, FieldEncodings) {
    struct Case {
        const char* name;
        std::function<void(PacketWriter&)> write;
        std::vector<int8_t> appended;
    };
    const std::vector<Case> cases = {
        {"nothing", [](PacketWriter&) {}, {}},
        {"byte", [](PacketWriter& w) { w.write_byte(-1); }, written_bytes({0xFF})},
        {"short", [](PacketWriter& w) { w.write_short(-2); }, written_bytes({0xFE, 0xFF})},
        {"int", [](PacketWriter& w) { w.write_int(1000000); }, written_bytes({0x40, 0x42, 0x0F, 0x00})},
        {"point", [](PacketWriter& w) { w.write_point({10, -10}); }, written_bytes({0x0A, 0x00, 0xF6, 0xFF})},
        {"string", [](PacketWriter& w) { w.write_string("abc"); }, written_bytes({0x03, 0x00, 'a', 'b', 'c'})},
        {"empty string", [](PacketWriter& w) { w.write_string(""); }, written_bytes({0x00, 0x00})},
        {"skip", [](PacketWriter& w) { w.skip(3); }, written_bytes({0, 0, 0})},
    };
    for (const auto& c : cases) {
        PacketWriter writer(24);
        c.write(writer);
        std::vector<int8_t> expected = written_bytes({0x18, 0x00});
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(writer.bytes(), expected) << c.name;
        EXPECT_TRUE(writer.valid()) << c.name;
    }
}

TEST(PacketWriter, WhatItWritesTheReaderReadsBack) {
    PacketWriter writer(-1);
    writer.write_byte(7);
    writer.write_short(-300);
    writer.write_int(-70000);
    writer.write_point({-5, 32767});
    writer.write_string("hello world");
    PacketReader reader(writer.bytes().data(), writer.bytes().size());
    EXPECT_EQ(static_cast<uint16_t>(reader.read_short()), 0xFFFF);
    EXPECT_EQ(reader.read_byte(), 7);
    EXPECT_EQ(reader.read_short(), -300);
    EXPECT_EQ(reader.read_int(), -70000);
    EXPECT_EQ(reader.read_point(), (Point<int16_t>{-5, 32767}));
    EXPECT_EQ(reader.read_string(), "hello world");
    EXPECT_FALSE(reader.available());
}

TEST(PacketWriter, LongStringsUseTheUnsignedLengthUpTo65535) {
    for (size_t length : {32767u, 32768u, 40000u, 65535u}) {
        PacketWriter writer(1);
        writer.write_string(std::string(length, 'z'));
        ASSERT_TRUE(writer.valid()) << length;
        PacketReader reader(writer.bytes().data(), writer.bytes().size());
        reader.skip_short();
        EXPECT_EQ(reader.read_string().size(), length);
        EXPECT_FALSE(reader.available());
    }
}

TEST(PacketWriter, TooLongStringIsRefusedAndThePacketIsNeverSent) {
    PacketWriter writer(1);
    writer.write_int(5);
    testing::internal::CaptureStdout();
    writer.write_string(std::string(65536, 'z'));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(writer.valid());
    EXPECT_EQ(writer.bytes().size(), 6u) << "nothing of the text is written";
    EXPECT_NE(out.find("not sent"), std::string::npos) << out;
    // Later fields still go in, but the packet stays refused.
    writer.write_string("ok");
    EXPECT_FALSE(writer.valid());
}

TEST(PacketWriter, TimeIsTheSteadyClockInMilliseconds) {
    auto now = [] {
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
    };
    uint32_t before = now();
    PacketWriter writer(1);
    writer.write_time();
    uint32_t after = now();
    PacketReader reader(writer.bytes().data(), writer.bytes().size());
    reader.skip_short();
    auto written = static_cast<uint32_t>(reader.read_int());
    EXPECT_LE(written - before, after - before);
}

TEST(PacketWriter, RandomValuesAreIndependentAndInRange) {
    PacketWriter writer(1);
    for (int i = 0; i < 8; ++i) {
        writer.write_random();
    }
    PacketReader reader(writer.bytes().data(), writer.bytes().size());
    reader.skip_short();
    std::vector<int32_t> values;
    while (reader.available()) {
        values.push_back(reader.read_int());
    }
    ASSERT_EQ(values.size(), 8u);
    for (int32_t v : values) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 2147483646);
    }
    std::sort(values.begin(), values.end());
    EXPECT_EQ(std::unique(values.begin(), values.end()), values.end()) << "values drawn in one millisecond repeat";
}

TEST(PacketWriter, HardwareInfoCarriesTheMachineIdentityTexts) {
    Configuration::get().set_machine_ids("0A1B2C3D4E5F", "01234567");
    Configuration::get().set_dashed_id("0A-1B-2C-3D-4E-5F");
    PacketWriter writer(1);
    writer.write_hardware_info();
    PacketReader reader(writer.bytes().data(), writer.bytes().size());
    reader.skip_short();
    EXPECT_EQ(reader.read_string(), Configuration::get().get_dashed_id());
    EXPECT_EQ(reader.read_string(), Configuration::get().get_combined_id());
    EXPECT_FALSE(reader.available());
    EXPECT_FALSE(Configuration::get().get_combined_id().empty());
}

TEST(PacketWriter, DispatchWhileNotConnectedLeavesTheBodyPlain) {
    ASSERT_FALSE(Session::get().is_connected());
    PacketWriter writer(24);
    writer.write_string("abc");
    auto before = writer.bytes();
    writer.dispatch();
    EXPECT_EQ(writer.bytes(), before);
}

TEST(PacketWriter, EachPacketStartsEmptyThoughTheBufferIsReused) {
    {
        PacketWriter first(7);
        first.skip(40);
        first.write_string("secret");
    }
    PacketWriter outer(8);
    outer.write_byte(1);
    {
        // Built while another packet is open: a buffer of its own.
        PacketWriter inner(9);
        inner.write_byte(2);
        EXPECT_EQ(inner.bytes(), written_bytes({9, 0, 2}));
    }
    EXPECT_EQ(outer.bytes(), written_bytes({8, 0, 1}));
}

TEST(HexToInt, UpperCaseDigitsOnly) {
    struct Case {
        std::string text;
        int32_t value;
    };
    const std::vector<Case> cases = {
        {"1F", 31}, {"1f", 1}, {"G7", 7}, {"", 0}, {"FF", 255}, {"0A", 10}, {"7FFFFFFF", 0x7FFFFFFF},
        {"FFFFFFFF", -1}, {"1-F", 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex_to_int(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace pq
