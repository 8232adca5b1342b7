#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gameplay/physics/foothold_tree.h"
#include "gameplay/physics/quill_log.h"

#include "../../support/map_ground_archive.h"

namespace pq {
namespace {

using test::FootholdRow;
using test::GeneratedArchives;

// An object standing on a foothold of the tree at x.
PhysicsObject standing_on(const FootholdTree& tree, uint16_t fhid, double x) {
    PhysicsObject p;
    p.x = p.last_x = x;
    p.y = p.last_y = tree.get_fh(fhid).ground_below(x);
    p.fhid = fhid;
    p.on_ground = true;
    return p;
}

// Ground: a floor 0..100 at y 300 that turns into a slope up to (200, 250)
// and a floor on to 400; a wall at x 400 from 0 to 250 beyond it; and a
// separate high platform.
class FloorUpdateTest : public ::testing::Test {
protected:
    GeneratedArchives archives;
    FootholdTree tree{archives.footholds({
        {"1", 0, 300, 100, 300, 0, 2, "1"},
        {"2", 100, 300, 200, 250, 1, 3, "1"},
        {"3", 200, 250, 400, 250, 2, 4, "1"},
        {"4", 400, 250, 400, 0, 3, 0, "1"},
        {"9", 1000, 100, 1100, 100, 0, 0, "5"},
    })};
};

TEST_F(FloorUpdateTest, WalkerFollowsTheNextFootholdAndItsSlope) {
    PhysicsObject p = standing_on(tree, 1, 100.4);
    p.hspeed = 1.0;
    p.x = 101.0;  // one step over the end of foothold 1
    tree.update_fh(p);
    EXPECT_EQ(p.fhid, 2);
    EXPECT_DOUBLE_EQ(p.fhslope, -0.5);
    EXPECT_DOUBLE_EQ(p.y, 299.5);  // kept on the sloped ground
    EXPECT_DOUBLE_EQ(p.last_y, 300.0);
    EXPECT_TRUE(p.on_ground);
    EXPECT_EQ(p.fhlayer, 1);

    // Walking back left: the previous foothold.
    p.x = 99.0;
    p.hspeed = -1.0;
    tree.update_fh(p);
    EXPECT_EQ(p.fhid, 1);
    EXPECT_DOUBLE_EQ(p.y, 300.0);
    EXPECT_TRUE(p.on_ground);
}

TEST_F(FloorUpdateTest, FallingObjectFindsTheFloorBelow) {
    PhysicsObject p;
    p.x = 50;
    p.y = 120;
    p.on_ground = false;
    p.vspeed = 3;
    tree.update_fh(p);
    EXPECT_EQ(p.fhid, 1);
    EXPECT_FALSE(p.on_ground);
    EXPECT_EQ(p.fhlayer, 1);  // taken while the layer is still 0

    // In the air the layer does not change any more.
    p.x = 1050;
    p.y = 50;
    tree.update_fh(p);
    EXPECT_EQ(p.fhid, 9);
    EXPECT_EQ(p.fhlayer, 1);
}

TEST_F(FloorUpdateTest, ObjectThatLostItsFloorGoesBackToItsFoothold) {
    PhysicsObject p = standing_on(tree, 9, 1100);
    p.x = 1101.5;  // walked off the right end into the void
    p.hspeed = 1.5;
    tree.update_fh(p);
    EXPECT_EQ(p.fhid, 9);
    EXPECT_DOUBLE_EQ(p.x, 1000.0);  // the foothold's first end
    EXPECT_DOUBLE_EQ(p.hspeed, 0.0);
    EXPECT_DOUBLE_EQ(p.fhslope, 0.0);
    EXPECT_FALSE(std::isnan(p.ground_below));
}

TEST_F(FloorUpdateTest, ObjectThatNeverHadAFloorStaysWhereItIs) {
    PhysicsObject p;
    p.x = p.last_x = 5000;
    p.y = p.last_y = 50;
    p.hspeed = 2;
    p.ground_below = 77;
    p.set_flag(PhysicsObject::CHECK_BELOW);
    tree.update_fh(p);
    EXPECT_EQ(p.fhid, 0);
    EXPECT_DOUBLE_EQ(p.x, 5000.0);
    EXPECT_DOUBLE_EQ(p.hspeed, 2.0);
    EXPECT_DOUBLE_EQ(p.fhslope, 0.0);
    EXPECT_DOUBLE_EQ(p.ground_below, 77.0);
    EXPECT_FALSE(p.on_ground);
    EXPECT_FALSE(p.can_jump_down);
    EXPECT_FALSE(p.is_flag_set(PhysicsObject::CHECK_BELOW));
}

TEST_F(FloorUpdateTest, FixedObjectWithAFootholdIsNotTracked) {
    PhysicsObject p = standing_on(tree, 1, 50);
    p.type = PhysicsObject::FIXED;
    p.x = 900;
    p.on_ground = false;
    tree.update_fh(p);
    EXPECT_EQ(p.fhid, 1);
    EXPECT_FALSE(p.on_ground);
}

TEST(JumpDownTest, AFloorLessThan600PxBelowAllowsAJumpDown) {
    struct Case {
        int16_t lower_y;
        bool can_jump_down;
    };
    const Case cases[] = {{699, true}, {700, false}};
    for (const Case& c : cases) {
        GeneratedArchives archives;
        FootholdTree tree(archives.footholds({
            {"1", 0, 100, 1000, 100},
            {"2", 0, c.lower_y, 1000, c.lower_y},
        }));
        PhysicsObject p = standing_on(tree, 1, 500);
        p.set_flag(PhysicsObject::CHECK_BELOW);
        tree.update_fh(p);
        EXPECT_EQ(p.can_jump_down, c.can_jump_down) << c.lower_y;
        EXPECT_DOUBLE_EQ(p.ground_below, 101.0);
        EXPECT_FALSE(p.is_flag_set(PhysicsObject::CHECK_BELOW));

        // Once set it is kept up to date without the flag; a lone floor
        // clears it.
        p.x = 1500;
        p.fhid = 0;
        p.on_ground = false;
        tree.update_fh(p);
        EXPECT_FALSE(p.can_jump_down);
    }
}

// A floor 0..1000 at y 500 with walls at both ends up to y 300; a floor
// 1000..1500 beyond the right wall; a ledge 2000..2100 at y 500 alone.
class LimitMovementTest : public ::testing::Test {
protected:
    GeneratedArchives archives;
    FootholdTree tree{archives.footholds({
        {"1", 0, 300, 0, 500, 0, 2},
        {"2", 0, 500, 1000, 500, 1, 3},
        {"3", 1000, 500, 1000, 300, 2, 4},
        {"4", 1000, 300, 1500, 300, 3, 0},
        {"5", 2000, 500, 2100, 500, 0, 0},
    })};
};

TEST_F(LimitMovementTest, WallsStopWalkers) {
    struct Case {
        double x;
        double hspeed;
        double stop_x;
    };
    const Case cases[] = {
        {998, 3, 1000},  // reaches the right wall
        {2, -3, 0},      // and the left one
        {500, 3, 503},   // nothing in the way: unchanged
    };
    for (const Case& c : cases) {
        PhysicsObject p = standing_on(tree, 2, c.x);
        p.hspeed = c.hspeed;
        p.set_flag(PhysicsObject::TURN_AT_EDGES);
        tree.limit_movement(p);
        const bool stopped = c.stop_x != c.x + c.hspeed;
        EXPECT_DOUBLE_EQ(p.x + p.hspeed, c.stop_x) << c.x;
        EXPECT_EQ(p.is_flag_set(PhysicsObject::TURN_AT_EDGES), !stopped) << c.x;
        if (stopped) {
            EXPECT_DOUBLE_EQ(p.hspeed, 0.0);
            EXPECT_DOUBLE_EQ(p.last_x, c.x);
        }
    }
}

TEST_F(LimitMovementTest, WallAboveTheObjectDoesNotBlock) {
    // On the upper floor at y 300 the wall 1000's span 300..500 lies below
    // the body's range (250..299).
    PhysicsObject p = standing_on(tree, 4, 1002);
    p.hspeed = -4;
    tree.limit_movement(p);
    EXPECT_DOUBLE_EQ(p.hspeed, -4.0);
}

TEST_F(LimitMovementTest, EdgesStopOnlyObjectsThatTurnThere) {
    PhysicsObject walker = standing_on(tree, 5, 2099);
    walker.hspeed = 2;
    walker.set_flag(PhysicsObject::TURN_AT_EDGES);
    tree.limit_movement(walker);
    EXPECT_DOUBLE_EQ(walker.x, 2100.0);
    EXPECT_DOUBLE_EQ(walker.hspeed, 0.0);
    EXPECT_FALSE(walker.is_flag_set(PhysicsObject::TURN_AT_EDGES));

    PhysicsObject runner = standing_on(tree, 5, 2099);
    runner.hspeed = 2;
    tree.limit_movement(runner);
    EXPECT_DOUBLE_EQ(runner.hspeed, 2.0);
}

TEST_F(LimitMovementTest, FallingObjectLandsOnItsFloor) {
    PhysicsObject p;
    p.x = p.last_x = 500;
    p.y = p.last_y = 498;
    p.fhid = 2;
    p.on_ground = false;
    p.vspeed = 5;
    p.hspeed = 1;
    tree.limit_movement(p);
    EXPECT_DOUBLE_EQ(p.y, 500.0);
    EXPECT_DOUBLE_EQ(p.last_y, 498.0);
    EXPECT_DOUBLE_EQ(p.vspeed, 0.0);
    EXPECT_DOUBLE_EQ(p.hspeed, 1.0);
}

TEST_F(LimitMovementTest, BordersHoldObjectsWithoutAFloor) {
    const auto borders = tree.get_borders();
    struct Case {
        double y;
        double vspeed;
        double expected;
    };
    const Case cases[] = {
        {borders.second - 1.0, 5.0, static_cast<double>(borders.second)},
        {borders.first + 1.0, -5.0, static_cast<double>(borders.first)},
    };
    for (const Case& c : cases) {
        PhysicsObject p;
        p.x = 5000;
        p.y = c.y;
        p.vspeed = c.vspeed;
        p.on_ground = false;
        tree.limit_movement(p);
        EXPECT_DOUBLE_EQ(p.y, c.expected);
        EXPECT_DOUBLE_EQ(p.last_y, c.y);
        EXPECT_DOUBLE_EQ(p.vspeed, 0.0);
    }
}

// The log folder and variable of one case; both reset afterwards.
class QuillLogTest : public ::testing::Test {
protected:
    void SetUp() override { reset_quill_log(); }
    void TearDown() override {
        reset_quill_log();
        unsetenv("LARKSPIRE_AUTOPLAY_LOG");
    }

