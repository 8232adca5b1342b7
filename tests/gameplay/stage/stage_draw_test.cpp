/*
 * Draws a small made-up map through the Stage and checks which quads come out, in what order and
 * in what colour. The fixture builds the map data, loads the hero and the map, adds a weather and
 * steps once; a test then changes settings, vitals or the time of day and draws a frame. Scenery
 * is recognised by the width of its quads, and tints by quads that cover the whole screen.
 * Settings and the day cycle are read from state outside the Stage, so they have to be in place
 * before the frame is drawn.
 */
#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "gameplay/map/day_cycle.h"
#include "gameplay/map/map_portals.h"

#include "../../support/app_temp_dir.h"
#include "../map/scenery_fixture.h"
#include "../../support/stage_hero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

// A frame is checked by widths alone, so a new part needs a width that no other part has.
constexpr int16_t BACK = 101;
constexpr int16_t FRONT = 103;
constexpr int16_t TILE = 105;
constexpr int16_t OBJ = 107;
constexpr int16_t OBSTACLE = 109;
constexpr int16_t WEATHER = 111;
constexpr int16_t PORTAL = 113;

// Map 5 holds one of each part, each picture told apart by its width: a back
// and a front background, a tile in layer 0, an object in layer 7, an
// obstacle and a visible portal; Effect/fog is an image weather. The player
// wears the demo look and stands on no foothold (layer 0). The Settings of
// the run start at their defaults in a fresh folder.
class StageDrawTest : public test::SceneryTest {
protected:
    // The order matters: the map data and the hero's art are in place before the hero and map 5
    // are loaded, and the weather is set on the loaded map. The final update gives the stage one
    // step before the first frame.
    void SetUp() override {
        SceneryTest::SetUp();
        Configuration::get().load();
        NxWriter w;
        auto& root = w.root();
        root["Back"]["t.img"]["back"]["0"] = picture(BACK);
        root["Back"]["t.img"]["back"]["1"] = picture(FRONT);
        root["Back"]["t.img"]["back"]["2"] = picture(OBSTACLE);
        root["Tile"]["t.img"]["bsc"]["0"] = picture(TILE);
        root["Obj"]["t.img"]["a"]["b"]["c"] = picture(OBJ);
        root["MapHelper.img"]["portal"]["game"]["pv"]["0"] = picture(PORTAL);
        root["Effect"]["fog"]["0"] = picture(WEATHER, 50);

        auto& map = root["Map"]["Map0"]["000000005.img"];
        // The bounds span 1280 x 720, the same size that the tint test takes for the full screen.
        map["info"]["VRLeft"] = 0;
        map["info"]["VRRight"] = 1280;
        map["info"]["VRTop"] = -360;
        map["info"]["VRBottom"] = 360;
        // Both backgrounds share one place and differ in their picture, 0 or 1. Only the second
        // gets the front flag below.
        for (const char* no : {"0", "1"}) {
            auto& back = map["back"][no];
            back["bS"] = "t";
            back["no"] = std::stoi(no);
            back["a"] = 255;
            back["x"] = 10;
            back["y"] = -200;
        }
        map["back"]["1"]["front"] = 1;
        map["0"]["info"]["tS"] = "t";
        map["0"]["tile"]["0"]["u"] = "bsc";
        map["0"]["tile"]["0"]["no"] = 0;
        map["0"]["tile"]["0"]["x"] = 100;
        auto& obj = map["7"]["obj"]["0"];
        obj["oS"] = "t";
        obj["l0"] = "a";
        obj["l1"] = "b";
        obj["l2"] = "c";
        obj["x"] = 200;
        obj["y"] = -50;
        auto& env = map["env"]["0"];
        env["bS"] = "t";
        // Picture 2 of the same background set, the one with the OBSTACLE width.
        env["no"] = 2;
        env["a"] = 255;
        env["x"] = 400;
        auto& portal = map["portal"]["0"];
        portal["pt"] = 2;
        portal["pn"] = "out";
        portal["tm"] = 100000000;
        portal["x"] = 600;
        nx_map = open(w);
        MapPortals::init(nx_map);

        test::mount_hero_art();
        stage.load_player(test::hero_entry());
        stage.load(5, 0);
        stage.set_weather("Effect/fog", "");
        stage.update();
    }

