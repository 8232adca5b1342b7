/*
 * Checks what a Stage sends to the server about its monsters, and how the cursor picks them, using
 * a real Session connected to a local test server. Each packet test sends a marker, spawns a mob
 * beside or on the hero, runs updates and then reads back what the server received after that
 * marker. The hero has to be loaded and at rest on the floor first, because mobs are placed
 * relative to its feet.
 */
#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include "../../support/app_temp_dir.h"
#include "../../support/process_state.h"
#include "../../support/stage_hero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace pq::demo {
void add_demo_monsters(DemoArchiveSet& set);
}

namespace pq {
namespace {

constexpr int16_t MARKER = 998;
constexpr int16_t END = 999;
constexpr int32_t SLIME = 100100;

// The low byte comes first, so the bytes 188, 0 give 188. A body too short to hold an opcode gives
// 0, which matches none of the opcodes looked for here.
uint16_t opcode_of(const std::vector<uint8_t>& body) {
    return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8);
}

void put16(std::vector<uint8_t>& out, int32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Writes the low half before the high half: 100100 is 0x00018704 and becomes 04 87 01 00.
void put32(std::vector<uint8_t>& out, int32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, (v >> 16) & 0xFFFF);
}

// The demo map and monsters with the hero standing on the first map, the
// Session connected to a server that keeps every packet until the end.
class StageMobs : public ::testing::Test {
protected:
    // Time stands still for the whole test, so progress comes from the number of updates and not
    // from how fast the machine runs.
    static int64_t fake_clock() { return 5'000'000; }

    void SetUp() override {
        GameClock::set_source(fake_clock);
        Configuration::get().load();
        demo::DemoArchiveSet set;
        demo::add_demo_maps(set);
        demo::add_demo_monsters(set);
        set.save(dir.path());
        // The order of the names fixes the indices used just below. The files stay open in the
        // vector because the global nodes are taken from them.
        for (const char* name : {"Map.nx", "Mob.nx", "String.nx"})
            files.push_back(std::make_unique<NxFile>((dir.path() / name).string()));
        nx_map = files[0]->root();
        nx_mob = files[1]->root();
        nx_string = files[2]->root();
        // The script accepts one client and then waits for opcode 999, which is END. The server
        // must be running before the client is configured and the Session connects.
        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
        stage.load_player(test::hero_entry());
        stage.load(100000000, 0);
        // Gives the hero time to come to rest, so that feet is a settled point on the floor.
        for (int i = 0; i < 100; ++i) stage.update();
        feet = stage.get_player().get_position();
    }

    void TearDown() override {
        GameClock::set_source(nullptr);
        // The nodes are released here, before the fixture's members, and with them the open files,
        // are destroyed.
        nx_map = NxNode();
        nx_mob = NxNode();
        nx_string = NxNode();
        MapMobs::set_target({}, false);
    }

    // The mob can be looked up once the stage has been updated, so the tests call update after
    // this. Mode 1 makes this client control the mob and report its movement; the other tests use
    // 0.
    void spawn(int32_t oid, int8_t mode, Point<int16_t> at, uint8_t stance = Mob::STAND) {
        MobSpawn record;
        record.oid = oid;
        record.id = SLIME;
        record.mode = mode;
        record.stance = static_cast<int8_t>(stance);
        record.position = at;
        stage.get_mobs().send_spawn(record);
    }

    // What the server got after the first marker, END left out.
    std::vector<std::vector<uint8_t>> after_marker() {
        // END fulfils the server's script, so this is called once, as the last step that sends
        // anything.
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<std::vector<uint8_t>> out;
        bool seen = false;
        for (const auto& body : result.received) {
            const uint16_t op = opcode_of(body);
            if (op == MARKER) {
                seen = true;
                continue;
            }
            // Opcode 41 is left out as well, so that it cannot disturb the count and order of the
            // packets a test compares.
            if (seen && op != END && op != 41)
                out.push_back(body);
        }
        return out;
    }

