/*
 * Runs the Stage step by step with the pick-up key held, and later with a looted drop in flight,
 * and checks what reaches the server and where the drops are. Both tests enter the map and take
 * 100 steps first, because the drops are laid relative to where the player has landed. In the
 * pick-up test a marker is sent before each held step, so the received bodies can be turned back
 * into pairs of step number and oid once the run is over. The second test works on the drop
 * container directly and reads the flight from the drop's physics object.
 */
#include "gameplay/stage/stage.h"

#include "../../support/stage_server_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Pick-up by the held key on a demo map, with the server taking what the
// Stage sends.
class Drops : public test::StageServerTest {
protected:
    // Gold lying at the point (no art is needed to be asked for).
    void lay_gold(int32_t oid, P at) {
        DropSpawn spawn;
        spawn.oid = oid;
        spawn.id = 10;
        spawn.gold = true;
        spawn.start = at;
        spawn.dest = P(at.x(), static_cast<int16_t>(at.y() - 5));
        spawn.mode = DropSpawn::LYING;
        stage.get_drops().send_spawn(std::move(spawn));
    }
};

TEST_F(Drops, HoldingThePickUpKeyAsksAtMostEvery13StepsAndNeverTwiceWithin32) {
    enter();
    step(100);  // lands on the floor
    const P feet = stage.get_player().get_position();
    // Six drops 4 px apart, from the feet to 20 px right of them, so several compete for the same
    // key press. Oid 0 lies exactly at the feet and still must not be asked for.
    for (int32_t oid = 0; oid < 6; ++oid) lay_gold(oid, P(static_cast<int16_t>(feet.x() + oid * 4), feet.y()));
    lay_gold(50, P(static_cast<int16_t>(feet.x() + 300), feet.y()));  // out of reach
    step();
    // Where each drop lies at the bottom of its bob.
    std::map<int32_t, P> where;
    for (const auto& [oid, drop] : stage.get_drops().get_drops()) where[oid] = drop->get_position();

    hold(KeyAction::PICKUP);
    constexpr int STEPS = 150;
    for (int s = 0; s < STEPS; ++s) {
        marker();
        step();
    }
    release(KeyAction::PICKUP);
    // The held steps are numbered 0 to 149. This extra marker starts number 150, so a request sent
    // during the 30 steps after the release would get 150 and fail the check against STEPS.
    marker();
    step(30);
    const auto bodies = without_movements(received());

    std::vector<std::pair<int, int32_t>> asked;  // step, oid
    // Starts at -1 so that the first marker makes it step 0.
    int s = -1;
    for (const auto& body : bodies) {
        if (opcode_of(body) == MARKER) {
            ++s;
            continue;
        }
        if (opcode_of(body) != 202) continue;
        ASSERT_EQ(body.size(), 15u);
        const int32_t oid = body[11] | body[12] << 8 | body[13] << 16 | body[14] << 24;
        ASSERT_TRUE(where.count(oid)) << oid;
        // The drops bob: y lies between their point and 5 px below it.
        const P at = where[oid];
        const int16_t y = static_cast<int16_t>(body[9] | body[10] << 8);
        EXPECT_GE(y, at.y() - 5);
        EXPECT_LE(y, at.y());
        // The y bytes are copied from the body because the bob makes them vary; the range check
        // above covers them. The upper three oid bytes are 0 as the oids laid here are below 256.
        const std::vector<uint8_t> expected = {202,
                                               0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               static_cast<uint8_t>(at.x() & 0xFF),
                                               static_cast<uint8_t>((at.x() >> 8) & 0xFF),
                                               body[9],
                                               body[10],
                                               static_cast<uint8_t>(oid & 0xFF),
                                               0,
                                               0,
                                               0};
        EXPECT_EQ(body, expected);
        asked.emplace_back(s, oid);
    }
    // With 13 steps between requests, 150 steps hold at most 12 of them (0, 13, ... 143). The
    // assertion also keeps back() from being called on an empty list.
    ASSERT_GE(asked.size(), 8u);
    EXPECT_LT(asked.back().first, STEPS) << "nothing once the key is let go";
    for (size_t i = 1; i < asked.size(); ++i) EXPECT_GE(asked[i].first - asked[i - 1].first, 13);
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_NE(asked[i].second, 0) << "oid 0 stands for none";
        EXPECT_NE(asked[i].second, 50) << "out of reach";
        // Compares each pair and not just neighbours, since another drop may be asked for in
        // between: oid 3 at steps 0 and 26 would fail even with oid 4 at step 13.
        for (size_t j = i + 1; j < asked.size(); ++j) {
            if (asked[i].second == asked[j].second) {
                EXPECT_GE(asked[j].first - asked[i].first, 32);
            }
        }
    }
}

TEST_F(Drops, ALooterThatLeavesTheMapMidFlightIsChasedNoMore) {
    enter();
    step(100);
    CharSpawn other;
    other.oid = 77;
    other.name = "Wren";
    other.position = P(static_cast<int16_t>(stage.get_player().get_position().x() + 200),
                       stage.get_player().get_position().y());
    stage.get_chars().send_spawn(std::move(other));
    lay_gold(1, stage.get_player().get_position());
    step();
    // Character 77 stands 200 px to the right, so the looted drop flies towards a larger x.
    stage.get_drops().remove_drop(1, Drop::EXPIRE_LOOTED, {77, 0});
    step(10);
    const double x = stage.get_drops().get_drops().get(1)->get_physics_object().x;
    stage.get_chars().remove(77);  // destroyed at once
    step(20);
    // The drop is still held 30 steps after the looting and has kept moving without its looter; 20
    // steps later it must be gone.
    EXPECT_GT(stage.get_drops().get_drops().get(1)->get_physics_object().x, x);
    step(20);
    EXPECT_EQ(stage.get_drops().get_drops().get(1), nullptr);
    received();
}

}  // namespace
}  // namespace pq
