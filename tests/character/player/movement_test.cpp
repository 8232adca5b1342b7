/*
 * Checks how movement lists are decoded from and encoded to packet bytes, and how a decoded list
 * is reduced to a target. The Bytes builder puts bodies together for parse_movements, which takes
 * a count byte and then, for each fragment, a command byte and a body whose length depends on that
 * command. The writing tests go the other way and serialise a Movement, either built by hand or
 * taken from a physics object. The last test needs no bytes, since movement_target works on
 * Movement values directly.
 */
#include "character/player/movement.h"

#include "net/outgoing_opcodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pq {
namespace {

// Little-endian body builder for movement lists.
struct Bytes {
    std::vector<int8_t> data;

    Bytes& u8(int value) {
        data.push_back(static_cast<int8_t>(value));
        return *this;
    }
    // Writes the low byte first. Masking after the shift makes negative values work too: -5
    // becomes FB FF.
    Bytes& i16(int value) {
        u8(value & 0xFF);
        return u8((value >> 8) & 0xFF);
    }
    Bytes& fill(size_t count, int value = 0x11) {
        for (size_t i = 0; i < count; ++i) u8(value);
        return *this;
    }
    PacketReader reader() const { return PacketReader(data.data(), data.size()); }
};

struct CommandCase {
    uint8_t command;
    size_t body_bytes;  // after the command byte
    Movement::Kind kind;
};

// The sizes follow from the fields. The full absolute form has four coordinates, a foothold, a
// stance byte and a duration: 8 + 2 + 1 + 2 = 13. Two skipped bytes make it 15, leaving out
// foothold and duration gives 9, and the relative form has 4 + 1 + 2 = 7.
const CommandCase COMMANDS[] = {
    {0, 13, Movement::ABSOLUTE},  {5, 13, Movement::ABSOLUTE},        {17, 13, Movement::ABSOLUTE},
    {3, 9, Movement::TELEPORT},   {4, 9, Movement::TELEPORT},         {7, 9, Movement::ABSOLUTE},
    {8, 9, Movement::ABSOLUTE},   {9, 9, Movement::ABSOLUTE},         {11, 9, Movement::ABSOLUTE},
    {15, 15, Movement::ABSOLUTE_EXTRA}, {10, 1, Movement::NONE},      {14, 9, Movement::NONE},
    {21, 3, Movement::NONE},      {1, 7, Movement::RELATIVE},         {2, 7, Movement::RELATIVE},
    {6, 7, Movement::RELATIVE},   {12, 7, Movement::RELATIVE},        {13, 7, Movement::RELATIVE},
    {16, 7, Movement::RELATIVE},  {18, 7, Movement::RELATIVE},        {19, 7, Movement::RELATIVE},
    {20, 7, Movement::RELATIVE},  {22, 7, Movement::RELATIVE},
};

TEST(ParseMovements, EachCommandReadsItsFixedSizeAndKind) {
    for (const CommandCase& c : COMMANDS) {
        SCOPED_TRACE(static_cast<int>(c.command));
        // Two fragments of the same command, then one trailing byte that
        // must stay unread.
        Bytes b;
        // The second fragment proves the size: if the first body were read one byte short or long,
        // the next command byte would be taken from the filler and the count or the rest would no
        // longer match.
        b.u8(2).u8(c.command).fill(c.body_bytes).u8(c.command).fill(c.body_bytes).u8(0x7F);
        PacketReader reader = b.reader();
        const std::vector<Movement> list = parse_movements(reader);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].kind, c.kind);
        EXPECT_EQ(list[0].command, c.command);
        EXPECT_EQ(reader.remaining(), 1u);
    }
}

TEST(ParseMovements, FragmentCutShortRaisesThePacketError) {
    for (const CommandCase& c : COMMANDS) {
        SCOPED_TRACE(static_cast<int>(c.command));
        Bytes b;
        // One byte less than the command needs. For command 10, whose body is a single byte, this
        // leaves no body at all.
        b.u8(1).u8(c.command).fill(c.body_bytes - 1);
        PacketReader reader = b.reader();
        EXPECT_THROW(parse_movements(reader), PacketError);
    }
}

