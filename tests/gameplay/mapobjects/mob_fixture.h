#pragma once

// Mobs on a flat floor from y = 0, x -2000 .. 2000, with a fake game clock,
// mob images written per test, and (on request) the Session connected to an
// in-process test server that collects the mobs' reports.

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/mapobjects/mobs_log.h"
#include "gameplay/physics/physics.h"
#include "gameplay/physics/quill_log.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include "../../support/map_ground_archive.h"
#include "../../support/mob_archive.h"
#include "../../support/process_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace pq::test {

class MobFixture : public ::testing::Test {
protected:
    static constexpr int16_t END = 999;

    static int64_t& fake_now() {
        static int64_t now = 0;
        return now;
    }
    static int64_t fake_clock() { return fake_now(); }

    void SetUp() override {
        fake_now() = 1'000'000;
        GameClock::set_source(fake_clock);
        Mob::target() = MobTarget();
        reset_quill_log();
        reset_mobs_log();
        physics = Physics(archives.footholds({{"1", -2000, 0, 2000, 0}}));
    }

    void TearDown() override {
        GameClock::set_source(nullptr);
        MobArchive::unmount();
        Mob::target() = MobTarget();
        reset_quill_log();
        reset_mobs_log();
        if (connected)
            renew<Session>();
    }

    void mount() { images.mount(archives.dir().path()); }

    // Advances the fake clock by one 8 ms step and steps the mob.
    int8_t step(Mob& mob, int times = 1) {
        int8_t layer = 0;
        for (int i = 0; i < times; ++i) {
            fake_now() += 8;
            layer = mob.update(physics);
        }
        return layer;
    }

    std::unique_ptr<Mob> make(int32_t id, int8_t mode = 0, uint8_t stance = Mob::STAND, Point<int16_t> at = {0, 0},
                              int8_t team = 0, bool new_spawn = false) {
        return std::make_unique<Mob>(100, id, mode, static_cast<int8_t>(stance), 1, new_spawn, team, at);
    }

    // Connects the Session to a server that keeps every packet until END.
    void connect() {
        Configuration::get().load();
        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
        connected = true;
    }

    // Ends the scenario; the bodies the server received, END left out.
    std::vector<std::vector<uint8_t>> received() {
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<std::vector<uint8_t>> bodies = result.received;
        if (!bodies.empty())
            bodies.pop_back();
        return bodies;
    }

    static uint16_t opcode_of(const std::vector<uint8_t>& body) {
        return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8);
    }

    GeneratedArchives archives;
    MobArchive images;
    Physics physics;
    testserver::TestServer server;
    bool connected = false;
};

}  // namespace pq::test