    std::string log_text() const {
        std::ifstream in(archives.dir().file("quill.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    GeneratedArchives archives;
};

TEST_F(QuillLogTest, SettleOnFloorPutsSunkenObjectsOnTheFloor) {
    setenv("LARKSPIRE_AUTOPLAY_LOG", "1", 1);
    FootholdTree tree(archives.footholds({{"4", 0, 200, 100, 200, 0, 0, "2"}}));

    PhysicsObject shallow;
    shallow.x = 50;
    shallow.y = shallow.last_y = 200.3;
    shallow.vspeed = 3;
    shallow.on_ground = false;
    ASSERT_TRUE(tree.settle_on_floor(shallow));
    EXPECT_DOUBLE_EQ(shallow.y, 200.0);
    EXPECT_DOUBLE_EQ(shallow.last_y, 200.0);
    EXPECT_DOUBLE_EQ(shallow.vspeed, 0.0);
    EXPECT_TRUE(shallow.on_ground);
    EXPECT_EQ(shallow.fhid, 4);
    EXPECT_EQ(shallow.fhlayer, 2);
    EXPECT_EQ(log_text(), "");

    PhysicsObject deep;
    deep.x = 50.4;
    deep.y = 202;
    ASSERT_TRUE(tree.settle_on_floor(deep));
    EXPECT_DOUBLE_EQ(deep.y, 200.0);
    EXPECT_EQ(log_text(), "quill place settle (50,202) was inside the floor: moved to foothold 4 at 50,200\n");

    // Above the floor: found, but not moved.
    PhysicsObject above;
    above.x = 50;
    above.y = 195;
    ASSERT_TRUE(tree.settle_on_floor(above));
    EXPECT_DOUBLE_EQ(above.y, 195.0);
    EXPECT_FALSE(above.on_ground);
    EXPECT_EQ(above.fhid, 4);

    // More than 10 px under it: no floor near, nothing changes.
    PhysicsObject buried;
    buried.x = 50;
    buried.y = 211;
    EXPECT_FALSE(tree.settle_on_floor(buried));
    EXPECT_DOUBLE_EQ(buried.y, 211.0);
    EXPECT_EQ(buried.fhid, 0);
}

TEST_F(QuillLogTest, LogStaysOffWhenTheVariableIsNotSet) {
    unsetenv("LARKSPIRE_AUTOPLAY_LOG");
    write_quill_log("first");
    // Setting it later in the run changes nothing.
    setenv("LARKSPIRE_AUTOPLAY_LOG", "1", 1);
    write_quill_log("second");
    EXPECT_FALSE(std::filesystem::exists(archives.dir().file("quill.log")));
}

TEST_F(QuillLogTest, LogAppendsToAnExistingFile) {
    {
        std::ofstream out(archives.dir().file("quill.log"));
        out << "earlier\n";
    }
    // Any value, even empty where the system keeps an empty variable (Windows
    // removes a variable set to nothing).
    setenv("LARKSPIRE_AUTOPLAY_LOG", "", 1);
    if (std::getenv("LARKSPIRE_AUTOPLAY_LOG") == nullptr) {
        setenv("LARKSPIRE_AUTOPLAY_LOG", "0", 1);
    }
    write_quill_log("later");
    EXPECT_EQ(log_text(), "earlier\nlater\n");
}

// A chain 0..100 (y 100), 101..200 (y 100), 200..300 rising to y 50; a wall
// at 300; a narrow ledge 1000..1010 with no neighbours.
class PlacementTest : public ::testing::Test {
protected:
    GeneratedArchives archives;
    FootholdTree tree{archives.footholds({
        {"1", 0, 100, 100, 100, 0, 2},
        {"2", 101, 100, 200, 100, 1, 3},
        {"3", 200, 100, 300, 50, 2, 4},
        {"4", 300, 50, 300, -100, 3, 0},
        {"5", 1000, 400, 1010, 400, 0, 0},
        {"6", -1000, 900, 2000, 900, 0, 0},
    })};
};

TEST_F(PlacementTest, WalkToFollowsTheChain) {
    struct Case {
        uint16_t start;
        int16_t target;
        double x;
        double y;
        uint16_t fhid;
        bool moved_to_edge;
    };
    const Case cases[] = {
        {1, 50, 50, 100, 1, false},
        {1, 250, 250, 75, 3, false},     // two links on, up the slope
        {3, 20, 20, 100, 1, false},      // and back
        {1, 400, 292, 54, 3, true},      // the wall ends the chain: 8 px inside
        {1, -50, 8, 100, 1, true},
        {5, 1200, 1005, 400, 5, true},   // 10 px wide: half of it, 5 px
        {5, 1003, 1003, 400, 5, false},
        {4, 300, 0, 0, 0, false},        // a wall is no start
        {77, 300, 0, 0, 0, false},       // nor a missing id
    };
    for (const Case& c : cases) {
        const FootholdPlace place = tree.walk_to(c.start, c.target);
        EXPECT_DOUBLE_EQ(place.x, c.x) << c.start << " -> " << c.target;
        EXPECT_DOUBLE_EQ(place.y, c.y) << c.start << " -> " << c.target;
        EXPECT_EQ(place.fhid, c.fhid) << c.start << " -> " << c.target;
        EXPECT_EQ(place.moved_to_edge, c.moved_to_edge) << c.start << " -> " << c.target;
    }
}

TEST_F(PlacementTest, WalkToStaysInsideTheMapWalls) {
    // The long floor reaches past the walls (-975 .. 1975).
    const FootholdPlace place = tree.walk_to(6, 1990);
    EXPECT_DOUBLE_EQ(place.x, 1975.0);
    EXPECT_TRUE(place.moved_to_edge);
}

TEST_F(PlacementTest, FindPlaceDirectTakesTheFloorUnderTheTarget) {
    const FootholdPlace place = tree.find_place(0, {0, 0}, {1005, 405}, true);
    EXPECT_EQ(place.fhid, 5);
    EXPECT_DOUBLE_EQ(place.x, 1005.0);
    EXPECT_DOUBLE_EQ(place.y, 400.0);
    EXPECT_FALSE(place.moved_to_edge);

    // Past the right wall: pulled in to it, then straight down.
    const FootholdPlace clamped = tree.find_place(0, {0, 0}, {3000, 800}, true);
    EXPECT_EQ(clamped.fhid, 6);
    EXPECT_DOUBLE_EQ(clamped.x, 1975.0);
    EXPECT_TRUE(clamped.moved_to_edge);
}

TEST_F(PlacementTest, FindPlaceWalksFromTheStartingFloor) {
    // No floor under the target: walk from the object's own foothold.
    FootholdPlace place = tree.find_place(1, {50, 101}, {250, 1000}, true);
    EXPECT_EQ(place.fhid, 3);
    EXPECT_DOUBLE_EQ(place.x, 250.0);
    // The given foothold counts while the start point stands within 2 px of
    // it; otherwise the floor under the start point is used.
    place = tree.find_place(6, {50, 902}, {150, 0}, false);
    EXPECT_EQ(place.fhid, 6);
    place = tree.find_place(6, {50, 98}, {150, 0}, false);
    EXPECT_EQ(place.fhid, 2);
    EXPECT_DOUBLE_EQ(place.x, 150.0);
    place = tree.find_place(5, {50, 98}, {150, 0}, false);  // not over foothold 5
    EXPECT_EQ(place.fhid, 2);
    // No floor at all under the start: nothing found.
    place = tree.find_place(0, {5000, 0}, {150, 0}, false);
    EXPECT_EQ(place.fhid, 0);
}

}  // namespace
}  // namespace pq
