/*
 * Checks the numbers that single physics steps produce: ground friction, forces, falling, swimming
 * and flying drag, barriers, the leash, slide speeds and drawing positions. Most cases set up a
 * PhysicsObject, call move_object once and compare its fields, since the state of a moving object
 * lives in the object and Physics only supplies the ground. MoveObjectTest shares one map of four
 * footholds, while barrier and leash cases use a map without footholds so that no floor
 * interferes. y grows downward, so negative vertical speeds go up.
 */
#include "gameplay/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../support/map_ground_archive.h"

namespace pq {
namespace {

using test::FootholdRow;
using test::GeneratedArchives;

// A long flat floor (1), a slope down to the right (2, +0.5) and one up to
// the right (3, -0.5), each alone on its own stretch of the map.
class MoveObjectTest : public ::testing::Test {
protected:
    // Places the object exactly on the line of the foothold, with equal last and current
    // positions. on_ground, type and friction keep their defaults.
    PhysicsObject on_floor(uint16_t fhid, double x) const {
        PhysicsObject p;
        p.x = p.last_x = x;
        p.y = p.last_y = physics.get_fht().get_fh(fhid).ground_below(x);
        p.fhid = fhid;
        return p;
    }

    // Has to stay above physics: members are initialized in declaration order, and the initializer
    // of physics calls archives.
    GeneratedArchives archives;
    Physics physics{archives.footholds({
        {"1", 0, 500, 3000, 500},
        {"2", 4000, 0, 5000, 500},
        {"3", 6000, 500, 7000, 0},
        {"4", 8000, 0, 9000, 1000},  // steeper than 0.5
    })};
};

TEST_F(MoveObjectTest, GroundFrictionSlowsAndStops) {
    PhysicsObject slow = on_floor(1, 100);
    // Below 0.1 the speed is set to 0 before the object moves, so x does not change either.
    slow.hspeed = 0.09;
    physics.move_object(slow);
    EXPECT_DOUBLE_EQ(slow.hspeed, 0.0);
    EXPECT_DOUBLE_EQ(slow.x, 100.0);

    PhysicsObject sliding = on_floor(1, 100);
    sliding.hspeed = 0.3;
    physics.move_object(sliding);
    // (0.1 + 0.3) x 0.3 / 3 lost in the first step.
    EXPECT_NEAR(sliding.hspeed, 0.26, 1e-12);
    EXPECT_NEAR(sliding.hacc, -0.04, 1e-12);
    int steps = 1;
    double previous = sliding.hspeed;
    // Each step keeps 1 - 0.4 / 3 of the speed: 0.26, 0.225, 0.195 and so on down to 0.0955. The
    // cutoff looks at the speed a step starts with, so 0.0955 survives one step and the next gives
    // 0. That is why the last nonzero speed must be below 0.1. The bound of 100 ends the loop if
    // the object never stops.
    while (sliding.hspeed != 0.0 && steps < 100) {
        physics.move_object(sliding);
        ++steps;
        if (sliding.hspeed != 0.0) {
            EXPECT_NEAR(sliding.hspeed, previous * (1.0 - 0.4 / 3.0), 1e-12);
            previous = sliding.hspeed;
        }
    }
    EXPECT_GE(previous, 0.0);
    EXPECT_LT(previous, 0.1);
    EXPECT_DOUBLE_EQ(sliding.hspeed, 0.0);
    const double stopped_at = sliding.x;
    physics.move_object(sliding);
    EXPECT_DOUBLE_EQ(sliding.x, stopped_at);
}

TEST_F(MoveObjectTest, SlopesChangeTheFriction) {
    struct Case {
        uint16_t fhid;
        double x;
        double hspeed;
        double friction;
        double expected_hacc;
    };
    // The drag is ((1 + climb) x 0.1 + 0.3 x friction) x speed / 3, where climb is the slope, at
    // most 0.5, times speed / 3, positive uphill and negative downhill. At speed 3 the last factor
    // is 1. With friction 0.25 on flat ground that leaves 0.1 + 0.075 = 0.175, so friction scales
    // only the second part.
    const Case cases[] = {
        {3, 6500, 3.0, 1.0, -0.45},   // uphill: (1 + 0.5) x 0.1 + 0.3
        {2, 4500, 3.0, 1.0, -0.35},   // downhill: (1 - 0.5) x 0.1 + 0.3
        {4, 8500, 3.0, 1.0, -0.35},   // a slope of 1 counts as 0.5
        {1, 1000, 3.0, 1.0, -0.40},   // flat
        {3, 6500, -3.0, 1.0, 0.35},   // down the uphill slope, to the left
        {1, 1000, 3.0, 0.25, -0.175},
        // Fast and slippery downhill: the drag ends at 0 instead of turning
        // into a push ((1 - 5) x 0.1 + 0.075 < 0).
        {2, 4500, 30.0, 0.25, 0.0},
    };
    for (const Case& c : cases) {
        PhysicsObject p = on_floor(c.fhid, c.x);
        p.hspeed = c.hspeed;
        p.friction = c.friction;
        physics.move_object(p);
        EXPECT_NEAR(p.hacc, c.expected_hacc, 1e-12) << c.fhid << " " << c.hspeed;
        EXPECT_NEAR(p.hspeed, c.hspeed + c.expected_hacc, 1e-12);
        // The position advances by the new speed, not by the one the step began with.
        EXPECT_DOUBLE_EQ(p.x, c.x + p.hspeed);
    }
}

TEST_F(MoveObjectTest, ForcesPushOnTheGroundAndAreConsumed) {
    PhysicsObject p = on_floor(1, 100);
    p.hforce = 0.5;
    // Starting from rest there is no drag, so the whole force becomes speed. It is cleared
    // afterwards, so a lasting push has to be set again before each step.
    physics.move_object(p);
    EXPECT_DOUBLE_EQ(p.hspeed, 0.5);
    EXPECT_DOUBLE_EQ(p.hforce, 0.0);
    EXPECT_DOUBLE_EQ(p.x, 100.5);
    EXPECT_DOUBLE_EQ(p.last_x, 100.0);

    // A jump: the vertical force lifts it off the floor.
    p.vforce = -5;
    physics.move_object(p);
    EXPECT_DOUBLE_EQ(p.vspeed, -5.0);
    EXPECT_DOUBLE_EQ(p.y, 495.0);
    EXPECT_DOUBLE_EQ(p.vforce, 0.0);
}

TEST_F(MoveObjectTest, TheAirIgnoresForces) {
    PhysicsObject p;
    p.x = p.last_x = 100;
    p.y = p.last_y = 100;
    p.on_ground = false;
    p.hspeed = 2;
    p.hforce = 5;
    p.vforce = -5;
    // Only gravity, 0.14 per step, changes the speed here. The unused forces are still cleared, so
    // they cannot take effect later on landing.
    physics.move_object(p);
    EXPECT_DOUBLE_EQ(p.hspeed, 2.0);  // carried over, not changed
    EXPECT_DOUBLE_EQ(p.vspeed, 0.14);
    EXPECT_DOUBLE_EQ(p.hforce, 0.0);
    EXPECT_DOUBLE_EQ(p.vforce, 0.0);
    EXPECT_DOUBLE_EQ(p.x, 102.0);

    p.set_flag(PhysicsObject::NO_GRAVITY);
    physics.move_object(p);
    EXPECT_DOUBLE_EQ(p.vspeed, 0.14);
    EXPECT_DOUBLE_EQ(p.vacc, 0.0);
}

TEST_F(MoveObjectTest, FallingObjectLandsOnTheFloor) {
    PhysicsObject p;
    p.x = p.last_x = 100;
    p.y = p.last_y = 400;
    p.on_ground = false;
    // Gaining 0.14 per step, the object needs 38 steps for the 100 px and would then be at about
    // 503.7. Landing has to put it back on 500 exactly. The bound of 200 only ends a fall that
    // never lands.
    for (int i = 0; i < 200 && !p.on_ground; ++i) {
        physics.move_object(p);
    }
    EXPECT_TRUE(p.on_ground);
    EXPECT_DOUBLE_EQ(p.y, 500.0);
    EXPECT_DOUBLE_EQ(p.vspeed, 0.0);
    EXPECT_EQ(p.fhid, 1);
}

TEST_F(MoveObjectTest, SwimmingAndFlyingDrag) {
    struct Case {
        int32_t type;
        int32_t flags;
        double hspeed;
        double vspeed;
        double hforce;
        double expected_hspeed;
        double expected_vspeed;
    };
    // Swimming loses 8% of the speed per step and sinks by 0.03: a vertical 1.0 becomes 1 - 0.08 +
    // 0.03 = 0.95. Flying loses 5%. Neither has the ground's cutoff at 0.1, so 0.05 becomes 0.0475
    // and not 0.
    const Case cases[] = {
        {PhysicsObject::SWIMMING, 0, 1.0, 0.0, 0.0, 0.92, 0.03},                          // drag and sinking
        {PhysicsObject::SWIMMING, PhysicsObject::NO_GRAVITY, 1.0, 0.0, 0.0, 0.92, 0.0},  // no sinking
        {PhysicsObject::SWIMMING, 0, 0.0, 1.0, 0.5, 0.5, 0.95},
        {PhysicsObject::FLYING, 0, 1.0, 0.0, 0.0, 0.95, 0.0},  // no gravity at all
        {PhysicsObject::FLYING, 0, 0.0, -2.0, 0.2, 0.2, -1.9},
        {PhysicsObject::FLYING, 0, 0.05, 0.0, 0.0, 0.0475, 0.0},
    };
    for (const Case& c : cases) {
        PhysicsObject p;
        p.x = p.last_x = 100;
        p.y = p.last_y = 100;
        p.on_ground = false;
        p.type = c.type;
        p.flags = c.flags;
        p.hspeed = c.hspeed;
        p.vspeed = c.vspeed;
        p.hforce = c.hforce;
        physics.move_object(p);
        EXPECT_NEAR(p.hspeed, c.expected_hspeed, 1e-12) << c.type << " " << c.hspeed;
        EXPECT_NEAR(p.vspeed, c.expected_vspeed, 1e-12) << c.type << " " << c.vspeed;
        EXPECT_DOUBLE_EQ(p.hforce, 0.0);
    }
}

TEST_F(MoveObjectTest, FixedObjectsIgnoreForcesBarriersAndLeash) {
    PhysicsObject p = on_floor(1, 100);
    p.type = PhysicsObject::FIXED;
    p.fhid = 1;
    p.hforce = 3;
    p.hspeed = 1;
    p.vspeed = 2;
    p.barriers.push_back({100, 500, 50, 50, 10, true});
    p.leash_active = true;
    p.leash_x = 100;
    p.leash_y = 500;
    p.leash_radius = 0.5;
    // The leash would hold x at 100.5 and the floor would hold y at 500. FIXED skips both, and
    // hforce is left unconsumed.
    physics.move_object(p);
    EXPECT_DOUBLE_EQ(p.hforce, 3.0);
    EXPECT_DOUBLE_EQ(p.x, 101.0);  // its own speeds still move it
    EXPECT_DOUBLE_EQ(p.y, 502.0);
}

// Barrier and leash cases float in a map without footholds: NORMAL, no
// gravity, no floor.
PhysicsObject floating(double x, double y, double hspeed, double vspeed) {
    PhysicsObject p;
    p.x = p.last_x = x;
    p.y = p.last_y = y;
    p.hspeed = hspeed;
    p.vspeed = vspeed;
    p.on_ground = false;
    // TURN_AT_EDGES starts set because hitting a side clears it, which is how the cases detect a
    // turn.
    p.flags = PhysicsObject::NO_GRAVITY | PhysicsObject::TURN_AT_EDGES;
    return p;
}

TEST(BarrierTest, KeepInsideHoldsTheObjectUnderTheDome) {
    const Physics physics{NxNode()};
    const PhysicsBarrier dome{500, 300, 100, 50, 40, true};
    struct Case {
        double x;
        double y;
        double hspeed;
        double vspeed;
        double expected_x;
        double expected_y;
        bool turns;
    };
    // The first row would reach x 700 and is held at 500 + 100 - 8 = 592. That is 0.92 of the half
    // width, where the arc is about 19.6 high, so y 270 is pushed down to about 284.4. Only the
    // sides cause a turn, not the arc or the bottom.
    const Case cases[] = {
        // 8 px inside the ends, and 4 px below the arc there
        {500, 270, 200, 0, 592, 300 - 50 * std::sqrt(1 - 0.92 * 0.92) + 4, true},
        {500, 270, -300, 0, 408, 300 - 50 * std::sqrt(1 - 0.92 * 0.92) + 4, true},
        {500, 300, 200, 0, 592, 300, true},
        {500, 300, 0, -100, 500, 254, false},   // 4 px below the arc
        {500, 300, 0, 100, 500, 340, false},    // the depth below the centre
        {500, 300, 3, 2, 503, 302, false},      // inside: free
    };
    for (const Case& c : cases) {
        PhysicsObject p = floating(c.x, c.y, c.hspeed, c.vspeed);
        p.barriers.push_back(dome);
        physics.move_object(p);
        EXPECT_NEAR(p.x, c.expected_x, 1e-9) << c.hspeed << "," << c.vspeed;
        EXPECT_NEAR(p.y, c.expected_y, 1e-9) << c.hspeed << "," << c.vspeed;
        EXPECT_EQ(!p.is_flag_set(PhysicsObject::TURN_AT_EDGES), c.turns);
    }
}

TEST(BarrierTest, KeepOutUndoesTheMoveIntoTheDome) {
    const Physics physics{NxNode()};
    const PhysicsBarrier dome{500, 300, 100, 50, 40, false};
    // From the side: the horizontal move is undone.
    PhysicsObject side = floating(395, 320, 10, 0);
    side.barriers.push_back(dome);
    // 395 lies 5 px outside the left end at 400, and the step to 405 would enter below the centre,
    // within the depth of 40.
    physics.move_object(side);
    EXPECT_DOUBLE_EQ(side.x, 395.0);
    EXPECT_DOUBLE_EQ(side.hspeed, 0.0);
    EXPECT_FALSE(side.is_flag_set(PhysicsObject::TURN_AT_EDGES));

    // From above: the vertical one.
    PhysicsObject top = floating(500, 245, 0, 10);
    top.barriers.push_back(dome);
    // The top of the arc is at 300 - 50 = 250, so the step from 245 to 255 would cross it.
    physics.move_object(top);
    EXPECT_DOUBLE_EQ(top.y, 245.0);
    EXPECT_DOUBLE_EQ(top.vspeed, 0.0);

    // Already inside: it may move on (and out).
    PhysicsObject inside = floating(500, 300, 200, 0);
    inside.barriers.push_back(dome);
    physics.move_object(inside);
    EXPECT_DOUBLE_EQ(inside.x, 700.0);
}

TEST(BarrierTest, DomesWithoutSizeAreIgnored) {
    const Physics physics{NxNode()};
    for (const PhysicsBarrier& dome : {PhysicsBarrier{500, 300, 0, 50, 40, true},
                                       PhysicsBarrier{500, 300, 100, -1, 40, true}}) {
        PhysicsObject p = floating(500, 300, 300, 0);
        p.barriers.push_back(dome);
        physics.move_object(p);
        EXPECT_DOUBLE_EQ(p.x, 800.0);
    }
}

TEST(LeashTest, LeashBoxHoldsTheObject) {
    const Physics physics{NxNode()};
    struct Case {
        bool active;
        double radius;
        double expected_x;
        double expected_y;
    };
    // The axes are clamped separately, to 100 + 50 and 100 - 50. The corner (150, 50) is about 71
    // px from the anchor, so the limit is a box and not a circle.
    const Case cases[] = {
        {true, 50, 150, 50},     // clamped on both axes
        {true, 0, 200, -20},     // radius 0: no effect
        {false, 50, 200, -20},   // inactive: no effect
    };
    for (const Case& c : cases) {
        PhysicsObject p = floating(100, 100, 100, -120);
        p.leash_active = c.active;
        p.leash_x = 100;
        p.leash_y = 100;
        p.leash_radius = c.radius;
        physics.move_object(p);
        EXPECT_DOUBLE_EQ(p.x, c.expected_x) << c.active << " " << c.radius;
        EXPECT_DOUBLE_EQ(p.y, c.expected_y) << c.active << " " << c.radius;
    }
}

TEST(SlideSpeedTest, SpeedThatSlidesADistance) {
    struct Case {
        double distance;
        double friction;
        double expected;
    };
    // The share of speed lost per step on flat ground with friction 1. Sliding from v covers v x
    // (1 - k) / k in total, which solved for v gives distance x k / (1 - k). The added 0.1 makes
    // up for the end of the slide that the cutoff removes.
    const double k = 0.4 / 3.0;
    const Case cases[] = {
        {100, 1.0, 100 * k / (1 - k) + 0.1},
        {0, 1.0, 0},
        {-5, 1.0, 0},
        {100, -1.0, 0},        // k below 0
        {100, 10.0, 0},        // k above 1
        {std::nan(""), 1.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Physics::slide_speed_for_distance(c.distance, c.friction), c.expected, 1e-12)
            << c.distance << " " << c.friction;
    }
    EXPECT_NEAR(Physics::slide_speed_for_distance(100, 1.0), 15.48, 0.005);
}

TEST(DrawingPositionTest, InterpolatesBetweenSteps) {
    struct Case {
        double current;
        double last;
        float alpha;
        double view;
        int expected;
    };
    // alpha is limited to 0..1, so values outside give the last or the current position. Rounding
    // comes after the view offset is added.
    const Case cases[] = {
        {10.4, 10.4, 0.5f, 0, 10},  // still: rounded
        {20, 10, 0.0f, 0, 10},
        {20, 10, -1.0f, 0, 10},
        {20, 10, 1.0f, 0, 20},
        {20, 10, 2.0f, 0, 20},
        {20, 10, 0.25f, 100, 113},  // 12.5 + 100 rounds up
        {10.6, 10.6, 0.5f, 0.3, 11},
    };
    for (const Case& c : cases) {
        PhysicsObject p;
        p.x = c.current;
        p.last_x = c.last;
        p.y = c.current;
        p.last_y = c.last;
        EXPECT_EQ(p.get_absolute_x(c.view, c.alpha), c.expected) << c.current << " " << c.alpha;
        EXPECT_EQ(p.get_absolute_y(c.view, c.alpha), c.expected);
        EXPECT_EQ(p.get_absolute(c.view, c.view, c.alpha), Point<int16_t>(c.expected, c.expected));
    }
    PhysicsObject far;
    far.x = far.last_x = 1e9;
    far.y = far.last_y = std::nan("");
    // Values too large for 16 bits stop at the limit, and NaN becomes 0.
    EXPECT_EQ(far.get_absolute(0, 0, 0.5f), Point<int16_t>(32767, 0));
    EXPECT_EQ(far.get_position(), Point<int16_t>(32767, 0));
}

TEST(PhysicsTest, SpawnPointStandsOnePixelAboveTheFloor) {
    GeneratedArchives archives;
    const Physics physics(archives.footholds({{"1", 0, 300, 100, 300}}));
    EXPECT_EQ(physics.get_y_below({50, 100}), Point<int16_t>(50, 299));
    // x 500 is beyond the only foothold, so the lower map border takes the place of the floor.
    EXPECT_EQ(physics.get_y_below({500, 100}), Point<int16_t>(500, physics.get_fht().get_borders().second - 1));

    // The last position starts equal to the current one, so the first drawn frame does not slide
    // in from elsewhere.
    const PhysicsObject spawned(Point<int16_t>{12, -7});
    EXPECT_DOUBLE_EQ(spawned.last_x, 12.0);
    EXPECT_DOUBLE_EQ(spawned.last_y, -7.0);
    EXPECT_TRUE(spawned.on_ground);
    EXPECT_DOUBLE_EQ(spawned.friction, 1.0);
}

}  // namespace
}  // namespace pq
