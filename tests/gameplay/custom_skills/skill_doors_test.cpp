// Doors, teleport flashes, siphon texts and the lure of dolls: a Stage with
// the player on a demo map, its Session connected to a scripted server in
// this process, and the skill object manager fed zone-packet bodies.
#include "../../support/stage_server_fixture.h"

#include "app/string_utils.h"
#include "character/social/party.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/mapobjects/map_chars.h"
#include "net/packet_error.h"
#include "net/packet_reader.h"
#include "nxwrite/nx_writer.h"
#include "testserver/zone_wire.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <string>
#include <vector>

namespace pq {
namespace {

// Feeds hand-built zone packets to the skill object manager and checks what it then holds: doors,
// effects, siphon texts and dolls, and for door entries also the packets that reach the scripted
// server. The skills come from a small archive that replaces the global one while a test runs.
// Packet bodies go to the manager directly, and its clock is stepped at 8 ms a tick. The manager
// is a singleton, so it is reset before and after each test.
class SkillDoors : public test::StageServerTest {
protected:
    static constexpr int32_t DOOR = 10501;        // door 8 px, wait 6 px, enter, doorReach 40
    static constexpr int32_t SHORT_DOOR = 10502;  // no doorReach: 10 px
    static constexpr int32_t SIPHON = 10503;      // siphon
    static constexpr int32_t DOLL = 10504;        // doll, puppetLure 300
    static constexpr int32_t OWNER = 99;          // another character's oid
    static constexpr int32_t PARTY = 5;

    // The archive is swapped before the kinds and the manager are reset, so that nothing they
    // build afterwards rests on the former archive.
    void SetUp() override {
        StageServerTest::SetUp();
        saved_skill_ = nx_skill;
        nx_skill = skill_archive();
        reset_skill_kinds();
        SkillObjectManager::reset();
    }
    // Characters live on the game's own Stage, which outlasts the test, so one spawned here would
    // still stand there in the next.
    void TearDown() override {
        Stage::get().get_chars().clear();
        SkillObjectManager::reset();
        reset_skill_kinds();
        nx_skill = saved_skill_;
        StageServerTest::TearDown();
    }

    static SkillObjectManager& objects() { return SkillObjectManager::get(); }
    int32_t me() { return stage.get_player().get_oid(); }

    // One zone-packet body handed to the manager, cut to `length` bytes
    // after the sub-op when asked; true when the reader refused it.
    static bool send(const testserver::Packet& packet, size_t length = SIZE_MAX) {
        const std::vector<uint8_t>& body = packet.body();
        // The body starts with two opcode bytes; the sub-op is the third and its data begins at
        // index 3.
        const auto sub_op = static_cast<int8_t>(body.at(2));
        const std::vector<int8_t> bytes(body.begin() + 3, body.end());
        PacketReader reader(bytes.data(), std::min(length, bytes.size()));
        try {
            objects().handle_packet(sub_op, reader);
        } catch (const PacketError&) {
            return true;
        }
        return false;
    }
    // Kind 1 is a waiting door with only its first end, 2 a linked one with both, and 0 closes the
    // owner's door; ms is its lifetime.
    static testserver::Packet door(int32_t owner, int32_t skill, int32_t party, int8_t kind, Point<int16_t> first,
                                   Point<int16_t> second, int32_t ms = 60000) {
        return testserver::zone_subop(SkillObjectManager::DOOR).i32(owner).i32(skill).i32(party).i8(kind)
            .point(first.x(), first.y()).point(second.x(), second.y()).i32(ms);
    }
    static testserver::Packet siphon(int32_t oid, int32_t amount, int32_t skill) {
        return testserver::zone_subop(SkillObjectManager::SIPHON).i32(oid).i32(amount).i32(skill);
    }
    static testserver::Packet flash(int32_t skill, Point<int16_t> from, Point<int16_t> to) {
        return testserver::zone_subop(SkillObjectManager::TELEPORT_FLASH).i32(0).i32(skill).point(from.x(), from.y())
            .point(to.x(), to.y());
    }
    static testserver::Packet doll(int32_t id, Point<int16_t> at) {
        return testserver::zone_subop(SkillObjectManager::PLACE_OBJECT).i32(id).i32(OWNER).i32(DOLL).i8(4)
            .point(at.x(), at.y()).point(at.x(), at.y()).i32(50).i32(100).i32(60000).i8(0);
    }

