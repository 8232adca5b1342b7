#pragma once

#include "app/core/configuration.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "gameplay/map/map_info.h"
#include "gameplay/physics/physics.h"
#include "net/handlers/login/login_records.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "testserver/test_server.h"
#include "ui/widgets/key_mapping.h"

#include "../../support/app_temp_dir.h"
#include "../../support/map_ground_archive.h"
#include "../../support/process_state.h"
#include "../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pq::test {

// The generated map: an upper floor at y 0 from x 0 to 1000 (walls at 25
// and 975); under its left part a lower floor 300 px down (x 0 to 400), under
// its right part one 900 px down (x 600 to 1000); nothing under 400 to 600.
// A ladder at x 700 and a rope at x 300 reach from 200 px above the floor
// down to it.
inline constexpr int16_t UPPER_Y = 0;
inline constexpr int16_t NEAR_Y = 300;
inline constexpr int16_t FAR_Y = 900;

// A marker the test sends between steps, so the server's log shows when the
// player's packets left, and the one that ends the scenario.
inline constexpr uint16_t MARKER = 998;
inline constexpr uint16_t END = 999;

inline uint16_t opcode_of(const std::vector<uint8_t>& body) {
    return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8);
}

// A Player standing at x 200 on the upper floor of the generated map, with
// SPEED and JUMP totals of 100, HP and MP full. Settings, the session, the UI
// and the skill pool start fresh; connect() adds a scripted server that
// records what the player sends.
class PlayerMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        renew<Configuration>();
        renew<Session>();
        replace_skill_pool(builtin_skill_pool());
        physics = Physics(archives.footholds({
            {"1", 0, UPPER_Y, 1000, UPPER_Y, 0, 0},
            {"2", 0, NEAR_Y, 400, NEAR_Y, 0, 0},
            {"3", 600, FAR_Y, 1000, FAR_Y, 0, 0},
        }));
        CharEntry entry;
        entry.id = 7;
        entry.stats.name = "Tester";
        player = Player(entry);
        CharStats& stats = player.get_stats();
        stats.set_stat(BasicStat::LEVEL, 10);
        stats.set_stat(BasicStat::HP, 500);
        stats.set_stat(BasicStat::MAXHP, 500);
        stats.set_stat(BasicStat::MP, 300);
        stats.set_stat(BasicStat::MAXMP, 300);
        stats.set_total(EquipStat::SPEED, 100);
        stats.set_total(EquipStat::JUMP, 100);
        place(200, false);
    }

    void TearDown() override {
        renew<Session>();
        replace_skill_pool(builtin_skill_pool());
        renew<Configuration>();
    }

    // Respawns on the upper floor at x and lets the player settle there.
    void place(int16_t x, bool underwater) {
        player.respawn({x, UPPER_Y}, underwater);
        steps(3);
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) player.update(physics);
    }

    void press(int32_t key) { player.send_action(key, true); }
    void release(int32_t key) { player.send_action(key, false); }

    const PhysicsObject& body() const { return player.get_physics_object(); }

    // Steps until the player stands on ground again (at most limit steps).
    void land(int limit = 400) {
        for (int i = 0; i < limit && !(body().on_ground && player.get_state() != Char::FALL); ++i)
            player.update(physics);
    }

    // A scripted server that waits for the end marker.
    void connect() {
        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
    }

    static void marker() { PacketWriter(MARKER).dispatch(); }

    // Ends the scenario and returns what the server received before the end.
    std::vector<std::vector<uint8_t>> received() {
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<std::vector<uint8_t>> bodies = result.received;
        if (!bodies.empty() && opcode_of(bodies.back()) == END) bodies.pop_back();
        return bodies;
    }

    static std::vector<uint16_t> opcodes(const std::vector<std::vector<uint8_t>>& bodies) {
        std::vector<uint16_t> out;
        for (const auto& b : bodies) out.push_back(opcode_of(b));
        return out;
    }

    // The opcodes received after the last marker.
    std::vector<uint16_t> opcodes_after_marker() {
        const std::vector<uint16_t> all = opcodes(received());
        std::vector<uint16_t> out;
        for (uint16_t op : all) {
            if (op == MARKER) out.clear();
            else out.push_back(op);
        }
        return out;
    }

    AppTempDir dir;
    UIFixture ui;
    GeneratedArchives archives;
    testserver::TestServer server;
    Physics physics;
    Player player;
    const Ladder ladder{700, -200, UPPER_Y, true};
    const Ladder rope{300, -200, UPPER_Y, false};
};

}  // namespace pq::test
