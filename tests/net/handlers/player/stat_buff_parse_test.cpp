// The stat-change bodies read whole, in the order of the mask table.
#include "net/handlers/player/change_stats_handler.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Drops the first two bytes, which hold the 16-bit opcode, because the parser starts at the body
// proper.
std::vector<int8_t> body_of(const Packet& packet) {
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

// Each case gives a mask and the values its bits call for, lowest bit first. The values are picked
// to show width and sign: -56 sent as a level comes back as 65480 (65536 - 56), -2 sent for bit
// 0x8 stays -2, and 5000000000 fits only a 64-bit EXP.
TEST(StatChanges, MasksReadTheirFieldsInOrderAndWidth) {
    const struct {
        const char* name;
        uint32_t mask;
        // Serves only to collect bytes; its own opcode is cut off before they are appended to the
        // real packet.
        Packet values;
        std::vector<StatChange> expected;
    } cases[] = {
        {"nothing", 0, Packet(31), {}},
        {"level then job, unsigned", 0x30, std::move(Packet(31).i16(-56).i16(-24)),
         {{BasicStat::LEVEL, 65480}, {BasicStat::JOB, 65512}}},
        {"int16 then int64", 0x4000 | 0x10000, std::move(Packet(31).i16(3).i64(5000000000)),
         {{BasicStat::ABILITY_POINTS, 3}, {BasicStat::EXP, 5000000000}}},
        {"bit 3 belongs to stat 18", 0x8, std::move(Packet(31).i16(-2)), {{BasicStat::EXTRA1, -2}}},
        {"look and gold", 0x1 | 0x2 | 0x4 | 0x40000, std::move(Packet(31).i16(2).i32(20005).i32(30040).i32(-9)),
         {{BasicStat::SKIN, 2}, {BasicStat::FACE, 20005}, {BasicStat::HAIR, 30040}, {BasicStat::MONEY, -9}}},
        {"HP 0", 0x400, std::move(Packet(31).i32(0)), {{BasicStat::HP, 0}}},
        {"HP 50 and its maximum", 0x400 | 0x800, std::move(Packet(31).i32(50).i32(700)),
         {{BasicStat::HP, 50}, {BasicStat::MAXHP, 700}}},
    };
    for (const auto& c : cases) {
        Packet packet(31);
        packet.boolean(true).i32(static_cast<int32_t>(c.mask));
        packet.bytes(std::vector<uint8_t>(c.values.body().begin() + 2, c.values.body().end()));
        const std::vector<int8_t> bytes = body_of(packet);
        PacketReader reader(bytes.data(), bytes.size());
        const std::vector<StatChange> changes = parse_stat_changes(reader);
        // A byte left over would mean that some field was read too narrow.
        EXPECT_FALSE(reader.available()) << c.name;
        ASSERT_EQ(changes.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].stat, c.expected[i].stat) << c.name << " #" << i;
            EXPECT_EQ(changes[i].value, c.expected[i].value) << c.name << " #" << i;
        }
        // Tries each shorter prefix, from the empty body to one byte missing. With mask 0 the cut
        // falls in the flag or the mask itself, and it must still throw.
        for (size_t length = 0; length < bytes.size(); ++length) {
            PacketReader cut(bytes.data(), length);
            EXPECT_THROW(parse_stat_changes(cut), PacketError) << c.name << " cut at " << length;
        }
    }
}

}  // namespace
}  // namespace pq