    void place_player(int16_t x, int16_t y) {
        PhysicsObject& body = stage.get_player().get_physics_object();
        body.x = body.last_x = x;
        body.y = body.last_y = y;
    }
    // More than a query: it acts as a press of up, so a door within reach sends an entry and
    // starts the cooldown.
    bool reaches() { return objects().door_reach(stage.get_player()); }
    // The "enter" effects as "x,y" in the order added.
    static std::vector<std::string> enters() {
        std::vector<std::string> out;
        for (const SkillEffect& effect : objects().get_effects())
            if (effect.name == "enter")
                out.push_back(std::to_string(effect.position.x()) + "," + std::to_string(effect.position.y()));
        return out;
    }
    static void steps(int count) {
        for (int i = 0; i < count; ++i) objects().update();
    }

private:
    static NxNode skill_archive() {
        // Kept for the whole process: the first test writes and loads the archive, later ones get
        // the same node.
        static NxNode root;
        if (root)
            return root;
        NxWriter writer;
        auto& skills = writer.root()["001.img"]["skill"];
        const auto square = [](uint16_t side) { return NxPixels::solid(side, side, 90, 60, 220); };
        auto& door = skills[zero_pad(DOOR, 7)];
        door["door"]["0"] = square(8);
        door["wait"]["0"] = square(6);
        door["enter"]["0"] = square(5);
        door["level"]["1"]["doorReach"] = 40;
        skills[zero_pad(SHORT_DOOR, 7)]["door"]["0"] = square(8);
        skills[zero_pad(SIPHON, 7)]["siphon"]["0"] = square(4);
        auto& doll = skills[zero_pad(DOLL, 7)];
        doll["quillZone"] = "decoy";
        doll["doll"]["0"] = square(7);
        doll["level"]["1"]["puppetLure"] = 300;
        // The process id keeps test processes that run at once from writing the same file.
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pq_doors_" + std::to_string(getpid()) + ".nx");
        writer.save(path.string());
        root = nx_add_file(path.string());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return root;
    }

