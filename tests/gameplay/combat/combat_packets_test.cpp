// The bodies of the attack and skill packets, byte by byte.
#include "gameplay/combat/combat_packets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pq {
namespace {

// Little-endian bytes as the writer lays them out.
struct Bytes {
    // Calls are chained and append in the order written, so an expectation reads like the packet
    // from front to back.
    std::vector<uint8_t> v;
    Bytes& i8(uint32_t x) {
        v.push_back(static_cast<uint8_t>(x));
        return *this;
    }
    // The low byte goes first: 0x8000012C becomes 2C 01 00 80. Higher bits are cut off, which is
    // why negative values can be given as 0xFFFD and the like.
    Bytes& i16(uint32_t x) { return i8(x).i8(x >> 8); }
    Bytes& i32(uint32_t x) { return i16(x).i16(x >> 16); }
    Bytes& zero(size_t n) {
        v.insert(v.end(), n, 0);
        return *this;
    }
};

// The copy includes the two opcode bytes, so offsets into it count from the opcode.
std::vector<uint8_t> body(const PacketWriter& packet) {
    return std::vector<uint8_t>(packet.bytes().begin(), packet.bytes().end());
}

// The counts are given apart from the targets, so a test can ask for hits without any monster or
// for more than the packet can hold. Facing, stance and speed are fixed here and must agree with
// the bytes in fields; the bullet shows up only in ranged attacks.
AttackResult result(int32_t type, int32_t skill, uint8_t mobs, uint8_t hits) {
    AttackResult r;
    r.type = type;
    r.skill = skill;
    r.mob_count = mobs;
    r.hit_count = hits;
    r.to_left = true;
    r.stance = 5;
    r.speed = 4;
    r.bullet = 2070000;
    return r;
}

// The five bytes of extra, facing, stance, a zero and speed.
Bytes& fields(Bytes& b) { return b.i8(0).i8(1).i8(5).i8(0).i8(4); }

TEST(CombatPackets, CloseAttackOnTwoMobs) {
    AttackResult r = result(0, 1001004, 2, 1);
    r.targets[100] = {{250, false}};
    r.targets[200] = {{300, true}};
    Bytes b;
    // Both counts share one byte, monsters in the high four bits and hits in the low four: 0x21 is
    // two monsters with one hit each.
    b.i16(44).zero(1).i8(0x21).i32(1001004).zero(8);
    fields(b).zero(4);
    // Walks the same map as the packet does, so the blocks are expected in the map's own order. A
    // critical line has its top bit set: 300 is 0x12C and becomes 0x8000012C.
    for (const auto& [oid, lines] : r.targets)
        b.i32(static_cast<uint32_t>(oid)).zero(14).i32(lines[0].second ? 0x8000012Cu : 250u).zero(4);
    EXPECT_EQ(body(AttackPacket(r)), b.v);
}

TEST(CombatPackets, CriticalZeroHasNoCriticalBit) {
    AttackResult r = result(2, 0, 1, 1);
    // A critical line of zero damage is written as plain 0, without the top bit.
    r.targets[7] = {{0, true}};
    Bytes b;
    b.i16(46).zero(1).i8(0x11).i32(0).zero(8);
    fields(b).zero(4).i32(7).zero(14).i32(0).zero(4);
    EXPECT_EQ(body(AttackPacket(r)), b.v);
}

TEST(CombatPackets, RangedTails) {
    const struct {
        int32_t skill;
        size_t tail;
    } cases[] = {{3121004, 7}, {0, 3}, {3221001, 7}, {3001004, 3}};
    // No monster is hit, so the tail follows the bullet directly. 3121004 and 3221001 carry four
    // bytes more than the others.
    for (const auto& c : cases) {
        const AttackResult r = result(1, c.skill, 0, 1);
        Bytes b;
        b.i16(45).zero(1).i8(0x01).i32(static_cast<uint32_t>(c.skill)).zero(8);
        fields(b).zero(1).i8(1).i32(2070000).zero(c.tail);
        EXPECT_EQ(body(AttackPacket(r)), b.v) << c.skill;
    }
}

TEST(CombatPackets, ChargeFieldOnlyForItsSevenSkills) {
    for (const int32_t skill : {2121001, 2221001, 2321001, 5101004, 5201002, 14111006, 15101003, 2121002, 0}) {
        AttackResult r = result(0, skill, 0, 1);
        // Set for the last two skills as well, so that a missing field is due to the skill and not
        // to an empty charge.
        r.charge = 1000;
        const bool charged = skill != 2121002 && skill != 0;
        EXPECT_EQ(AttackPacket::has_charge(skill), charged) << skill;
        Bytes b;
        b.i16(44).zero(1).i8(0x01).i32(static_cast<uint32_t>(skill));
        if (charged)
            b.i32(1000);
        b.zero(8);
        fields(b).zero(4);
        EXPECT_EQ(body(AttackPacket(r)), b.v) << skill;
    }
}

TEST(CombatPackets, CountsNeverPassFifteen) {
    // Each count has only four bits: 18 hits would spill into the monster count, and 20 monsters
    // would not fit the byte. The blocks and lines must be cut to the same 15, or the body would
    // not match its own counts. The whole comes to 25 + 15 x 82 = 1255 bytes.
    AttackResult r = result(0, 0, 20, 18);
    for (int32_t oid = 1; oid <= 20; ++oid)
        r.targets[oid] = std::vector<DamageLine>(18, {5, false});
    const std::vector<uint8_t> bytes = body(AttackPacket(r));
    EXPECT_EQ(bytes[3], 0xFF);
    // Header of 2 + 1 + 1 + 4 + 8 + 5 + 4, then 15 blocks of 4 + 14 + 15 x 4 + 4.
    EXPECT_EQ(bytes.size(), 25u + 15u * (4u + 14u + 60u + 4u));
}

TEST(CombatPackets, UseSkillOpeningAndExtensions) {
    // Skips the two opcode bytes and the four bytes of time, whose value is not checked.
    const auto after_time = [](const UseSkillPacket& p) {
        return std::vector<uint8_t>(p.bytes().begin() + 6, p.bytes().end());
    };
    EXPECT_EQ(UseSkillPacket(1004, 1).bytes()[0], 91);
    // 1004 and 10001004 get two more zero bytes after the level. 11004 ends in the same four
    // digits but does not, so those digits alone do not decide it.
    EXPECT_EQ(after_time(UseSkillPacket(1004, 1)), Bytes().i32(1004).i16(1).zero(2).v);
    EXPECT_EQ(after_time(UseSkillPacket(10001004, 1)), Bytes().i32(10001004).i16(1).zero(2).v);
    EXPECT_EQ(after_time(UseSkillPacket(11004, 3)), Bytes().i32(11004).i16(3).v);

    UseSkillPacket pull(1121001, 10);
    pull.add_pulled({31, 32}, true);
    EXPECT_EQ(after_time(pull), Bytes().i32(1121001).i16(10).i32(2).i32(31).i8(1).i32(32).i8(1).i8(1).v);

    UseSkillPacket summon(3111002, 5);
    summon.add_summon({-3, 40}, false);
    // Negative coordinates are two's complement in 16 bits: -3 is 0xFFFD, and -20 below is 0xFFEC.
    EXPECT_EQ(after_time(summon), Bytes().i32(3111002).i16(5).i16(0xFFFD).i16(40).i8(0).v);

    UseSkillPacket move(12001, 2);
    move.add_move(4, {10, 20}, {300, -20});
    EXPECT_EQ(after_time(move), Bytes().i32(12001).i16(2).i8(4).i16(10).i16(20).i16(300).i16(0xFFEC).v);
}

TEST(CombatPackets, GoldExplosion) {
    AttackResult none = result(0, 4211006, 0, 1);
    Bytes b;
    b.i16(44).zero(1).i8(0x01).i32(4211006).zero(8);
    // Without targets or drops the counts are still written as zero, so the body keeps its closing
    // fields.
    fields(b).zero(4).zero(4).i8(0).i16(0);
    EXPECT_EQ(body(GoldExplosionAttackPacket(none, {})), b.v);

    AttackResult many = result(0, 4211006, 0, 1);
    for (int32_t oid = 1; oid <= 17; ++oid)
        many.targets[oid] = {{900, true}, {901, false}};
    const std::vector<uint8_t> bytes = body(GoldExplosionAttackPacket(many, {501, 502}));
    // 17 targets are held to 15. The low half stays at the hit count of 1 although each target has
    // two lines, because every block carries its own line count.
    EXPECT_EQ(bytes[3], 0xF1);
    // 15 blocks of oid, 4 zero, four int16 0, count, two lines, 4 zero.
    const size_t block = 4 + 4 + 8 + 1 + 8 + 4;
    ASSERT_EQ(bytes.size(), 25u + 15u * block + 4u + 1u + 2u * 5u + 2u);
    // No critical bit in this form.
    EXPECT_EQ(bytes[25 + 17], 0x84);
    EXPECT_EQ(bytes[25 + 20], 0x00);
    // The last 13 bytes are the drop count, two drops of 5 bytes and the closing int16.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 13, bytes.end()),
              Bytes().i8(2).i32(501).zero(1).i32(502).zero(1).i16(0).v);
}