TEST(ParseMovements, FieldsOfEachForm) {
    struct Case {
        const char* name;
        Bytes bytes;
        Movement expected;
    };
    const Case cases[] = {
        {"full absolute",
         Bytes().u8(1).u8(0).i16(-5).i16(300).i16(-7).i16(290).i16(0xFFFE).u8(5).i16(480),
         Movement(Movement::ABSOLUTE, 0, -5, 300, -7, 290, 0xFFFE, 5, 480)},
        {"teleport",
         Bytes().u8(1).u8(3).i16(10).i16(20).i16(30).i16(40).u8(7),
         Movement(Movement::TELEPORT, 3, 10, 20, 30, 40, 0, 7, 0)},
        {"short absolute with the teleport's bytes",
         Bytes().u8(1).u8(7).i16(10).i16(20).i16(30).i16(40).u8(7),
         Movement(Movement::ABSOLUTE, 7, 10, 20, 30, 40, 0, 7, 0)},
        {"absolute with two skipped bytes",
         Bytes().u8(1).u8(15).i16(1).i16(2).i16(3).i16(4).i16(9).u8(0xAA).u8(0xBB).u8(13).i16(60),
         Movement(Movement::ABSOLUTE_EXTRA, 15, 1, 2, 3, 4, 9, 13, 60)},
        {"relative", Bytes().u8(1).u8(1).i16(-12).i16(4).u8(2).i16(90),
         Movement(Movement::RELATIVE, 1, -12, 4, 0, 0, 0, 2, 90)},
        {"position-less", Bytes().u8(1).u8(14).fill(9, 0x55), Movement(Movement::NONE, 14, 0, 0, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PacketReader reader = c.bytes.reader();
        const std::vector<Movement> list = parse_movements(reader);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0], c.expected);
    }
}

TEST(ParseMovements, CountZeroIsAnEmptyList) {
    Bytes b;
    b.u8(0).u8(0);
    PacketReader reader = b.reader();
    EXPECT_TRUE(parse_movements(reader).empty());
    EXPECT_EQ(reader.remaining(), 1u);
}

TEST(ParseMovements, CommandAbove22EndsTheListAndLeavesTheRestUnread) {
    for (int stop : {23, 30, 255}) {
        SCOPED_TRACE(stop);
        Bytes b;
        // Three fragments announced; the second command ends the list, and
        // what follows it (even a cut fragment) is never read.
        b.u8(3).u8(10).u8(0).u8(stop).u8(1).i16(5);
        PacketReader reader = b.reader();
        const std::vector<Movement> list = parse_movements(reader);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].command, 10);
        // The stopping command byte itself is consumed, so what remains is the 1 and the two bytes
        // of the 5.
        EXPECT_EQ(reader.remaining(), 3u);
    }
}

TEST(ParseMovements, CountBeyondTheBodyRaisesThePacketError) {
    Bytes b;
    // Two fragments are announced but the bytes end after the first, so the read of the second
    // command byte has to throw rather than return a short list.
    b.u8(2).u8(10).u8(0);
    PacketReader reader = b.reader();
    EXPECT_THROW(parse_movements(reader), PacketError);
}

TEST(ParseMovements, ReadsAllOf255Fragments) {
    Bytes b;
    // The largest count a byte can hold. Read as a signed byte it would be -1, and no fragment
    // would be parsed.
    b.u8(255);
    for (int i = 0; i < 255; ++i) {
        b.u8(1).i16(i).i16(-i).u8(4).i16(8);
    }
    b.u8(0x7F);
    PacketReader reader = b.reader();
    const std::vector<Movement> list = parse_movements(reader);
    ASSERT_EQ(list.size(), 255u);
    EXPECT_EQ(list[254].x, 254);
    EXPECT_EQ(list[254].y, -254);
    EXPECT_EQ(reader.remaining(), 1u);
}

