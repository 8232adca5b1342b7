#include "gameplay/physics/foothold_tree.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../support/map_ground_archive.h"

namespace pq {
namespace {

using test::FootholdRow;
using test::GeneratedArchives;

// A foothold as it reads back from a one-foothold map.
Foothold load_one(GeneratedArchives& archives, const FootholdRow& row) {
    FootholdTree tree(archives.footholds({row}));
    return tree.get_fh(static_cast<uint16_t>(std::stoi(row.id)));
}

TEST(FootholdTest, DerivedValues) {
    GeneratedArchives archives;
    const Foothold slope = load_one(archives, {"1", 0, 100, 100, 0});
    EXPECT_DOUBLE_EQ(slope.slope(), -1.0);
    EXPECT_DOUBLE_EQ(slope.ground_below(50), 50.0);
    // Not clamped to the segment.
    EXPECT_DOUBLE_EQ(slope.ground_below(150), -50.0);
    EXPECT_EQ(slope.left(), 0);
    EXPECT_EQ(slope.right(), 100);
    EXPECT_EQ(slope.top(), 0);
    EXPECT_EQ(slope.bottom(), 100);
    EXPECT_FALSE(slope.is_wall());
    EXPECT_FALSE(slope.is_floor());
    EXPECT_TRUE(slope.is_left_edge());
    EXPECT_TRUE(slope.is_right_edge());

    // Stored right to left: left and right still come out ordered.
    const Foothold reversed = load_one(archives, {"2", 300, 40, 200, 40, 1, 3});
    EXPECT_EQ(reversed.left(), 200);
    EXPECT_EQ(reversed.right(), 300);
    EXPECT_TRUE(reversed.is_floor());
    EXPECT_DOUBLE_EQ(reversed.slope(), 0.0);
    EXPECT_DOUBLE_EQ(reversed.ground_below(-5000), 40.0);
    EXPECT_FALSE(reversed.is_left_edge());
    EXPECT_FALSE(reversed.is_right_edge());

    const Foothold wall = load_one(archives, {"3", 50, 0, 50, 200});
    EXPECT_TRUE(wall.is_wall());
    EXPECT_DOUBLE_EQ(wall.slope(), 0.0);
    EXPECT_DOUBLE_EQ(wall.ground_below(999), 0.0);

    // Wider than 16 bits can hold as a difference: the slope keeps its sign.
    const Foothold wide = load_one(archives, {"4", -20000, 0, 20000, 400});
    EXPECT_DOUBLE_EQ(wide.slope(), 0.01);
}

TEST(FootholdTest, NullFootholdHasNoSlopeAndNoGround) {
    const Foothold null;
    EXPECT_FALSE(null.exists());
    EXPECT_FALSE(null.is_wall());
    EXPECT_FALSE(null.is_floor());
    EXPECT_FALSE(null.is_left_edge());
    EXPECT_DOUBLE_EQ(null.slope(), 0.0);
    EXPECT_TRUE(std::isnan(null.ground_below(10)));
}

TEST(FootholdTest, WallBlocksOverlappingRanges) {
    GeneratedArchives archives;
    const Foothold wall = load_one(archives, {"1", 50, 100, 50, 200});
    // Stored from its lower end up: the same span.
    const Foothold upward = load_one(archives, {"3", 60, 200, 60, 100});
    const Foothold floor = load_one(archives, {"2", 0, 100, 100, 100});
    struct Case {
        int32_t first;
        int32_t second;
        bool blocks;
    };
    const Case cases[] = {
        {50, 99, false},   // wholly above
        {50, 100, true},   // touches the top end
        {120, 150, true},  // inside
        {50, 250, true},   // covers it
        {200, 260, true},  // touches the bottom end
        {201, 260, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wall.is_blocking({c.first, c.second}), c.blocks) << c.first << ".." << c.second;
        EXPECT_EQ(upward.is_blocking({c.first, c.second}), c.blocks) << c.first << ".." << c.second;
        EXPECT_FALSE(floor.is_blocking({c.first, c.second}));
    }
}

TEST(FootholdTreeTest, LayerNamesAndIds) {
    GeneratedArchives archives;
    FootholdTree tree(archives.footholds({
        {"1", 0, 100, 100, 100, 0, 0, "9"},      // layers above 7 become 7
        {"2", 0, 200, 100, 200, 0, 0, "x"},      // a layer without a number is skipped whole
        {"3", 0, 300, 100, 300, 0, 0, "x"},
        {"4", 0, 400, 100, 400, 0, 0, "3b"},     // leading digits count
        {"5a", 0, 500, 100, 500, 0, 0, "2"},     // so do they for ids
        {"bad", 0, 600, 100, 600, 0, 0, "2"},    // an id without a number is skipped
        {"65542", 0, 700, 100, 700, 0, 0, "2"},  // ids keep 16 bits: 6
        {"65536", 0, 800, 100, 800, 0, 0, "2"},  // which would make this one id 0: skipped
    }));
    EXPECT_EQ(tree.get_fh(1).layer(), 7);
    EXPECT_FALSE(tree.get_fh(2).exists());
    EXPECT_FALSE(tree.get_fh(3).exists());
    EXPECT_EQ(tree.get_fh(4).layer(), 3);
    EXPECT_EQ(tree.get_fh(5).y1(), 500);
    EXPECT_EQ(tree.get_fh(6).y1(), 700);
    EXPECT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree.get_fhid_below(50, 750), 0);
    EXPECT_FALSE(tree.get_fh(0).exists());
}

TEST(FootholdTreeTest, FirstFootholdOfAnIdStays) {
    GeneratedArchives archives;
    FootholdTree tree(archives.footholds({
        {"7", 0, 100, 100, 100, 0, 0, "0", "a"},
        {"7", 0, 900, 100, 900, 0, 0, "0", "b"},
    }));
    EXPECT_EQ(tree.get_fh(7).y1(), 100);
    EXPECT_EQ(tree.get_fhid_below(50, 500), 0);
    // Only the stored foothold counts for the borders.
    EXPECT_EQ(tree.get_borders(), std::make_pair(int16_t{-200}, int16_t{200}));
}

TEST(FootholdTreeTest, WallsAndBordersComeFromAllFootholds) {
    GeneratedArchives archives;
    FootholdTree tree(archives.footholds({
        {"1", -500, 300, 1000, 300},
        {"2", -600, 0, -600, 300},  // walls count too
        {"3", 1000, 300, 1200, 50},
    }));
    EXPECT_EQ(tree.get_walls(), std::make_pair(int16_t{-575}, int16_t{1175}));
    EXPECT_EQ(tree.get_borders(), std::make_pair(int16_t{-300}, int16_t{400}));
}

TEST(FootholdTreeTest, BordersNearThe16BitLimitsAreClamped) {
    GeneratedArchives archives;
    FootholdTree tree(archives.footholds({{"1", -32768, -32768, 32767, 32767}}));
    EXPECT_EQ(tree.get_walls(), std::make_pair(int16_t{-32743}, int16_t{32742}));
    EXPECT_EQ(tree.get_borders(), std::make_pair(int16_t{-32768}, int16_t{32767}));
}

TEST(FootholdTreeTest, MapWithoutFootholdsGetsAnOrderedBox) {
    GeneratedArchives archives;
    for (const FootholdTree& tree : {FootholdTree(archives.footholds({})), FootholdTree(NxNode())}) {
        const auto walls = tree.get_walls();
        const auto borders = tree.get_borders();
        EXPECT_LT(walls.first, walls.second);
        EXPECT_LT(borders.first, borders.second);
        // The camera's spans fit in 16 bits.
        EXPECT_LE(int32_t{walls.second} - walls.first, 32767);
        EXPECT_LE(int32_t{borders.second} - borders.first, 32767);
        EXPECT_EQ(tree.get_fhid_below(0, 0), 0);
        EXPECT_EQ(tree.get_y_below({0, 0}), borders.second);
    }
    const FootholdTree unloaded;
    EXPECT_EQ(unloaded.get_walls(), std::make_pair(int16_t{0}, int16_t{0}));
    EXPECT_FALSE(unloaded.get_fh(1).exists());
}

TEST(FootholdTreeTest, FloorBelowAPoint) {
    GeneratedArchives archives;
    FootholdTree tree(archives.footholds({
        {"1", 0, 200, 100, 200},
        {"2", 0, 300, 100, 300},
        {"3", 0, 0, 0, 500},        // a wall is never a floor
        {"4", 200, 100, 300, 100},  // two floors at one height: the later one wins
        {"5", 200, 100, 300, 100},
    }));
    struct Case {
        double x;
        double y;
        uint16_t expected;
    };
    const Case cases[] = {
        {50, 250, 2}, {50, 150, 1}, {50, 200, 1},  // on the floor counts
        {50, 350, 0}, {50.9, 201, 2},              // the column is x truncated
        {-0.5, 150, 1},                            // truncated toward zero
        {-1, 150, 0}, {101, 150, 0}, {250, 0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.get_fhid_below(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    EXPECT_EQ(tree.get_fhid_below(std::nan(""), 0), 0);
    EXPECT_EQ(tree.get_fhid_below(1e12, 0), 0);
    EXPECT_EQ(tree.get_y_below({50, 250}), 300);
    EXPECT_EQ(tree.get_y_below({50, 350}), tree.get_borders().second);
}

}  // namespace
}  // namespace pq
