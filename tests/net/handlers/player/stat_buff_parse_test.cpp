// The stat-change and buff bodies read whole, in the order of the mask tables.
#include "net/handlers/player/buff_handler.h"
#include "net/handlers/player/change_stats_handler.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

std::vector<int8_t> body_of(const Packet& packet) {
    return std::vector<int8_t>(packet.body().begin() + 2, packet.body().end());
}

uint64_t bit(int n) {
    return uint64_t{1} << n;
}

TEST(StatChanges, MasksReadTheirFieldsInOrderAndWidth) {
    const struct {
        const char* name;
        uint32_t mask;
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
        EXPECT_FALSE(reader.available()) << c.name;
        ASSERT_EQ(changes.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].stat, c.expected[i].stat) << c.name << " #" << i;
            EXPECT_EQ(changes[i].value, c.expected[i].value) << c.name << " #" << i;
        }
        for (size_t length = 0; length < bytes.size(); ++length) {
            PacketReader cut(bytes.data(), length);
            EXPECT_THROW(parse_stat_changes(cut), PacketError) << c.name << " cut at " << length;
        }
    }
}

// An apply-buff body: the two masks, then ten bytes per buff whose value is
// its position, so the order shows in the records.
std::vector<int8_t> apply_body(uint64_t first, uint64_t second, int buffs, size_t extra = 0) {
    Packet packet(32);
    packet.i64(static_cast<int64_t>(first)).i64(static_cast<int64_t>(second));
    for (int i = 0; i < buffs; ++i)
        packet.i16(static_cast<int16_t>(i)).i32(1000000 + i).i32(60000);
    packet.zeros(extra);
    return body_of(packet);
}

std::vector<int32_t> ids_of(const std::vector<BuffRecord>& buffs) {
    std::vector<int32_t> ids;
    for (const BuffRecord& buff : buffs)
        ids.push_back(buff_stat_id(buff.stat));
    return ids;
}

TEST(BuffBodies, OrderFollowsTheMaskTables) {
    const struct {
        const char* name;
        uint64_t first;
        uint64_t second;
        std::vector<int32_t> ids;
    } cases[] = {
        {"none", 0, 0, {}},
        {"first word before second", bit(33), bit(33), {57, 23}},
        {"id 21 alone", 0, bit(6) | bit(33) | bit(35), {21}},
        {"id 21's bits and one more", 0, bit(0) | bit(6) | bit(33) | bit(35), {68, 6, 23, 25}},
        {"bit 6 only is id 6", 0, bit(6), {6}},
        {"69 before 7", 0, bit(7) | bit(8), {69, 7}},
        {"first word order", bit(52) | bit(51) | bit(50) | bit(33), 0, {57, 64, 56, 55}},
        {"unused bits are ignored", bit(0), bit(16) | bit(63), {}},
    };
    for (const auto& c : cases) {
        const std::vector<int8_t> bytes = apply_body(c.first, c.second, static_cast<int>(c.ids.size()));
        PacketReader reader(bytes.data(), bytes.size());
        const std::vector<BuffRecord> buffs = parse_applied_buffs(reader);
        EXPECT_EQ(ids_of(buffs), c.ids) << c.name;
        EXPECT_FALSE(reader.available()) << c.name;
        for (size_t i = 0; i < buffs.size(); ++i) {
            EXPECT_EQ(buffs[i].value, static_cast<int16_t>(i)) << c.name;
            EXPECT_EQ(buffs[i].skill_id, 1000000 + static_cast<int32_t>(i)) << c.name;
            EXPECT_EQ(buffs[i].duration, 60000) << c.name;
        }

        PacketReader cancel(bytes.data(), 16);
        std::vector<int32_t> cancelled;
        for (BuffStat stat : parse_cancelled_buffs(cancel))
            cancelled.push_back(buff_stat_id(stat));
        EXPECT_EQ(cancelled, c.ids) << c.name;
    }
}

TEST(BuffBodies, ShortTailDropsTheLastBuffsWithoutError) {
    // Three buffs named; the third has only nine bytes.
    std::vector<int8_t> bytes = apply_body(0, bit(1) | bit(2) | bit(3), 3);
    bytes.pop_back();
    PacketReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(ids_of(parse_applied_buffs(reader)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(reader.remaining(), 9u);

    // The masks themselves are required.
    for (size_t length = 0; length < 16; ++length) {
        PacketReader cut(bytes.data(), length);
        EXPECT_THROW(parse_applied_buffs(cut), PacketError) << "cut at " << length;
        PacketReader cut_cancel(bytes.data(), length);
        EXPECT_THROW(parse_cancelled_buffs(cut_cancel), PacketError) << "cut at " << length;
    }
}

}  // namespace
}  // namespace pq
