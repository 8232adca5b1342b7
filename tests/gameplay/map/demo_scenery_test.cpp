/*
 * Loads the generated demo scenery through the real map classes and checks that both maps have
 * their backgrounds, tiles, objects and obstacles, and that weather, the welcome effect and the
 * dusk sky draw something. The fixture writes the archives and points the global roots at them.
 * Day cycle, sky settings and star clock are shared by the whole program, so they are reset before
 * and after each test.
 */
#include "demodata/demo_contributors.h"
#include "gameplay/map/day_cycle.h"
#include "gameplay/map/map_backgrounds.h"
#include "gameplay/map/map_obstacles.h"
#include "gameplay/map/map_screen_effect.h"
#include "gameplay/map/map_tiles_objs.h"
#include "gameplay/map/sky_body_settings.h"
#include "gameplay/map/weather.h"

#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace pq {
namespace {

// The demo's scenery content alone, written and opened.
class DemoSceneryTest : public test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        DayCycle::reset();
        reset_sky_body_settings();
        SkyArt::reset_star_clock();
        demo::DemoArchiveSet set;
        demo::add_demo_scenery(set);
        set.save(dir.path());
        for (auto [root, name] : {std::pair{&nx_map, "Map.nx"}, {&nx_etc, "Etc.nx"}, {&nx_item, "Item.nx"}}) {
            // The opened files are kept in the fixture because the global roots refer to data
            // inside them and must not outlive them.
            files.push_back(std::make_unique<NxFile>(dir.file(name)));
            *root = files.back()->root();
        }
    }

    void TearDown() override {
        // The variable belongs to the process and would otherwise force dusk on later tests that
        // load the day cycle.
        unsetenv("LARKSPIRE_DAYTIME");
        DayCycle::reset();
        reset_sky_body_settings();
        SkyArt::reset_star_clock();
        SceneryTest::TearDown();
    }
};

TEST_F(DemoSceneryTest, BothMapsHaveTheirSceneryAndDuskShowsTheSky) {
    for (const char* id : {"100000000", "100000001"}) {
        const NxNode map = nx_map["Map"]["Map1"][std::string(id) + ".img"];
        const MapBackgrounds backgrounds(map["back"]);
        EXPECT_FALSE(backgrounds.is_black()) << id;
        EXPECT_EQ(backgrounds.back().size(), 3u) << id;
        EXPECT_EQ(backgrounds.front().size(), 1u) << id;
        EXPECT_TRUE(backgrounds.sky().is_usable()) << id;
        // 1280 / 600 + 3 = 5 copies, from a spacing of 600 px.
        EXPECT_EQ(backgrounds.back()[1].htile(), 1280 / 600 + 3);
        EXPECT_NE(backgrounds.back()[2].hspeed(), 0.0);

        const MapTilesObjs scenery(map);
        // 90 px columns from left of the camera range (-100) past its right
        // edge (3100), each a grass edge over five 60 px rows down to 300.
        EXPECT_EQ(scenery.layer(0).tiles.size(), 37u * (1 + 5)) << id;
        ASSERT_EQ(scenery.layer(0).objs.size(), 1u) << id;
        EXPECT_TRUE(scenery.layer(0).objs.begin()->second.animation().is_animated());
        // The platform (500 px: six columns) with its ladder and rope.
        EXPECT_EQ(scenery.layer(1).tiles.size(), 6u * 2) << id;
        EXPECT_EQ(scenery.layer(1).objs.size(), 2u) << id;
        EXPECT_EQ(MapObstacles(map["env"]).entries().size(), 1u) << id;
    }

    // The weather item's path leads to a picture in Map.nx.
    std::string path = nx_item["Cash"]["0512.img"]["05120000"]["info"]["path"].to_string();
    ASSERT_TRUE(path.starts_with("Map/"));
    // The stored path begins with the archive's name, but nx_map is already that archive's root,
    // so the four characters "Map/" have to go before resolving.
    path.erase(0, 4);
    Weather weather;
    weather.set(nx_map.resolve(path), path, "");
    EXPECT_EQ(weather.kind(), Weather::PARTICLES);
    EXPECT_FALSE(drawn([&] { weather.draw(1.0f); }).empty());

    EXPECT_FALSE(drawn([] { MapScreenEffect("demo/welcome").draw(); }).empty());

    // Has to be set before load(), which picks the local test clock from it; "dusk" stands for
    // minute 70.
    setenv("LARKSPIRE_DAYTIME", "dusk", 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(DayCycle::load());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DayCycle] local test clock: minute 70, speed x1\n");
    EXPECT_TRUE(sky_body_settings().loaded);
    // Built anew after the day cycle has been loaded, so that the sky is drawn with dusk in force.
    const MapBackgrounds backgrounds(nx_map["Map"]["Map1"]["100000000.img"]["back"]);
    EXPECT_FALSE(drawn([&] { backgrounds.sky().draw(); }).empty());
}

}  // namespace
}  // namespace pq