    NxNode saved_skill_;
};

TEST_F(SkillDoors, AWaitingDoorIsNotEnteredAndUpGoesOnToThePortal) {
    // Portal 1 of the first demo map leads to another map.
    enter(100000000, 1);
    step(48);  // the map's opening wait
    const Point<int16_t> at = stage.get_player().get_position();
    // Kind 1 does not take the press, so the check goes on to the portal under the player and
    // sends opcode 38.
    send(door(me(), DOOR, 0, 1, at, {0, 0}));
    stage.check_portals();
    marker();
    send(door(me(), DOOR, 0, 2, at, {100, 0}));
    stage.check_portals();
    // The marker splits the two checks: 38 from the portal before it, and 91 from the linked door
    // after it, which takes the press first so no second 38 follows.
    EXPECT_EQ(opcodes(without_movements(received())), (std::vector<uint16_t>{38, MARKER, 91, END}));
}

TEST_F(SkillDoors, OnlyTheOwnerAndTheOwnersPartyEnter) {
    enter(100000000, 0);
    place_player(0, 0);
    struct Case {
        int32_t owner;
        int32_t door_party;
        int32_t player_party;  // 0: no party
        bool entered;
    };
    // Party ids 0 and -1 mean no party and do not match, even when the player has none either; the
    // last row is the player's own door, which needs no party.
    const Case cases[] = {
        {OWNER, PARTY, PARTY, true},  {OWNER, 0, 0, false},   {OWNER, -1, 0, false},   {OWNER, 0, PARTY, false},
        {OWNER, -1, PARTY, false},    {OWNER, PARTY, 6, false}, {OWNER, PARTY, 0, false}, {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SkillObjectManager::reset();
        if (c.player_party != 0)
            stage.get_player().get_party().set(c.player_party, {}, me());
        else
            stage.get_player().get_party().clear();
        send(door(c.owner == 0 ? me() : c.owner, DOOR, c.door_party, 2, {0, 0}, {500, 0}));
        EXPECT_EQ(reaches(), c.entered) << c.owner << " " << c.door_party << " " << c.player_party;
    }
}

TEST_F(SkillDoors, AnEndIsReachedWithinItsReachAcrossAndFrom70AboveTo30Below) {
    enter(100000000, 0);
    struct Case {
        int32_t skill;
        int16_t dx;
        int16_t dy;  // player y − end y
        bool reached;
    };
    // Limits are inclusive: 40 across is reached and 41 is not. y grows downward, so dy -70 puts
    // the player at y 30, above the end at 100.
    const Case cases[] = {
        {DOOR, 40, 0, true},        {DOOR, -40, 0, true},       {DOOR, 41, 0, false},
        {SHORT_DOOR, 10, 0, true},  {SHORT_DOOR, -10, 0, true}, {SHORT_DOOR, 11, 0, false},
        {DOOR, 0, -70, true},       {DOOR, 0, -71, false},      {DOOR, 0, 30, true},
        {DOOR, 0, 31, false},
    };
    for (const Case& c : cases) {
        SkillObjectManager::reset();
        // Either end counts.
        send(door(me(), c.skill, 0, 2, {-1000, -500}, {300, 100}));
        // The first end lies far off at (-1000, -500), so only the second can answer here.
        place_player(static_cast<int16_t>(300 + c.dx), static_cast<int16_t>(100 + c.dy));
        EXPECT_EQ(reaches(), c.reached) << c.skill << " " << c.dx << " " << c.dy;
    }
}

TEST_F(SkillDoors, NothingIsReachedWithoutADoorOrWhileDead) {
    enter(100000000, 0);
    place_player(0, 0);
    EXPECT_FALSE(reaches());
    send(door(me(), DOOR, 0, 2, {0, 0}, {500, 0}));
    stage.get_player().set_state(Char::DIED);
    EXPECT_FALSE(reaches());
}

TEST_F(SkillDoors, TwoPressesWithin112TicksSendOneEntry) {
    enter(100000000, 0);
    place_player(0, 0);
    stage.get_player().set_direction(false);
    send(door(OWNER, DOOR, PARTY, 2, {0, 0}, {500, 0}));
    // Set after the door has arrived: membership is judged at the press, not when the packet comes
    // in.
    stage.get_player().get_party().set(PARTY, {}, me());
    const uint32_t before = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      std::chrono::steady_clock::now().time_since_epoch())
                                                      .count());
    EXPECT_TRUE(reaches());
    EXPECT_EQ(objects().get_door_cooldown(), 112);
    // One tick of the 112 remains, so the next press is swallowed: it returns true but sends
    // nothing, as the two entries below confirm.
    steps(111);
    EXPECT_TRUE(reaches()) << "consumed, not sent";
    steps(1);
    stage.get_player().set_direction(true);
    EXPECT_TRUE(reaches());
    const auto bodies = without_movements(received());
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{91, 91, END}));
    // The skill is four bytes, lowest first, 0x2905 being 10501; the 1 before the owner is the
    // facing, left here.
    const std::vector<uint8_t> tail = {0x05, 0x29, 0, 0, 0, 0, 3, 1, OWNER, 0, 0, 0};  // 10501, level 0, mode 3
    ASSERT_EQ(bodies[0].size(), 2u + 4u + tail.size());
    EXPECT_EQ(std::vector<uint8_t>(bodies[0].begin() + 6, bodies[0].end()), tail);
    // Four bytes, lowest first; the top one is widened before the shift, as an int could be
    // shifted into its sign bit.
    const uint32_t time = bodies[0][2] | bodies[0][3] << 8 | bodies[0][4] << 16 | uint32_t{bodies[0][5]} << 24;
    // Unsigned subtraction holds even when the 32-bit clock wraps in between: 4 - 4294967290 gives
    // 10.
    EXPECT_LE(time - before, 5000u) << "the steady clock in milliseconds";
    EXPECT_EQ(bodies[1][13], 0) << "facing right";
}

