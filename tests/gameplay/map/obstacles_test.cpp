/*
 * Checks how MapObstacles reads obstacles from an env node and switches them on and off by exact
 * name. Each test starts from a freshly written archive, steps the obstacles with update, flips
 * them with toggle, then looks at their state or at the widths of the quads they draw.
 */
#include "gameplay/map/map_obstacles.h"

#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

// Map.nx with two obstacles under "env": a still plate and a drifting,
// animated fan (frames 30 and 31 wide).
class ObstaclesTest : public test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        NxWriter w;
        auto& back = w.root()["Back"]["gate.img"];
        back["back"]["0"] = picture(100);
        // Set so that the test can show an obstacle ignoring it: is_additive() must stay false.
        back["back"]["0"]["blend"] = 1;
        auto& fan = back["ani"]["0"];
        fan["0"] = picture(30);
        fan["0"]["delay"] = 16;
        fan["1"] = picture(31);
        fan["1"]["delay"] = 16;
        auto& env = w.root()["map"]["env"];
        env["0"]["bS"] = "gate";
        env["0"]["no"] = 0;
        env["0"]["a"] = 255;
        env["0"]["rx"] = -100;
        env["0"]["x"] = 500;
        env["1"]["bS"] = "gate";
        env["1"]["ani"] = 1;
        env["1"]["no"] = 0;
        env["1"]["a"] = 255;
        env["1"]["type"] = 4;
        env["1"]["rx"] = 16;  // 1 pixel a step
        env["1"]["cx"] = 2000;
        env["3"]["bS"] = "gate";  // after a gap: not read
        env["3"]["no"] = 0;
        // The obstacles are given only the env node while their pictures stand under Back, so the
        // shared root is set before they are built.
        nx_map = open(w);
        obstacles = MapObstacles(nx_map["map"]["env"]);
    }

    MapObstacles obstacles;
};

TEST_F(ObstaclesTest, SwitchingOffStopsTheDriftAndOnRestartsTheAnimation) {
    ASSERT_EQ(obstacles.entries().size(), 2u);
    EXPECT_EQ(obstacles.entries()[1].name, "1");
    EXPECT_FALSE(obstacles.entries()[0].picture.is_additive());  // never blended
    wide_screen();

    obstacles.update();
    obstacles.update();
    EXPECT_EQ(obstacles.entries()[1].picture.animation().get_frame(), 1);
    // Two steps have moved the fan to x 2.0; the ten updates that follow must leave it there, and
    // only the plate is drawn.
    obstacles.toggle("1", 0);
    for (int i = 0; i < 10; ++i) obstacles.update();
    EXPECT_DOUBLE_EQ(obstacles.entries()[1].picture.x(), 2.0);
    EXPECT_EQ(widths([&] { obstacles.draw(0.0, 0.0, 1.0f); }), std::vector<int16_t>{100});

    // 7 switches on just as 1 does. The animation returns to frame 0 but the drift keeps its
    // place, so the next update goes from 2.0 to 3.0.
    obstacles.toggle("1", 7);
    EXPECT_EQ(obstacles.entries()[1].picture.animation().get_frame(), 0);
    obstacles.update();
    EXPECT_DOUBLE_EQ(obstacles.entries()[1].picture.x(), 3.0);
    const auto shown = widths([&] { obstacles.draw(0.0, 0.0, 1.0f); });
    // The number of quads is left open; the first two follow the order of the entries, plate
    // before fan.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], 100);
    EXPECT_EQ(shown[1], 30);

    // Switching on what is on restarts it all the same.
    obstacles.update();
    obstacles.update();
    obstacles.toggle("1", 1);
    EXPECT_EQ(obstacles.entries()[1].picture.animation().get_frame(), 0);
}

TEST_F(ObstaclesTest, NamesMustMatchExactly) {
    // "01" would match if names were compared as numbers, and "1 " if they were trimmed.
    for (const char* name : {"01", "", "1 ", "2"}) {
        obstacles.toggle(name, 0);
    }
    EXPECT_TRUE(obstacles.entries()[0].enabled);
    EXPECT_TRUE(obstacles.entries()[1].enabled);
    obstacles.toggle("0", 0);
    EXPECT_FALSE(obstacles.entries()[0].enabled);
    EXPECT_TRUE(MapObstacles(nx_map["map"]["none"]).entries().empty());
}

}  // namespace
}  // namespace pq
