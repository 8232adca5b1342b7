/*
 * Drives the Stage's other characters with spawns, moves, looks and cursor input, then checks the
 * objects held and the packets the scripted server received. send_spawn only queues: a character
 * can be found after the next update, so the tests call update between spawning and looking.
 * Removal and cursor calls act at once. Clicks also read the shared MiniRooms, which decides what
 * request a click sends. Packet checks drop movement packets first and expect END as the last
 * entry.
 */
#include "gameplay/mapobjects/map_chars.h"

#include "character/mini_rooms.h"
#include "character/other_char.h"

#include "../../support/stage_server_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Level and job are only filled in; no test here reads them back.
CharSpawn character(int32_t oid, P position, const std::string& name = "Wren") {
    CharSpawn spawn;
    spawn.oid = oid;
    spawn.level = 30;
    spawn.job = 100;
    spawn.name = name;
    spawn.position = position;
    return spawn;
}

// The Stage's other characters, on a demo map with the scripted server that
// takes what a click sends; mini rooms are forgotten after each test.
class MapChars : public test::StageServerTest {
protected:
    void SetUp() override {
        StageServerTest::SetUp();
        enter();
    }
    void TearDown() override {
        MiniRooms::get().clear();
        StageServerTest::TearDown();
    }
    pq::MapChars& chars() { return stage.get_chars(); }
    void update() { chars().update(stage.get_physics()); }
};

TEST_F(MapChars, AMoveOrLookInTheSpawnsStepIsLost) {
    chars().send_spawn(character(5, P(100, 200)));
    // The character is still queued, so this move to x 400 finds nobody and is dropped, not kept
    // for later. After the update the last move still has the spawn's x of 100, and the face of
    // the dropped look stays 0.
    chars().send_movement(5, {Movement(400, 200, 100, 200, Char::WALK, 100)});
    LookEntry look;
    look.face = 20001;
    chars().update_look(5, look);
    update();
    const OtherChar* wren = chars().get_char(5);
    ASSERT_NE(wren, nullptr);
    EXPECT_EQ(wren->get_last_move().x, 100) << "the move came before the character";
    EXPECT_EQ(wren->get_look().get_face_id(), 0);
    // The Stage looks up other characters and the player by the same call; an oid that belongs to
    // neither gives null.
    EXPECT_EQ(stage.get_character(5), wren);
    EXPECT_FALSE(stage.is_player(5));
    EXPECT_TRUE(stage.is_player(stage.get_player().get_oid()));
    EXPECT_EQ(stage.get_character(stage.get_player().get_oid()), &stage.get_player());
    EXPECT_EQ(stage.get_character(6), nullptr);
}

TEST_F(MapChars, ASecondSpawnKeepsTheFirstObject) {
    chars().send_spawn(character(5, P(100, 200), "Wren"));
    update();
    const OtherChar* first = chars().get_char(5);
    chars().send_spawn(character(5, P(900, 0), "Other"));
    update();
    // The same pointer and the old name show that a spawn for a present oid is ignored. This
    // differs from MapObjects::add, which replaces the object, so the check for a present oid has
    // to come before adding.
    EXPECT_EQ(chars().get_char(5), first);
    EXPECT_EQ(first->get_name(), "Wren");
    // Removal destroys it at once.
    chars().remove(5);
    EXPECT_EQ(chars().get_char(5), nullptr);
    EXPECT_EQ(stage.get_character(5), nullptr);
    // Removing an oid that is already gone must do nothing.
    chars().remove(5);
}

TEST_F(MapChars, TheCursorBoxReaches30AcrossAnd70Up) {
    chars().send_spawn(character(5, P(100, 200)));
    update();
    // With the feet at (100, 200) the box covers x 70 to 130 and y 130 to 200, edges included. The
    // four IDLE cases each miss one edge by a single pixel: 131, 201, 69 and 129.
    struct Case {
        P cursor;
        Cursor::State state;
    };
    // A view offset of (0, 0): the box is the map box.
    for (const Case c : {Case{P(70, 130), Cursor::CANCLICK}, Case{P(130, 200), Cursor::CANCLICK},
                         Case{P(100, 165), Cursor::CANCLICK}, Case{P(131, 200), Cursor::IDLE},
                         Case{P(100, 201), Cursor::IDLE}, Case{P(69, 170), Cursor::IDLE},
                         Case{P(100, 129), Cursor::IDLE}}) {
        EXPECT_EQ(chars().send_cursor(false, c.cursor, P(0, 0)), c.state) << c.cursor.x() << "," << c.cursor.y();
    }
    // The view offset shifts the box.
    EXPECT_EQ(chars().send_cursor(false, P(150, 180), P(50, -20)), Cursor::CANCLICK);
    // Far off the 16-bit range, no wrap brings a character under the cursor.
    EXPECT_EQ(chars().send_cursor(false, P(100, 200), P(-32768, 0)), Cursor::IDLE);
    EXPECT_EQ(opcodes(without_movements(received())), (std::vector<uint16_t>{END})) << "hovering sends nothing";
}

TEST_F(MapChars, AClickVisitsAKindFourRoomElseAsksForInformation) {
    // The characters stand at x 500, 600 and 700, so their boxes, 30 to each side, can't overlap
    // and each click has one possible target.
    for (int32_t oid : {5, 6, 7}) chars().send_spawn(character(oid, P(static_cast<int16_t>(oid * 100), 200)));
    update();
    // Oid 5 gets a kind 4 room and oid 6 a kind 3 room, while oid 7 has none; the last two must
    // take the same path.
    MiniRooms::get().set(5, 4, 0x01020304, "shop", 0);
    MiniRooms::get().set(6, 3, 77, "game", 0);
    for (int32_t oid : {5, 6, 7}) {
        EXPECT_EQ(chars().send_cursor(true, P(static_cast<int16_t>(oid * 100), 190), P(0, 0)), Cursor::IDLE);
    }
    const auto bodies = without_movements(received());
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{123, 97, 97, END}));
    // The body is opcode 123 in two bytes, a 4, then the room id with its lowest byte first:
    // 0x01020304 becomes 4, 3, 2, 1.
    EXPECT_EQ(bodies[0], (std::vector<uint8_t>{123, 0, 4, 4, 3, 2, 1}));
    for (size_t i : {1u, 2u}) {
        // The size is checked before indexing. Two opcode bytes and a four-byte random number put
        // the lowest byte of the clicked oid at index 6.
        ASSERT_EQ(bodies[i].size(), 10u);
        const int32_t random = bodies[i][2] | bodies[i][3] << 8 | bodies[i][4] << 16 | bodies[i][5] << 24;
        EXPECT_GE(random, 0);
        EXPECT_LE(random, 2147483646);
        EXPECT_EQ(bodies[i][6], i == 1 ? 6 : 7);
    }
}

TEST_F(MapChars, TheStageAsksTheCharactersWhateverItsState) {
    chars().send_spawn(character(5, P(100, 200)));
    update();
    const P screen = P(100, 190) + stage.get_camera().get_position();
    EXPECT_EQ(stage.send_cursor(false, screen), Cursor::CANCLICK);
    // Clearing drops the characters and leaves the Stage inactive, yet spawns and hovering must
    // still work in that state.
    stage.clear();
    EXPECT_EQ(chars().get_char(5), nullptr) << "the map was left";
    chars().send_spawn(character(5, P(100, 200)));
    update();
    EXPECT_FALSE(stage.is_active());
    EXPECT_EQ(stage.send_cursor(false, screen), Cursor::CANCLICK);
}

}  // namespace
}  // namespace pq