TEST_F(SkillDoors, EnterEffectsPlayWhereAnEndOpensOrCloses) {
    send(door(OWNER, DOOR, 0, 1, {10, 20}, {0, 0}));
    EXPECT_EQ(enters(), (std::vector<std::string>{"10,20"}));
    // The same waiting door again: nothing new; linked: only the second end.
    send(door(OWNER, DOOR, 0, 1, {10, 20}, {0, 0}));
    send(door(OWNER, DOOR, 0, 2, {10, 20}, {300, 40}));
    EXPECT_EQ(enters(), (std::vector<std::string>{"10,20", "300,40"}));
    // Re-sent linked with the same first end: nowhere.
    send(door(OWNER, DOOR, 0, 2, {10, 20}, {300, 40}));
    EXPECT_EQ(enters().size(), 2u);
    ASSERT_EQ(objects().get_doors().at(OWNER).kind, 2);
    // Closed: at both ends, and the door is gone.
    send(door(OWNER, DOOR, 0, 0, {0, 0}, {0, 0}));
    // The closing packet carries only zeros, so the effects come from the ends stored with the
    // door.
    EXPECT_EQ(enters(), (std::vector<std::string>{"10,20", "300,40", "10,20", "300,40"}));
    EXPECT_TRUE(objects().get_doors().empty());
    // Closing a door that is not there shows nothing.
    send(door(OWNER, DOOR, 0, 2, {0, 0}, {0, 0}, 0));
    // That packet has kind 2 but a lifetime of 0, which closes rather than opens; a newly linked
    // door would have added effects.
    EXPECT_EQ(enters().size(), 4u);
}

TEST_F(SkillDoors, ADoorEndsWithItsLifetimeAndTheClear) {
    send(door(OWNER, DOOR, 0, 2, {0, 0}, {300, 0}, 80));  // 10 ticks
    steps(9);
    EXPECT_EQ(objects().get_doors().size(), 1u);
    steps(1);
    EXPECT_TRUE(objects().get_doors().empty());
    send(door(OWNER, DOOR, 0, 2, {0, 0}, {300, 0}));
    send(siphon(Stage::get().get_player().get_oid(), 5, 0));
    objects().clear();
    EXPECT_TRUE(objects().get_doors().empty());
    EXPECT_TRUE(objects().get_siphon_texts().empty());
}

TEST_F(SkillDoors, ATeleportFlashesAtBothEnds) {
    send(flash(DOOR, {-50, 10}, {700, -20}));
    EXPECT_EQ(enters(), (std::vector<std::string>{"-50,10", "700,-20"}));
    // 420 / 8 is 52.5, cut to 52.
    EXPECT_EQ(objects().get_effects()[0].ticks_left, 52);  // 420 ms
}

TEST_F(SkillDoors, ASiphonShowsTheDrainedManaRising30PxIn112Ticks) {
    const int32_t player = Stage::get().get_player().get_oid();
    const Point<int16_t> at = Stage::get().get_player().get_position();
    // An amount of 0 shows neither text nor effect, even for a character that is present.
    send(siphon(player, 0, SIPHON));
    send(siphon(12345, 25, SIPHON));  // nobody on the map
    EXPECT_TRUE(objects().get_siphon_texts().empty());
    EXPECT_TRUE(objects().get_effects().empty());

    send(siphon(player, 25, 0));
    EXPECT_TRUE(objects().get_effects().empty());
    ASSERT_EQ(objects().get_siphon_texts().size(), 1u);
    const SiphonText& text = objects().get_siphon_texts()[0];
    EXPECT_EQ(text.text.get_text(), "+25 MP");
    EXPECT_EQ(text.position, (Point<int16_t>(at.x(), static_cast<int16_t>(at.y() - 86))));
    EXPECT_EQ(text.rise(), 0);
    steps(56);
    // 30 px * 56 / 112 is 15; one tick before the end, 30 * 111 / 112 is 29.7, cut to 29.
    EXPECT_EQ(objects().get_siphon_texts()[0].rise(), 15);
    steps(55);
    EXPECT_EQ(objects().get_siphon_texts()[0].rise(), 29);
    steps(1);
    EXPECT_TRUE(objects().get_siphon_texts().empty());

    send(siphon(player, 7, SIPHON));
    ASSERT_EQ(objects().get_effects().size(), 1u);
    EXPECT_EQ(objects().get_effects()[0].name, "siphon");
}