    test::AppTempDir dir;
    std::vector<std::unique_ptr<NxFile>> files;
    testserver::TestServer server;
    Stage stage;
    Point<int16_t> feet;
};

// The report a controlled mob sends now, field by field.
std::vector<uint8_t> report_of(const Mob& mob, uint8_t flag) {
    const PhysicsObject& body = mob.get_physics_object();
    std::vector<uint8_t> out;
    put16(out, 188);
    put32(out, mob.get_oid());
    put16(out, 1);
    out.insert(out.end(), {flag, 0, 0, 0, 0, 0});
    out.insert(out.end(), 13, 0);
    put16(out, mob.get_position().x());
    put16(out, mob.get_position().y());
    out.insert(out.end(), {1, 0});
    put16(out, mob.get_position().x());
    put16(out, mob.get_position().y());
    put16(out, static_cast<int32_t>(std::lround(body.hspeed * 125)));
    put16(out, static_cast<int32_t>(std::lround(body.vspeed * 125)));
    put16(out, body.fhid);
    out.push_back(static_cast<uint8_t>(mob.get_stance() + (mob.is_facing_right() ? 0 : 1)));
    put16(out, 1);
    return out;
}

TEST_F(StageMobs, AControlledSpawnReportsAndSoDoesARoll) {
    PacketWriter(MARKER).dispatch();
    spawn(501, 1, Point<int16_t>(static_cast<int16_t>(feet.x() + 300), feet.y()));
    stage.update();
    const Mob* mob = stage.get_mobs().get_mob(501);
    ASSERT_NE(mob, nullptr);
    const std::vector<uint8_t> first = report_of(*mob, 0);
    Attack attack;
    attack.hitcount = 1;
    // No update runs in between, so the mob has not moved and the second report must equal the
    // first byte for byte.
    stage.get_mobs().get_mob(501)->calculate_damage(attack);
    const auto bodies = after_marker();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], first);
    EXPECT_EQ(bodies[1], first);
}

TEST_F(StageMobs, TouchingTheMobReportsBodyContact) {
    PacketWriter(MARKER).dispatch();
    spawn(502, 0, feet);
    stage.update();
    const auto bodies = after_marker();
    const auto hit = std::find_if(bodies.begin(), bodies.end(), [](const auto& b) { return opcode_of(b) == 48; });
    ASSERT_NE(hit, bodies.end());
    ASSERT_EQ(hit->size(), 21u);
    // This byte is 255 for touching the mob's body, where a hit by an attack carries the attack's
    // index.
    EXPECT_EQ((*hit)[6], 255);
    EXPECT_EQ((*hit)[7], 0);
    // The id is compared through its three low bytes, which are enough for 100100. Byte 16 holds
    // the low byte of the oid, 246 for 502.
    EXPECT_EQ((*hit)[12] | (*hit)[13] << 8 | (*hit)[14] << 16, SLIME);
    EXPECT_EQ((*hit)[16], 502 & 0xFF);
}

TEST_F(StageMobs, AShotOverTheHurtBoxReportsItsAttackIndex) {
    PacketWriter(MARKER).dispatch();
    // The mob stands 50 pixels to the right of the hero, so an attack facing left goes towards the
    // hero.
    spawn(503, 0, Point<int16_t>(static_cast<int16_t>(feet.x() + 50), feet.y()));
    stage.update();
    ASSERT_TRUE(stage.get_mobs().contains(503));
    stage.get_mobs().move_mob(503, {}, {}, 25, 0);  // attack 0, facing left
    for (int i = 0; i < 80; ++i) stage.update();
    const auto bodies = after_marker();
    const auto hit = std::find_if(bodies.begin(), bodies.end(), [](const auto& b) { return opcode_of(b) == 48; });
    ASSERT_NE(hit, bodies.end());
    // The first hit packet is the one examined, so a body contact sent before the shot landed
    // would show 255 here and fail.
    EXPECT_EQ((*hit)[6], 0);
}

TEST_F(StageMobs, TheCursorFindsTheMobBeforeThePlayersBody) {
    // A screen point ten pixels above the feet, inside the hero's own box. The same point gives
    // CANCLICK before the mob appears and IDLE once the mob covers it.
    const Point<int16_t> over_feet = feet + stage.get_camera().get_position() - Point<int16_t>(0, 10);
    EXPECT_EQ(stage.send_cursor(false, over_feet), Cursor::CANCLICK);
    spawn(504, 0, feet);
    stage.update();
    const Mob* mob = stage.find_mob_at(over_feet);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->get_oid(), 504);
    EXPECT_EQ(stage.send_cursor(false, over_feet), Cursor::IDLE);
}

}  // namespace
}  // namespace pq