    // The portal art, the day cycle and the environment variable belong to the process and not to
    // the fixture. They are reset after every test, so that a night set by one test does not tint
    // the frames of the next.
    void TearDown() override {
        MapPortals::init(NxNode());
        DayCycle::reset();
        DayCycle::set_now(nullptr);
        unsetenv("LARKSPIRE_DAYTIME");
        test::unmount_hero_art();
        SceneryTest::TearDown();
    }

    // A failed assertion leaves only this helper, and the calling test goes on with the old
    // setting.
    static void set(SettingEntry& entry, const std::string& text) { ASSERT_TRUE(entry.set_string(text)); }

    // The widths of one frame's quads, in paint order.
    std::vector<int16_t> frame() {
        return widths([&] { stage.draw(1.0f); });
    }

    struct Fill {
        float r;
        float g;
        float b;
        float a;
    };

    // The full-screen fills of one frame, in paint order.
    std::vector<Fill> fills() {
        // Starts from an empty list of quads, so that only this draw is looked at.
        gl().begin_frame();
        stage.draw(1.0f);
        std::vector<Fill> out;
        for (const Quad& q : gl().quads()) {
            // Vertex 0 is the top left corner and vertex 2 the bottom right one. A quad counts
            // only if both lie exactly on the screen's corners, which leaves out the scenery; the
            // colour is taken from vertex 0.
            const auto& lt = q.vertices[0];
            const auto& rb = q.vertices[2];
            if (lt.x == 0 && lt.y == 0 && rb.x == gl().screen_width() && rb.y == gl().screen_height())
                out.push_back({lt.r, lt.g, lt.b, lt.a});
        }
        return out;
    }

    // The player's HP and MP with their maximums.
    void vitals(int32_t hp, int32_t max_hp, int32_t mp, int32_t max_mp) {
        // Writes the values straight into the stats, so a test can also set up odd states such as
        // a maximum of 0 or HP above the maximum.
        CharStats& stats = stage.get_player().get_stats();
        stats.set_stat(BasicStat::HP, hp);
        stats.set_total(EquipStat::MAXHP, max_hp);
        stats.set_stat(BasicStat::MP, mp);
        stats.set_total(EquipStat::MAXMP, max_mp);
    }

    static bool has(const std::vector<int16_t>& widths, int16_t width) {
        return std::find(widths.begin(), widths.end(), width) != widths.end();
    }

    // Declared before the stage, so the folder exists before SetUp loads the settings and is
    // removed only after the stage is gone.
    test::AppTempDir settings_dir;
    Stage stage;
};

TEST_F(StageDrawTest, PartsPaintBackToFront) {
    set(Configuration::get<GraphicsQuality>(), "255");
    const std::vector<int16_t> order = frame();
    std::vector<int16_t> firsts;
    const std::vector<int16_t> scenery = {BACK, FRONT, TILE, OBJ, PORTAL, OBSTACLE, WEATHER};
    for (int16_t width : order) {
        // Keeps the first quad of each part and drops repeats as well as the hero's own quads,
        // whose widths are not in the list.
        if (has(scenery, width) && !has(firsts, width))
            firsts.push_back(width);
    }
    // The weather's tiled copies come last; the layer-7 object still lies
    // below the portal and the obstacle.
    EXPECT_EQ(firsts, (std::vector<int16_t>{BACK, FRONT, TILE, OBJ, PORTAL, OBSTACLE, WEATHER}));
}