TEST_F(SkillDoors, TheNearestDollAcrossLuresAndTheFirstMetOnATie) {
    Point<int16_t> lure;
    EXPECT_FALSE(objects().puppet_lure({0, 0}, lure));
    send(doll(1, {-100, 0}));
    send(doll(2, {100, 0}));
    // Both dolls are 100 px from x 0, and the winner is the first in the container's order; the
    // test reads that order rather than assume one.
    const int32_t first = objects().get_objects().begin()->first;
    ASSERT_TRUE(objects().puppet_lure({0, 0}, lure));
    EXPECT_EQ(lure.x(), first == 1 ? -100 : 100);
    // From x 20 the dolls are 120 and 80 px away, so the second wins whatever the order.
    ASSERT_TRUE(objects().puppet_lure({20, 0}, lure));
    EXPECT_EQ(lure.x(), 100);
    // Within 300 across and 150 up or down.
    EXPECT_TRUE(objects().puppet_lure({400, 150}, lure));
    EXPECT_FALSE(objects().puppet_lure({401, 0}, lure));
    // The dolls are 100 px across, well within 300, so the 151 px up alone rule them out.
    EXPECT_FALSE(objects().puppet_lure({0, -151}, lure));
}

// Each packet cut at every length before its end is refused whole, on a
// state that the whole packet changes: another character stands on the map
// with its waiting door.
TEST_F(SkillDoors, ACutBodyChangesNothing) {
    // The manager finds characters on the game's own Stage.
    CharSpawn other;
    other.oid = OWNER;
    other.name = "Wren";
    other.position = {120, 0};
    Stage::get().get_chars().send_spawn(std::move(other));
    Stage::get().get_chars().update(Stage::get().get_physics());
    // The siphon below needs this character on the map; without it even the whole packet would
    // change nothing.
    ASSERT_NE(Stage::get().get_chars().get_char(OWNER), nullptr);
    // Each try starts from the same waiting door, so a change left by one cut cannot hide in the
    // next.
    const auto prepare = [] {
        SkillObjectManager::reset();
        send(door(OWNER, DOOR, 0, 1, {0, 0}, {0, 0}));
    };
    // Writes the doors, the text count and the effect count into one string, for example
    // 99:1:0,0:7500 siphons 0 effects 1 right after prepare, where 7500 is 60000 / 8.
    const auto state = [] {
        std::string text;
        for (const auto& [owner, d] : objects().get_doors())
            text += std::to_string(owner) + ":" + std::to_string(d.kind) + ":" + std::to_string(d.first_end.x()) + "," +
                    std::to_string(d.second_end.x()) + ":" + std::to_string(d.ticks_left) + " ";
        return text + "siphons " + std::to_string(objects().get_siphon_texts().size()) + " effects " +
               std::to_string(objects().get_effects().size());
    };
    const testserver::Packet packets[] = {
        door(OWNER, DOOR, 0, 2, {40, 0}, {300, 0}),  // links the door elsewhere
        door(OWNER, DOOR, 0, 0, {0, 0}, {0, 0}, 0),  // closes it
        siphon(OWNER, 25, SIPHON),
        flash(DOOR, {0, 0}, {10, 10}),
    };
    for (const testserver::Packet& packet : packets) {
        // send counts its cut from after the opcode and sub-op, which take three bytes.
        const size_t length = packet.body().size() - 3;
        prepare();
        const std::string before = state();
        EXPECT_FALSE(send(packet));
        // Without this, a packet that never changes anything would pass the cuts below for
        // nothing.
        EXPECT_NE(state(), before) << "the whole packet changes the state";
        // Runs from an empty body to one byte short; the full length is left out, since it is
        // accepted.
        for (size_t cut = 0; cut < length; ++cut) {
            prepare();
            EXPECT_TRUE(send(packet, cut)) << cut << " of " << length;
            EXPECT_EQ(state(), before) << cut << " of " << length;
        }
    }
}

}  // namespace
}  // namespace pq
