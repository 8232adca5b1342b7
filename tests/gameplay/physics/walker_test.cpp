#include <gtest/gtest.h>

#include "gameplay/physics/physics.h"

#include <algorithm>
#include <utility>

#include "../../support/map_ground_archive.h"

namespace pq {
namespace {

using test::GeneratedArchives;

// A floor (0..200 at y 300), a slope up to (400, 200), a floor on to 600 and
// a wall there up to y 0; two far floors keep the map walls out of the way.
class WalkerTest : public ::testing::Test {
protected:
    GeneratedArchives archives;
    Physics physics{archives.footholds({
        {"1", 0, 300, 200, 300, 0, 2},
        {"2", 200, 300, 400, 200, 1, 3},
        {"3", 400, 200, 600, 200, 2, 4},
        {"4", 600, 200, 600, 0, 3, 0},
        {"8", -2000, 900, -1900, 900},
        {"9", 2000, 900, 2100, 900},
    })};
};

// Walks like a mob: pushes in its direction every step and turns around when
// the physics cleared TURN_AT_EDGES.
TEST_F(WalkerTest, WalksTheSlopeStopsAtTheWallAndTurnsAtTheEdge) {
    PhysicsObject p(Point<int16_t>{100, 150});
    p.on_ground = false;
    p.set_flag(PhysicsObject::TURN_AT_EDGES);

    int step = 0;
    for (; step < 500 && !p.on_ground; ++step) {
        physics.move_object(p);
    }
    ASSERT_TRUE(p.on_ground) << "never landed";
    EXPECT_DOUBLE_EQ(p.y, 300.0);
    EXPECT_EQ(p.fhid, 1);

    double direction = 1.0;
    int turns_at_wall = 0;
    int turns_at_edge = 0;
    bool climbed = false;
    for (int i = 0; i < 3000; ++i) {
        if (!p.is_flag_set(PhysicsObject::TURN_AT_EDGES)) {
            (direction > 0 ? turns_at_wall : turns_at_edge)++;
            if (turns_at_edge > 0) {
                break;
            }
            direction = -direction;
            p.set_flag(PhysicsObject::TURN_AT_EDGES);
        }
        p.hforce = 0.5 * direction;
        physics.move_object(p);

        ASSERT_GE(p.x, 0.0) << "walked off the left edge";
        ASSERT_LE(p.x, 600.0) << "walked through the wall";
        // On the ground the whole way, the slope included.
        const Foothold& fh = physics.get_fht().get_fh(p.fhid);
        ASSERT_TRUE(fh.exists());
        ASSERT_NEAR(p.last_y, fh.ground_below(p.last_x), 1.0) << "at " << p.last_x;
        if (p.fhid == 2) {
            climbed = true;
        }
    }
    EXPECT_TRUE(climbed);
    EXPECT_EQ(turns_at_wall, 1);
    EXPECT_EQ(turns_at_edge, 1);
    EXPECT_DOUBLE_EQ(p.x, 0.0);
    EXPECT_EQ(p.fhid, 1);
}

// A platform of two footholds 0..200 at y 300 over a floor -1800..2900 at y
// 700; far floors keep the map walls out of the way. The platform's outer
// links name ids the map lacks, or run back into the platform (a loop).
class BrokenLinkTest : public ::testing::TestWithParam<std::pair<uint16_t, uint16_t>> {
protected:
    GeneratedArchives archives;
    Physics physics{archives.footholds({
        {"1", 0, 300, 100, 300, GetParam().first, 2},
        {"2", 100, 300, 200, 300, 1, GetParam().second},
        {"3", -1800, 700, 2900, 700},
        {"8", -2000, 900, -1900, 900},
        {"9", 3000, 900, 3100, 900},
    })};
};

// Whether the walker pushes right or left, it leaves the platform at its end
// and falls onto the floor below, never walking on air nor thrown back.
TEST_P(BrokenLinkTest, WalkerLeavingThePlatformFallsToTheFloorBelow) {
    for (const double direction : {1.0, -1.0}) {
        SCOPED_TRACE(direction);
        PhysicsObject p(Point<int16_t>{100, 290});
        p.on_ground = false;
        for (int step = 0; step < 100 && !p.on_ground; ++step) physics.move_object(p);
        ASSERT_TRUE(p.on_ground);
        ASSERT_DOUBLE_EQ(p.y, 300.0);

        double farthest = 0.0;
        for (int step = 0; step < 300; ++step) {
            p.hforce = 0.5 * direction;
            physics.move_object(p);
            if (p.y == 300.0) {
                farthest = std::max(farthest, (p.x - 100.0) * direction);
            }
            ASSERT_GE((p.x - 100.0) * direction, -1.0) << "thrown back at step " << step;
        }
        EXPECT_LE(farthest, 100.0 + 5.0);  // the platform's end, within one step
        EXPECT_TRUE(p.on_ground);
        EXPECT_DOUBLE_EQ(p.y, 700.0);
        EXPECT_EQ(p.fhid, 3);
    }
}

// A mob that turns at edges turns at the platform's end.
TEST_P(BrokenLinkTest, MobTurnsAtThePlatformsEnd) {
    for (const double direction : {1.0, -1.0}) {
        SCOPED_TRACE(direction);
        PhysicsObject p(Point<int16_t>{100, 290});
        p.on_ground = false;
        for (int step = 0; step < 100 && !p.on_ground; ++step) physics.move_object(p);
        p.set_flag(PhysicsObject::TURN_AT_EDGES);
        for (int step = 0; step < 600 && p.is_flag_set(PhysicsObject::TURN_AT_EDGES); ++step) {
            p.hforce = 0.5 * direction;
            physics.move_object(p);
        }
        EXPECT_FALSE(p.is_flag_set(PhysicsObject::TURN_AT_EDGES));
        EXPECT_DOUBLE_EQ(p.x, direction > 0 ? 200.0 : 0.0);
        EXPECT_DOUBLE_EQ(p.y, 300.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, BrokenLinkTest,
                         ::testing::Values(std::pair<uint16_t, uint16_t>{77, 78},  // ids the map lacks
                                           std::pair<uint16_t, uint16_t>{2, 1}),   // a loop
                         [](const auto& info) { return info.index == 0 ? "MissingIds" : "Loop"; });

}  // namespace
}  // namespace pq