// Characters are drawn in their own pass after all scenery: the player on
// layer 0 covers the object of layer 7 and lies below the night tint.
TEST_F(StageDrawTest, ThePlayerCoversEveryLayerAndLiesBelowTheDayTint) {
    NxWriter etc;
    // The four phases add up to the whole cycle: 10 + 60 + 10 + 40 = 120 minutes.
    const std::pair<const char*, int64_t> keys[] = {
        {"dayCycleMin", 120},  {"dawnMin", 10},         {"dayMin", 60},         {"duskMin", 10},
        {"nightMin", 40},      {"dawnTint", 30},        {"duskTint", 40},       {"nightTint", 50},
        {"nightDarkness", 80}, {"dawnColor", 0xFF8000}, {"duskColor", 0x8000FF}, {"nightColor", 0x102040}};
    for (const auto& [key, value] : keys) etc.root()["QuillBalance.img"][key] = value;
    nx_etc = open(etc);
    setenv("LARKSPIRE_DAYTIME", "midnight", 1);
    DayCycle::reset();
    // Keeps what the loading writes to stderr out of the test's output.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(DayCycle::load());
    testing::internal::GetCapturedStderr();

    ASSERT_EQ(stage.get_player().get_layer(), 0);
    // The hero is drawn alone with the same view and the same alpha of 1 as the whole frame, so
    // its quads have the same corners in both. That is how its first quad can be found again among
    // all of them.
    const Point<int16_t> view = stage.get_camera().get_interpolated(1.0f);
    const std::vector<test::SceneQuad> player = drawn([&] {
        for (int8_t layer = 0; layer < MapTilesObjs::LAYERS; ++layer)
            stage.get_player().draw(layer, view.x(), view.y(), 1.0f);
    });
    ASSERT_FALSE(player.empty()) << "the demo look draws";
    const std::vector<test::SceneQuad> all = drawn([&] { stage.draw(1.0f); });

    // Gives the number of quads when nothing matches. The hero and the tint are therefore checked
    // against the end first, and a missing object fails because its index is not below the hero's.
    const auto index_of = [&](const auto& match) {
        return std::find_if(all.begin(), all.end(), match) - all.begin();
    };
    const test::SceneQuad& first = player.front();
    const auto hero = index_of([&](const test::SceneQuad& q) {
        return q.left == first.left && q.top == first.top && q.right == first.right && q.bottom == first.bottom;
    });
    const auto object = index_of([](const test::SceneQuad& q) { return q.width() == OBJ; });
    // Asks for more than 0.7 opacity besides the full size, so a faint full-screen quad is not
    // taken for the night.
    const auto tint = index_of([](const test::SceneQuad& q) {
        return q.left == 0 && q.top == 0 && q.right == 1280 && q.bottom == 720 && q.a > 0.7f;
    });
    const auto portal = index_of([](const test::SceneQuad& q) { return q.width() == PORTAL; });
    const auto end = static_cast<std::ptrdiff_t>(all.size());
    ASSERT_LT(hero, end);
    ASSERT_LT(tint, end);
    EXPECT_LT(object, hero);
    EXPECT_LT(hero, tint);
    EXPECT_LT(tint, portal);
}

TEST_F(StageDrawTest, GraphicsQualityGatesFrontBackgroundsObstaclesAndWeather) {
    struct Case {
        const char* quality;
        bool front;
        bool obstacle;
        bool weather;
    };
    // The values sit on both sides of each limit: front backgrounds need more than 10, obstacles
    // more than 25 and weather more than 50. At 26, for example, the first two are drawn and the
    // weather is not. Text that is no number counts as 0.
    const Case cases[] = {
        {"255", true, true, true},  {"0", false, false, false}, {"abc", false, false, false},
        {"10", false, false, false}, {"11", true, false, false}, {"25", true, false, false},
        {"26", true, true, false},   {"50", true, true, false},  {"51", true, true, true},
        // Read as a byte, which the settings clamp: above 255 is the highest quality.
        {"300", true, true, true},
    };
    for (const Case& c : cases) {
        set(Configuration::get<GraphicsQuality>(), c.quality);
        const std::vector<int16_t> widths = frame();
        // Backs, tiles and portals do not depend on the quality and have to show even at 0.
        EXPECT_TRUE(has(widths, BACK)) << c.quality;
        EXPECT_TRUE(has(widths, TILE)) << c.quality;
        EXPECT_TRUE(has(widths, PORTAL)) << c.quality;
        EXPECT_EQ(has(widths, FRONT), c.front) << c.quality;
        EXPECT_EQ(has(widths, OBSTACLE), c.obstacle) << c.quality;
        EXPECT_EQ(has(widths, WEATHER), c.weather) << c.quality;
    }
}