TEST(CombatPackets, AimHitReactorAndPvp) {
    EXPECT_EQ(body(AimSkillPacket(12005, 0, 6, true)), Bytes().i16(93).i32(12005).i8(1).i8(0).i8(6).i8(1).v);

    // Stances 0 and 2 take the pose from the side, 1 for left and 3 for right. The odd stances in
    // the table come back unchanged.
    const struct {
        int16_t stance;
        bool to_left;
        int16_t pose;
    } poses[] = {{0, true, 1}, {0, false, 3}, {2, true, 1}, {2, false, 3}, {1, true, 1}, {5, false, 5}, {3, true, 3}};
    for (const auto& p : poses)
        EXPECT_EQ(HitReactorPacket::pose(p.stance, p.to_left), p.pose) << p.stance << p.to_left;
    EXPECT_EQ(body(HitReactorPacket(77, {100, -5}, 3)),
              Bytes().i16(205).i32(77).i16(100).i16(0xFFFB).i16(3).zero(4).i32(0).v);

    // A hit count of 0 is raised to 1, and so is a damage of 0.
    EXPECT_EQ(body(PvpAttackPacket(0, 0, {{9, 120}, {8, 0}})),
              Bytes().i16(261).i8(2).i32(0).i8(1).i32(9).i32(120).i32(8).i32(1).v);
    // Byte 7 follows the opcode, the target count and the skill, 2 + 1 + 4; it holds the hit
    // count, cut from 20 to 15.
    EXPECT_EQ(body(PvpAttackPacket(4211006, 20, {{9, 5}}))[7], 15);
}

}  // namespace
}  // namespace pq
