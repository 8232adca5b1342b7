/*
 * Builds small generated map archives and checks what MapInfo reads from them: music path, camera
 * range, swim flag, seats and ladders. The three-argument constructor also takes walls and borders
 * to fall back on; they come from two file-wide pairs, except where a real foothold tree supplies
 * them. The seat and ladder tests share a fixture that writes, opens and parses its map before
 * each test. Lookups return pointers into the MapInfo's own lists, so the tests compare addresses,
 * not values.
 */
#include "gameplay/map/map_info.h"

#include <gtest/gtest.h>

#include "gameplay/physics/foothold_tree.h"

#include "../../support/map_ground_archive.h"

namespace pq {
namespace {

using test::GeneratedArchives;

// These differ from the ranges the test maps state themselves, so a result shows which source was
// used.
const std::pair<int16_t, int16_t> tree_walls{-100, 900};
const std::pair<int16_t, int16_t> tree_borders{-400, 600};

TEST(MapInfoTest, MusicPathFromTheBgmText) {
    struct Case {
        const char* bgm;
        const char* path;
    };
    const Case cases[] = {
        {"A/B", "A.img/B"},
        {"Bgm00/Floral Life", "Bgm00.img/Floral Life"},
        {"Solo", "Solo.img/Solo"},  // no folder: the text stands on both sides
        {"", ".img/"},
        {"A/B/C", "A.img/B/C"},     // only the first "/" splits
    };
    for (const Case& c : cases) {
        // Each text gets its own archives and writer, so no node of one case is left over for the
        // next.
        GeneratedArchives archives;
        NxWriter writer;
        writer.root()["map"]["info"]["bgm"] = c.bgm;
        const MapInfo info(archives.open(writer, "Map.nx")["map"], tree_walls, tree_borders);
        EXPECT_EQ(info.get_bgm(), c.path) << c.bgm;
    }
}

TEST(MapInfoTest, CameraRangeFromTheMapOrTheFootholds) {
    GeneratedArchives archives;
    NxWriter writer;
    auto& own = writer.root()["own"]["info"];
    own["VRLeft"] = -500;
    own["VRRight"] = 2500;
    own["VRTop"] = -800;
    own["VRBottom"] = 300;
    writer.root()["text"]["info"]["VRLeft"] = "-500";  // must be an integer node
    writer.root()["none"]["info"]["bgm"] = "A/B";
    test::write_footholds(writer.root()["none"]["foothold"], {{"1", -100, 100, 900, 200}});
    const NxNode root = archives.open(writer, "Map.nx");

    const MapInfo own_range(root["own"], tree_walls, tree_borders);
    EXPECT_EQ(own_range.get_walls(), std::make_pair(int16_t{-500}, int16_t{2500}));
    EXPECT_EQ(own_range.get_borders(), std::make_pair(int16_t{-800}, int16_t{300}));

    // The lone text value counts as absent, so both pairs come from the fallback.
    const MapInfo text_range(root["text"], tree_walls, tree_borders);
    EXPECT_EQ(text_range.get_walls(), tree_walls);
    EXPECT_EQ(text_range.get_borders(), tree_borders);

    // The foothold tree's walls and borders: leftmost + 25, rightmost - 25,
    // top - 300, bottom + 100.
    const FootholdTree tree(root["none"]["foothold"]);
    // The one foothold runs from (-100, 100) to (900, 200): walls are -100 + 25 = -75 and 900 - 25
    // = 875, borders 100 - 300 = -200 and 200 + 100 = 300.
    const MapInfo fallback(root["none"], tree.get_walls(), tree.get_borders());
    EXPECT_EQ(fallback.get_walls(), std::make_pair(int16_t{-75}, int16_t{875}));
    EXPECT_EQ(fallback.get_borders(), std::make_pair(int16_t{-200}, int16_t{300}));
}

TEST(MapInfoTest, EmptyBeforeTheFirstMap) {
    const MapInfo info;
    EXPECT_EQ(info.get_bgm(), "");
    EXPECT_EQ(info.get_walls(), std::make_pair(int16_t{0}, int16_t{0}));
    EXPECT_FALSE(info.is_underwater());
    // A zeroed seat would match at (0, 0), so null here shows that the list is empty.
    EXPECT_EQ(info.find_seat({0, 0}), nullptr);
    EXPECT_EQ(info.find_ladder({0, 0}, true), nullptr);
}

TEST(MapInfoTest, SwimFlag) {
    GeneratedArchives archives;
    NxWriter writer;
    writer.root()["water"]["info"]["swim"] = 1;
    writer.root()["dry"]["info"]["swim"] = 0;
    writer.root()["text"]["info"]["swim"] = "1";
    const NxNode root = archives.open(writer, "Map.nx");
    EXPECT_TRUE(MapInfo(root["water"], tree_walls, tree_borders).is_underwater());
    EXPECT_FALSE(MapInfo(root["dry"], tree_walls, tree_borders).is_underwater());
    EXPECT_FALSE(MapInfo(root["text"], tree_walls, tree_borders).is_underwater());
    // A map node that does not exist reads as dry instead of failing.
    EXPECT_FALSE(MapInfo(root["missing"], tree_walls, tree_borders).is_underwater());
}

// A map with a ladder at x 100 from y 0 to 200, a rope at x 400, and three
// seats, the first two within 10 px of each other.
class SeatsAndLaddersTest : public ::testing::Test {
protected:
    void SetUp() override {
        NxWriter writer;
        auto& map = writer.root()["map"];
        map["seat"]["0"] = NxVector{300, 100};
        map["seat"]["1"] = NxVector{305, 104};
        map["seat"]["2"] = 7;  // not a vector: a seat at (0, 0)
        auto& ladder = map["ladderRope"]["1"];
        ladder["x"] = 100;
        ladder["y1"] = 0;
        ladder["y2"] = 200;
        ladder["l"] = 1;
        auto& rope = map["ladderRope"]["2"];
        rope["x"] = 400;
        rope["y1"] = -300;
        rope["y2"] = -100;
        rope["l"] = 0;
        info = MapInfo(archives.open(writer, "Map.nx")["map"], tree_walls, tree_borders);
    }

