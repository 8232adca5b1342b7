// Moves of other characters, monsters and pets on the server's word.
#include "world_fixture.h"

#include "net/handlers/world/mob_moved_handler.h"

namespace pq {
namespace {

using testserver::Packet;

// An absolute fragment (command 0) at x, y.
Packet& at(Packet& packet, int16_t x, int16_t y, uint8_t stance) {
    // A fragment takes 14 bytes: the command, five 16-bit numbers, the stance and a last 16-bit
    // number. The same packet is returned, so a further command can be chained on.
    return packet.i8(0).i16(x).i16(y).i16(0).i16(0).i16(1).i8(static_cast<int8_t>(stance)).i16(30);
}

// Stops after the start point (10, 20). The caller must append the fragment count, also when it is
// 0, and then the fragments.
Packet mob_move(int32_t oid, int8_t action, int8_t dx, int8_t dy) {
    Packet packet(239);
    packet.i32(oid).i8(0).i8(0).i8(action).i8(0).i8(0).i8(dx).i8(dy).point(10, 20);
    return packet;
}

// As with mob_move, the fragment count is left to the caller.
Packet pet_move(int32_t owner, int8_t slot) {
    Packet packet(170);
    packet.i32(owner).i8(slot).i32(0);
    return packet;
}

class MoveHandlers : public test::WorldHandlerTest {
protected:
    // The pet starts at (-5, -5), a place no move in these tests leads to, so a pet that did not
    // move can be told from one that did.
    MoveHandlers() {
        player().set_pet(0, 5000000, "Pup", 1, {0, 0}, 0, 0);
        player().get_pet(0).set_position({-5, -5});
    }
    // Reads the position from the physics body, narrowed to 16 bits for comparison with the
    // coordinates sent.
    Point<int16_t> pet_at(uint8_t slot) {
        const PhysicsObject& body = player().get_pet(slot).get_body();
        return {static_cast<int16_t>(body.x), static_cast<int16_t>(body.y)};
    }
};

TEST_F(MoveHandlers, AMobMoveCarriesItsActionAimAndList) {
    Packet packet = mob_move(5, 26, -3, 2);
    // The count announces three fragments, but command 23 stands in the third place, so two
    // movements are read.
    at(packet.i8(3), 40, 0, 2);
    at(packet, 50, 0, 2);
    packet.i8(23).i16(99);  // command 23 ends the list; the rest is left unread
    const test::Body body(packet);
    PacketReader reader = body.reader();
    const MobMove move = read_mob_move(reader);
    EXPECT_EQ(move.oid, 5);
    EXPECT_EQ(move.action, 26);
    // The aim packs two signed bytes: dx -3 is 0xFD in the low half and dy 2 is the high half,
    // giving 0x02FD.
    EXPECT_EQ(move.aim, static_cast<int16_t>(0x02FD));
    EXPECT_EQ(move.start, Point<int16_t>(10, 20));
    ASSERT_EQ(move.movements.size(), 2u);
    EXPECT_EQ(move.movements[1].x, 50);

    // Command 23 as the second fragment: one fragment.
    Packet short_list = mob_move(5, 0, 0, 0);
    at(short_list.i8(2), 40, 0, 2).i8(23);
    const test::Body short_body(short_list);
    PacketReader short_reader = short_body.reader();
    EXPECT_EQ(read_mob_move(short_reader).movements.size(), 1u);

    // An empty list is handed on as such.
    const test::Body empty_body(std::move(mob_move(5, -128, 0, 0).i8(0)));
    PacketReader empty_reader = empty_body.reader();
    EXPECT_TRUE(read_mob_move(empty_reader).movements.empty());
    EXPECT_FALSE(empty_reader.available());

    // Dispatched for a monster that is there and for one that is not.
    Packet spawn(236);
    spawn.i32(5).i8(0).i32(100100).zeros(16).point(0, 0).i8(2).zeros(2).i16(1).i8(0).i8(0).zeros(4);
    dispatch(spawn);
    step();
    // The bytes left behind command 23 must not count as an error for the handler either.
    EXPECT_EQ(dispatch(packet), "");
    EXPECT_EQ(dispatch(std::move(mob_move(77, 26, 0, 0).i8(0))), "");
}

TEST_F(MoveHandlers, CharacterMovesForAnUnknownOidAreIgnored) {
    step();
    // The world is recorded after a step and compared after another, so a move that was merely
    // queued would have had time to show.
    const std::string before = world();
    Packet packet(185);
    packet.i32(4242).i32(0);
    at(packet.i8(1), 70, 0, 4);
    EXPECT_EQ(dispatch(packet), "");
    EXPECT_EQ(dispatch(std::move(Packet(185).i32(4242).i32(0).i8(0))), "");
    step();
    EXPECT_EQ(world(), before);
}

TEST_F(MoveHandlers, PetsTakeTheLastPositionedFragment) {
    const int32_t me = player().get_oid();
    // The cases run in order on one pet, and their order matters: the last three expect (61, -20),
    // the place where the fourth left it. Commands 10 and 14 carry no position, so the fragment
    // before them decides. Slot 5 falls back to slot 0, while slot 1, which is empty, moves
    // nothing.
    const struct {
        const char* name;
        Packet packet;
        Point<int16_t> expected;
    } cases[] = {
        {"slot 0", std::move(at(pet_move(me, 0).i8(1), 10, 0, 2)), {10, 0}},
        {"slot 5 moves slot 0", std::move(at(pet_move(me, 5).i8(1), 30, -10, 2)), {30, -10}},
        {"a trailing command 10", std::move(at(pet_move(me, 0).i8(2), 60, -20, 3).i8(10).i8(0)), {60, -20}},
        {"a trailing command 14", std::move(at(pet_move(me, 0).i8(2), 61, -20, 3).i8(14).zeros(9)), {61, -20}},
        {"an empty list", std::move(pet_move(me, 0).i8(0)), {61, -20}},
        {"an empty slot", std::move(at(pet_move(me, 1).i8(1), 90, 0, 2)), {61, -20}},
        {"another owner", std::move(at(pet_move(4242, 0).i8(1), 90, 0, 2)), {61, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dispatch(c.packet), "");
        EXPECT_EQ(pet_at(0), c.expected);
    }
}

TEST_F(MoveHandlers, CutMovesChangeNothing) {
    const int32_t me = player().get_oid();
    // Two fragments are sent so that a cut in the second leaves the first one whole; the pet must
    // not move to x 10 on the strength of that.
    Packet pet = pet_move(me, 0);
    at(pet.i8(2), 10, 0, 2);
    at(pet, 20, 0, 2);
    expect_cuts_change_nothing(pet);
    EXPECT_EQ(pet_at(0), Point<int16_t>(-5, -5));
    Packet mob = mob_move(5, 26, 1, 1);
    at(mob.i8(1), 40, 0, 2);
    expect_cuts_change_nothing(mob);
    expect_cuts_change_nothing(std::move(Packet(240).i32(5).i16(1).boolean(true).i16(10).i8(0).i8(0)));
}

}  // namespace
}  // namespace pq
