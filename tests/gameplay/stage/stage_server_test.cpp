#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include "../../support/app_temp_dir.h"
#include "stage_hero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// A marker packet the test sends between steps, so the server's log shows
// when each of the Stage's packets left, and the one that ends the scenario.
// The player's look has no art here: only its packets matter.
constexpr int16_t MARKER = 998;
constexpr int16_t END = 999;

uint16_t opcode_of(const std::vector<uint8_t>& body) {
    return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8);
}

// The demo maps in a fresh folder with default Settings, and the client's
// Session connected to a scripted server that waits for the final marker.
class StageServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Configuration::get().load();
        Configuration::get().set_account_flag(false);
        demo::DemoArchiveSet set;
        demo::add_demo_maps(set);
        set.save(dir.path());
        map_file = std::make_unique<NxFile>((dir.path() / "Map.nx").string());
        nx_map = map_file->root();

        server.start("accept\nexpect 999 end within=10000\n");
        testserver::configure_client(server);
        ASSERT_EQ(Session::get().init().code, 0);
    }

    void TearDown() override {
        Configuration::get().set_account_flag(false);
        nx_map = NxNode();
    }

    // Ends the scenario and returns what the server received before the end.
    std::vector<std::vector<uint8_t>> received() {
        PacketWriter(END).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        return result.received;
    }

    // The player's own movement reports (41) left out.
    static std::vector<std::vector<uint8_t>> without_movements(std::vector<std::vector<uint8_t>> bodies) {
        std::erase_if(bodies, [](const auto& body) { return opcode_of(body) == 41; });
        return bodies;
    }

    static std::vector<uint16_t> opcodes(const std::vector<std::vector<uint8_t>>& bodies) {
        std::vector<uint16_t> out;
        for (const auto& body : bodies) out.push_back(opcode_of(body));
        return out;
    }

    test::AppTempDir dir;
    std::unique_ptr<NxFile> map_file;
    testserver::TestServer server;
    Stage stage;
};

TEST_F(StageServerTest, MapReadyWithoutTheAccountFlagIsOnePacket) {
    stage.send_map_ready();
    const auto bodies = received();
    EXPECT_EQ(opcodes(bodies), (std::vector<uint16_t>{207, END}));
    EXPECT_EQ(bodies[0].size(), 2u);
}

TEST_F(StageServerTest, MapReadyWithTheAccountFlagAddsItsSecondPacket) {
    Configuration::get().set_account_flag(true);
    stage.send_map_ready();
    const auto bodies = received();
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{207, 128, END}));
    EXPECT_EQ(bodies[1], (std::vector<uint8_t>{128, 0, 17, 12}));
}

TEST_F(StageServerTest, HoldingRightWalksAndReleasingItStands) {
    stage.load_player(test::hero_entry());
    stage.load(100000000, 0);
    for (int i = 0; i < 100; ++i) stage.update();  // lands on the floor
    PacketWriter(MARKER).dispatch();
    stage.send_key(KeyType::ACTION, KeyAction::RIGHT, true);
    for (int i = 0; i < 30; ++i) stage.update();
    PacketWriter(MARKER).dispatch();
    stage.send_key(KeyType::ACTION, KeyAction::RIGHT, false);
    for (int i = 0; i < 30; ++i) stage.update();
    const auto bodies = received();

    // The movements after the first marker: walking right, then standing.
    const auto first = std::find_if(bodies.begin(), bodies.end(), [](const auto& b) { return opcode_of(b) == MARKER; });
    const auto second = std::find_if(first + 1, bodies.end(), [](const auto& b) { return opcode_of(b) == MARKER; });
    ASSERT_NE(second, bodies.end());
    std::vector<int16_t> walking_x;
    for (auto it = first + 1; it != second; ++it) {
        ASSERT_EQ(opcode_of(*it), 41);
        ASSERT_GE(it->size(), 26u);
        EXPECT_EQ((*it)[23], Char::WALK) << "walking, facing right";
        walking_x.push_back(static_cast<int16_t>((*it)[13] | (*it)[14] << 8));
    }
    ASSERT_GE(walking_x.size(), 2u);
    // Rising x (a slow start may repeat a rounded x).
    for (size_t i = 1; i < walking_x.size(); ++i) EXPECT_GE(walking_x[i], walking_x[i - 1]);
    EXPECT_GT(walking_x.back(), walking_x.front());
    ASSERT_NE(second + 1, bodies.end());
    EXPECT_EQ(opcode_of(*(second + 1)), 41);
    EXPECT_EQ((*(second + 1))[23], Char::STAND);
    EXPECT_GT(stage.get_player().get_position().x(), walking_x.front());
}

TEST_F(StageServerTest, UpOnAPortalToAnotherMapAsksOncePerCooldown) {
    // Portal 1 of the first demo map (type 2, "east00") leads to the second map.
    stage.load_player(test::hero_entry());
    stage.load(100000000, 1);
    ASSERT_EQ(stage.get_player().get_position(), Point<int16_t>(2850, -1));
    stage.send_key(KeyType::ACTION, KeyAction::UP, true);
    for (int i = 0; i < 47; ++i) stage.update();
    PacketWriter(MARKER).dispatch();
    stage.update();  // step 48: the map's opening wait is over
    PacketWriter(MARKER).dispatch();
    for (int i = 0; i < 47; ++i) stage.update();
    PacketWriter(MARKER).dispatch();
    stage.update();
    const auto bodies = without_movements(received());
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{MARKER, 38, MARKER, MARKER, 38, END}));
    std::vector<uint8_t> expected = {38, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 6, 0};
    for (char c : std::string("east00")) expected.push_back(static_cast<uint8_t>(c));
    expected.insert(expected.end(), {0, 0, 0});
    EXPECT_EQ(bodies[1], expected);
    EXPECT_EQ(bodies[4], expected);
    EXPECT_EQ(stage.get_map_id(), 100000000);  // the server answers with the map change
}

TEST_F(StageServerTest, APortalInsideTheMapMovesWithoutAPacket) {
    // Portal 3 ("up00") leads to "down00" on the platform of the same map.
    stage.load_player(test::hero_entry());
    stage.load(100000000, 3);
    ASSERT_EQ(stage.get_player().get_position(), Point<int16_t>(500, -1));
    for (int i = 0; i < 47; ++i) stage.update();
    stage.send_key(KeyType::ACTION, KeyAction::UP, true);
    stage.update();
    EXPECT_EQ(stage.get_player().get_position(), Point<int16_t>(1000, -251));
    EXPECT_FALSE(stage.get_player().is_key_down(KeyAction::UP)) << "the respawn lets go of the keys";
    EXPECT_EQ(opcodes(without_movements(received())), (std::vector<uint16_t>{END}));
}

TEST_F(StageServerTest, NoPortalWhileInactive) {
    stage.load_player(test::hero_entry());
    stage.load(100000000, 1);
    stage.clear();
    stage.send_key(KeyType::ACTION, KeyAction::UP, true);
    for (int i = 0; i < 100; ++i) {
        stage.update();
        stage.check_portals();
    }
    EXPECT_EQ(opcodes(received()), (std::vector<uint16_t>{END}));
}

}  // namespace
}  // namespace pq