    // Members are destroyed in reverse order, so info goes before the archives it was read from.
    GeneratedArchives archives;
    MapInfo info;
};

TEST_F(SeatsAndLaddersTest, SeatsInNodeOrder) {
    ASSERT_EQ(info.get_seats().size(), 3u);
    EXPECT_EQ(info.get_seats()[2].get_pos(), Point<int16_t>(0, 0));
    struct Case {
        Point<int16_t> at;
        int seat;  // index, -1 for none
    };
    // Nearness is tested on each axis apart. (310, 110) is 10 px from the first seat in x and in y
    // and still counts, though the straight distance is about 14. (311, 100) is 11 px from it in
    // x, so the second seat is found.
    const Case cases[] = {
        {{303, 102}, 0},  // both near: the first listed
        {{315, 112}, 1},
        {{310, 110}, 0},  // 10 px counts
        {{311, 100}, 1},
        {{316, 100}, -1},
        {{0, 10}, 2},
    };
    for (const Case& c : cases) {
        const Seat* seat = info.find_seat(c.at);
        const Seat* expected = c.seat < 0 ? nullptr : &info.get_seats()[static_cast<size_t>(c.seat)];
        EXPECT_EQ(seat, expected) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(SeatsAndLaddersTest, LaddersAndRopes) {
    ASSERT_EQ(info.get_ladders().size(), 2u);
    const Ladder& ladder = info.get_ladders()[0];
    const Ladder& rope = info.get_ladders()[1];
    EXPECT_TRUE(ladder.is_ladder());
    EXPECT_FALSE(rope.is_ladder());
    EXPECT_EQ(rope.get_x(), 400);
    EXPECT_EQ(rope.get_y1(), -300);
    EXPECT_EQ(rope.get_y2(), -100);

    struct Case {
        Point<int16_t> at;
        bool upwards;
        const Ladder* expected;
    };
    // The tested y is shifted 5 px the way the player goes: y - 5 upwards, y + 5 downwards. So
    // (90, 4) upwards gives -1, just above the ladder, while (100, -5) downwards gives 0 and
    // reaches its top.
    const Case cases[] = {
        {{110, 198}, true, &ladder},   // 193 lies in 0..200
        {{110, 198}, false, nullptr},  // 203 does not
        {{111, 100}, true, nullptr},   // 11 px away
        {{90, 5}, true, &ladder},      // 0 is in the span
        {{90, 4}, true, nullptr},
        {{100, -5}, false, &ladder},
        {{395, -200}, false, &rope},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(info.find_ladder(c.at, c.upwards), c.expected) << c.at.x() << "," << c.at.y() << " " << c.upwards;
    }
}

TEST_F(SeatsAndLaddersTest, FellOff) {
    const Ladder& ladder = info.get_ladders()[0];
    struct Case {
        int16_t y;
        bool downwards;
        bool fell;
    };
    // The tested point is y + 5 in both directions. Passing the lower end counts only when moving
    // down, so 196 holds on otherwise; passing the upper end counts either way, as -6 gives -1.
    const Case cases[] = {
        {196, true, true},    // 201 > 200
        {196, false, false},
        {195, true, false},
        {-5, false, false},   // -5 + 5 = 0 is still on it
        {-6, false, true},
        {-6, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ladder.fell_off(c.y, c.downwards), c.fell) << c.y << " " << c.downwards;
    }
    // Near the 16-bit limits nothing wraps around.
    const Ladder high(0, -32768, -32760, true);
    EXPECT_FALSE(high.fell_off(-32768, false));
    const Ladder low(0, 32700, 32767, true);
    // 32765 + 5 = 32770 would wrap to -32766 in 16 bits, above the upper end at 32700, and read as
    // a fall.
    EXPECT_FALSE(low.fell_off(32765, false));
}

}  // namespace
}  // namespace pq
