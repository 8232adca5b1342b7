// The two packets of the login window, byte for byte.
#include "app/core/configuration.h"
#include "ui/windows/login/login_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pq {
namespace {

std::vector<uint8_t> bytes_of(const PacketWriter& packet) {
    std::vector<uint8_t> out;
    for (int8_t b : packet.bytes())
        out.push_back(static_cast<uint8_t>(b));
    return out;
}

std::vector<uint8_t> string_field(const std::string& text) {
    std::vector<uint8_t> out = {static_cast<uint8_t>(text.size() & 0xFF), static_cast<uint8_t>(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

TEST(ClientStartPacket, IsOpcode35WithoutBody) {
    EXPECT_EQ(bytes_of(client_start_packet()), (std::vector<uint8_t>{35, 0}));
}

struct RequestCase {
    const char* name;
    std::string account;
    std::string password;
    std::string serial;
    std::vector<uint8_t> serial_bytes;
};

class LoginRequestPacket : public ::testing::TestWithParam<RequestCase> {};

TEST_P(LoginRequestPacket, CarriesTheTextsAsTypedZerosAndTheSerialLeastSignificantFirst) {
    const RequestCase& c = GetParam();
    Configuration::get().set_machine_ids("0123456789AB", c.serial);

    std::vector<uint8_t> expected = {1, 0};
    for (const std::string& text : {c.account, c.password}) {
        std::vector<uint8_t> field = string_field(text);
        expected.insert(expected.end(), field.begin(), field.end());
    }
    expected.insert(expected.end(), 6, 0);
    expected.insert(expected.end(), c.serial_bytes.begin(), c.serial_bytes.end());

    const PacketWriter packet = login_request_packet(c.account, c.password);
    EXPECT_TRUE(packet.valid());
    EXPECT_EQ(bytes_of(packet), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRequestPacket,
    ::testing::Values(
        RequestCase{"Plain", "player1", "secret99", "1A2B3C4D", {0x4D, 0x3C, 0x2B, 0x1A}},
        RequestCase{"BlanksKept", " ab c ", "  pass  ", "00FF10EE", {0xEE, 0x10, 0xFF, 0x00}},
        RequestCase{"MultiByteText", "\xC3\xA9t\xC3\xA9", "p\xC3\xA4ss\xC3\xB6rd", "DEADBEEF", {0xEF, 0xBE, 0xAD, 0xDE}},
        // Lower-case digits are not hexadecimal to the serial conversion: they are skipped.
        RequestCase{"LowerCaseSkipped", "acc", "passw", "a1B2c3D4", {0xD4, 0x03, 0xB2, 0x01}},
        // A short serial leaves the pairs it does not hold at 0.
        RequestCase{"ShortSerial", "acc", "passw", "12345", {0x00, 0x05, 0x34, 0x12}},
        RequestCase{"NoSerial", "acc", "passw", "", {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pq