TEST(WriteMovement, OneFragmentListReadsBackAsWritten) {
    const Movement sent(Movement::ABSOLUTE, 0, -300, 1200, -298, 1199, 0x8001, 5, 1);
    PacketWriter writer(0);
    write_movement(writer, sent);
    const std::vector<int8_t>& bytes = writer.bytes();
    // Opcode, count, command and the 13 bytes of a full absolute body. The reader below starts
    // after the two opcode bytes, because parse_movements expects the count first.
    ASSERT_EQ(bytes.size(), 2u + 1u + 1u + 13u);
    PacketReader reader(bytes.data() + 2, bytes.size() - 2);
    const std::vector<Movement> list = parse_movements(reader);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], sent);
    EXPECT_FALSE(reader.available());
}

TEST(MovePlayerPacket, CarriesTheRoundedPositionAndTheStanceByte) {
    PhysicsObject phobj(Point<int16_t>(0, 0));
    phobj.x = 100.4;
    phobj.y = 200.6;
    phobj.last_x = 99.5;
    phobj.last_y = -0.4;
    phobj.fhid = 17;
    const Movement own = own_movement(phobj, 4, true);
    // Positions are rounded, not cut: 200.6 gives 201, 99.5 gives 100 and -0.4 gives 0. The true
    // flag adds 1 to the stance, so 4 is sent as 5, while false leaves it at 4.
    EXPECT_EQ(own, Movement(Movement::ABSOLUTE, 0, 100, 201, 100, 0, 17, 5, 1));
    EXPECT_EQ(own_movement(phobj, 4, false).stance, 4);

    const MovePlayerPacket packet(own);
    Bytes expected;
    expected.i16(MOVE_PLAYER).fill(9, 0).u8(1).u8(0).i16(100).i16(201).i16(100).i16(0).i16(17).u8(5).i16(1);
    EXPECT_EQ(packet.bytes(), expected.data);
}

TEST(MovementTarget, TakesPositionAndStanceFromTheFragmentsThatCarryThem) {
    const Movement walk(Movement::ABSOLUTE, 0, 100, 50, 90, 50, 3, 2, 120);
    const Movement jump(Movement::TELEPORT, 3, 400, 10, 100, 50, 0, 6, 0);
    const Movement nudge(Movement::RELATIVE, 1, 7, -3, 0, 0, 0, 7, 30);
    const Movement filler(Movement::NONE, 10, 0, 0, 0, 0, 0, 0, 0);

    struct Case {
        const char* name;
        std::vector<Movement> list;
        std::optional<Point<int16_t>> position;
        std::optional<uint8_t> stance;
        bool teleport;
    };
    // The last fragment with an absolute position decides the position, and the last one with a
    // stance decides the stance, so the two may come from different fragments: walk then nudge
    // gives (100, 50) from the walk and 7 from the nudge. The teleport flag stays set even when a
    // later walk supplies the position.
    const Case cases[] = {
        {"empty list", {}, std::nullopt, std::nullopt, false},
        {"one absolute", {walk}, Point<int16_t>(100, 50), 2, false},
        {"relative last: the offset is no target", {walk, nudge}, Point<int16_t>(100, 50), 7, false},
        {"position-less last: not (0, 0)", {walk, filler}, Point<int16_t>(100, 50), 2, false},
        {"teleport before a walk", {jump, walk}, Point<int16_t>(100, 50), 2, true},
        {"only relative", {nudge}, std::nullopt, 7, false},
        {"only filler", {filler, filler}, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MovementTarget target = movement_target(c.list);
        EXPECT_EQ(target.position, c.position);
        EXPECT_EQ(target.stance, c.stance);
        EXPECT_EQ(target.teleport, c.teleport);
    }
}

}  // namespace
}  // namespace pq
