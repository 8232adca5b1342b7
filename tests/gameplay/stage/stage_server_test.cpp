#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"

#include "../../support/stage_server_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// The demo maps, the hero and the scripted server; the player's look has no
// art here: only its packets matter.
using test::StageServerTest;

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
    enter(100000000, 0);
    step(100);  // lands on the floor
    marker();
    hold(KeyAction::RIGHT);
    step(30);
    marker();
    release(KeyAction::RIGHT);
    step(30);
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
    enter(100000000, 1);
    ASSERT_EQ(stage.get_player().get_position(), Point<int16_t>(2850, -1));
    hold(KeyAction::UP);
    step(47);
    marker();
    stage.update();  // step 48: the map's opening wait is over
    marker();
    step(47);
    marker();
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
    enter(100000000, 3);
    ASSERT_EQ(stage.get_player().get_position(), Point<int16_t>(500, -1));
    step(47);
    hold(KeyAction::UP);
    stage.update();
    EXPECT_EQ(stage.get_player().get_position(), Point<int16_t>(1000, -251));
    EXPECT_FALSE(stage.get_player().is_key_down(KeyAction::UP)) << "the respawn lets go of the keys";
    EXPECT_EQ(opcodes(without_movements(received())), (std::vector<uint16_t>{END}));
}

TEST_F(StageServerTest, NoPortalWhileInactive) {
    enter(100000000, 1);
    stage.clear();
    hold(KeyAction::UP);
    for (int i = 0; i < 100; ++i) {
        stage.update();
        stage.check_portals();
    }
    EXPECT_EQ(opcodes(received()), (std::vector<uint16_t>{END}));
}

}  // namespace
}  // namespace pq