TEST_F(StageDrawTest, WarningTintsFollowHpAndMpPercentages) {
    struct Case {
        const char* hp_warning;
        const char* mp_warning;
        int32_t hp;
        int32_t max_hp;
        int32_t mp;
        int32_t max_mp;
        std::optional<float> red;
        std::optional<float> blue;
    };
    // The red tint grows as HP falls below the warning: 0.15 at 20 %, 0.2 at 10 % and 0.25 at 0 %.
    // With a warning of 10, blue is 0.16 at 5 % MP and 0.2 at none. A maximum of 0 gives no
    // percentage and so no tint. In the large case 30,000,000 x 100 is 3,000,000,000, which would
    // wrap to -1,294,967,296 in 32 bits and look like HP far below the warning.
    const Case cases[] = {
        {"20", "0", 20, 100, 0, 100, 0.15f, std::nullopt},   // exactly at the warning percentage
        {"20", "0", 0, 100, 0, 100, 0.25f, std::nullopt},    // no HP left
        {"20", "0", 10, 100, 0, 100, 0.2f, std::nullopt},
        {"20", "0", 21, 100, 0, 100, std::nullopt, std::nullopt},
        {"0", "0", 0, 100, 0, 100, std::nullopt, std::nullopt},  // HPWarning 0: never red
        {"20", "0", 0, 0, 0, 0, std::nullopt, std::nullopt},     // before the stats arrive
        // HP above 21,474,836: hp x 100 needs 64 bits (3000 %, not a wrapped
        // negative percentage).
        {"20", "0", 30'000'000, 999'999, 0, 0, std::nullopt, std::nullopt},
        {"20", "10", 100, 100, 5, 100, std::nullopt, 0.16f},
        {"20", "10", 0, 100, 0, 100, 0.25f, 0.2f},  // both, red below blue
        {"20", "10", 0, 100, 0, 0, 0.25f, std::nullopt},
    };
    for (const Case& c : cases) {
        set(Configuration::get<HPWarning>(), c.hp_warning);
        set(Configuration::get<MPWarning>(), c.mp_warning);
        vitals(c.hp, c.max_hp, c.mp, c.max_mp);
        const std::vector<Fill> drawn = fills();
        std::vector<Fill> expected;
        // Red is pushed first because the fills come back in paint order.
        if (c.red)
            expected.push_back({1, 0, 0, *c.red});
        if (c.blue)
            expected.push_back({0, 0, 1, *c.blue});
        // Stops the test on a wrong count, as the loop below uses one index for both lists.
        ASSERT_EQ(drawn.size(), expected.size()) << c.hp << "/" << c.max_hp << " " << c.mp << "/" << c.max_mp;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_FLOAT_EQ(drawn[i].r, expected[i].r);
            EXPECT_FLOAT_EQ(drawn[i].b, expected[i].b);
            EXPECT_NEAR(drawn[i].a, expected[i].a, 1e-6) << c.hp << "/" << c.max_hp;
        }
    }
}

TEST_F(StageDrawTest, DefaultMpWarningNeverTintsBlue) {
    // Full HP rules out red, so any fill found here would be the blue one. The MP setting is left
    // as the fresh folder gives it.
    vitals(100, 100, 0, 100);
    EXPECT_TRUE(fills().empty());
}

TEST_F(StageDrawTest, AClearedStageDrawsNothing) {
    stage.clear();
    EXPECT_TRUE(frame().empty());
    // The player can still be reached after the clear, and even with no HP left no warning may be
    // painted.
    vitals(0, 100, 0, 100);
    EXPECT_TRUE(fills().empty());
}

}  // namespace
}  // namespace pq
