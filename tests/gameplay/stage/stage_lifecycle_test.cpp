/*
 * Runs a Stage through load, clear and reload on small generated maps, then checks where the
 * player lands and how keys, cursor, timers and screen shake answer. The fixture writes the maps
 * to an archive and points the global nx_map at it, which is where load finds a map by its id. A
 * new map needs clear before load, and the player record is loaded separately and outlives both.
 * View size, settings, log switch and nx_map are shared by the whole process, so SetUp and
 * TearDown set them around each test. Cursor and pet checks take screen points, which are map
 * points plus the camera position.
 */
#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "data/nx/nx_files.h"
#include "gameplay/physics/quill_log.h"
#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"

#include "../../support/app_temp_dir.h"
#include "../../support/map_ground_archive.h"
#include "../../support/process_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace pq {
namespace {

// Map.nx with map 0 (a floor from x -500 to 500 at y 0, two portals) and map
// 100000000 (one portal, no footholds), in a fresh working folder with
// default Settings and an 800 x 600 view.
class StageLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Configuration::get().load();
        Constants& constants = Constants::get();
        // The expected camera positions follow from this view size, so it is fixed before a test
        // loads a map.
        constants.set_viewwidth(800);
        constants.set_viewheight(600);
        constants.set_uiscale(1.0f);
        reset_quill_log();

        NxWriter w;
        auto& zero = w.root()["Map"]["Map0"]["000000000.img"];
        // Foothold 1 is the only ground: it runs from (-500, 0) to (500, 0), and the log lines
        // expected below name it by this id.
        test::write_footholds(zero["foothold"], {{"1", -500, 0, 500, 0}});
        add_portal(zero["portal"]["0"], "sp", 0, -40);
        add_portal(zero["portal"]["1"], "east", 400, -40);
        // This map has three portals where map 0 has two, so the portal count alone tells which
        // map is loaded. It has no footholds, which gives the tests a place without a floor.
        auto& other = w.root()["Map"]["Map1"]["100000000.img"];
        add_portal(other["portal"]["0"], "sp", 50, 0);
        add_portal(other["portal"]["1"], "a", 60, 0);
        add_portal(other["portal"]["2"], "b", 70, 0);
        nx_map = archives.open(w, "Map.nx");
    }

    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the global node is let go while the
        // archive behind it still exists.
        nx_map = NxNode();
        // The variable belongs to the process, so a log switched on by one test would otherwise
        // stay on for the next.
        unsetenv("LARKSPIRE_AUTOPLAY_LOG");
        reset_quill_log();
        Constants& constants = Constants::get();
        constants.set_viewwidth(1920);
        constants.set_viewheight(1080);
        constants.set_uiscale(1.5f);
    }

    // The portals share pt and tm, so the tests tell them apart by index, name and position alone.
    static void add_portal(NxWriter::Node& node, const char* name, int x, int y) {
        node["pt"] = 0;
        node["pn"] = name;
        node["tm"] = 999999999;
        node["x"] = x;
        node["y"] = y;
    }

    // What the action writes to the quill log of this folder, switched on.
    std::string log_after(const std::function<void()>& action) {
        // The order matters: the switch is set before the log is reset, the old file goes before
        // the action runs, and the log is reset once more before the file is read. The text
        // returned then comes from this action alone. The switch stays on until TearDown.
        setenv("LARKSPIRE_AUTOPLAY_LOG", "1", 1);
        reset_quill_log();
        std::filesystem::remove(archives.dir().path() / "quill.log");
        action();
        reset_quill_log();
        return test::read_text_file(archives.dir().path() / "quill.log");
    }

    Point<int16_t> position() const { return stage.get_player().get_position(); }

    // Declared before the stage, so it is destroyed after it and the archives outlive the Stage
    // built from them.
    test::GeneratedArchives archives;
    Stage stage;
};

// The id is padded with zeros to nine digits and the first digit picks the folder: 910000 becomes
// 000910000 and lies in Map0.
TEST_F(StageLifecycleTest, MapIdsResolveToTheirImageNodes) {
    EXPECT_EQ(Stage::map_path(0), "Map/Map0/000000000.img");
    EXPECT_EQ(Stage::map_path(910000), "Map/Map0/000910000.img");
    EXPECT_EQ(Stage::map_path(100000000), "Map/Map1/100000000.img");
    EXPECT_EQ(Stage::map_path(999999999), "Map/Map9/999999999.img");
}

TEST_F(StageLifecycleTest, LoadBuildsTheMapAndStandsOnThePortalsFloor) {
    EXPECT_EQ(stage.get_state(), Stage::INACTIVE);
    // Portal 1 is at (400, -40), above the floor at y 0. The player is put one pixel above that
    // floor, at (400, -1), and not at the portal's own height.
    stage.load(0, 1);
    EXPECT_TRUE(stage.is_active());
    EXPECT_EQ(stage.get_map_id(), 0);
    EXPECT_EQ(stage.get_portals().get_portals().size(), 2u);
    EXPECT_EQ(stage.get_physics().get_fht().size(), 1u);
    // The walls of the footholds are the camera's range when the info names none.
    EXPECT_EQ(stage.get_mapinfo().get_walls(), (std::pair<int16_t, int16_t>(-475, 475)));
    EXPECT_EQ(position(), Point<int16_t>(400, -1));
    // The camera centres the player in the 800 x 600 view: 400 - 400 = 0 across and 300 - (-1) =
    // 301 down.
    EXPECT_EQ(stage.get_camera().get_position(), Point<int16_t>(0, 301));
}

TEST_F(StageLifecycleTest, ASecondLoadWithoutClearChangesNothing) {
    stage.load(0, 0);
    const Point<int16_t> focus = position();
    // The stage is still active, so this load is ignored as a whole: map id, portals and player
    // position stay those of map 0.
    stage.load(100000000, 0);
    EXPECT_TRUE(stage.is_active());
    EXPECT_EQ(stage.get_map_id(), 0);
    EXPECT_EQ(stage.get_portals().get_portals().size(), 2u);
    EXPECT_EQ(position(), focus);

    stage.clear();
    stage.load(100000000, 0);
    EXPECT_EQ(stage.get_map_id(), 100000000);
    EXPECT_EQ(stage.get_portals().get_portals().size(), 3u);
}

// Neither map 123 nor a portal 7 exists in the archive. The stage still becomes active, and update
// and draw must cope with no portals, no footholds and no player record; they pass by returning.
TEST_F(StageLifecycleTest, AMissingMapIsEmptyButActive) {
    stage.load(123, 7);
    EXPECT_TRUE(stage.is_active());
    EXPECT_TRUE(stage.get_portals().get_portals().empty());
    EXPECT_EQ(stage.get_physics().get_fht().size(), 0u);
    stage.update();
    stage.draw(0.5f);
}

TEST_F(StageLifecycleTest, ClearEmptiesEffectsAndWeatherButKeepsTheStillParts) {
    stage.load(0, 0);
    NxWriter w;
    w.root()["fx"]["0"] = NxPixels::solid(4, 4, 1, 2, 3);
    w.root()["fog"]["0"] = NxPixels::solid(4, 4, 1, 2, 3);
    const NxNode extra = archives.open(w, "Extra.nx");
    ASSERT_TRUE(stage.get_effect_list().add(extra["fx"], {0, 0}, 0, false, 0));
    // set_weather finds "fog" through nx_map, so the global is switched to the extra archive. Map
    // 0 has to be loaded before this, while nx_map still holds the maps.
    nx_map = extra;
    stage.set_weather("fog", "Mist.");
    // Without this check the later one could pass on weather that had never started.
    ASSERT_TRUE(stage.get_weather().is_active());
    stage.set_combo(3);
    stage.set_energy(40);

    stage.clear();
    EXPECT_EQ(stage.get_state(), Stage::INACTIVE);
    EXPECT_TRUE(stage.get_effect_list().effects().empty());
    EXPECT_FALSE(stage.get_weather().is_active());
    EXPECT_EQ(stage.get_portals().get_portals().size(), 2u);
    EXPECT_EQ(stage.get_physics().get_fht().size(), 1u);
    EXPECT_EQ(stage.get_combo(), 3);
    EXPECT_EQ(stage.get_energy(), 40);

    // While INACTIVE nothing moves: the camera stays.
    const Point<int16_t> camera = stage.get_camera().get_position();
    // Moves the player well away from where the camera was set, so a camera that still followed
    // would show a change within the 20 updates.
    stage.get_player().set_position({300, -200});
    for (int i = 0; i < 20; ++i) stage.update();
    EXPECT_EQ(stage.get_camera().get_position(), camera);
}

TEST_F(StageLifecycleTest, EnergyIsHeldBetweenZeroAndTenThousand) {
    // Values outside the range are held at its ends, so -5 is stored as 0 and 25000 as 10000.
    // has_energy is true for anything above zero.
    const std::pair<int32_t, int32_t> cases[] = {{-5, 0}, {25000, 10000}, {0, 0}, {10000, 10000}, {350, 350}};
    for (const auto& [value, stored] : cases) {
        stage.set_energy(value);
        EXPECT_EQ(stage.get_energy(), stored) << value;
        EXPECT_EQ(stage.has_energy(), stored > 0) << value;
    }
}

TEST_F(StageLifecycleTest, ClockAndCountdownHideEachOther) {
    stage.set_timer(90);
    EXPECT_TRUE(stage.is_timer_running());
    EXPECT_EQ(stage.get_timer_seconds(), 90);
    stage.set_clock(13, 4, 5);
    EXPECT_TRUE(stage.is_clock_shown());
    EXPECT_FALSE(stage.is_timer_running());
    EXPECT_EQ(stage.get_clock_hour(), 13);
    EXPECT_EQ(stage.get_clock_minute(), 4);
    EXPECT_EQ(stage.get_clock_second(), 5);
    stage.set_timer(10);
    EXPECT_FALSE(stage.is_clock_shown());
    // The clock is already hidden by set_timer(10), so what this call shows is that clear_clock
    // stops the running countdown too.
    stage.clear_clock();
    EXPECT_FALSE(stage.is_clock_shown());
    EXPECT_FALSE(stage.is_timer_running());
}

// A spot within two pixels of the floor is corrected silently, while three pixels are logged. A
// spot beyond the walls is first held at the wall, so x 900 becomes 475, and that is logged
// although its height is off by only one pixel.
TEST_F(StageLifecycleTest, PlacePlayerLandsOnTheFloorAndLogsLargeMoves) {
    stage.load(0, 0);
    struct Case {
        Point<int16_t> spot;
        Point<int16_t> placed;
        const char* log;
    };
    const Case cases[] = {
        {{100, -2}, {100, 0}, ""},
        {{100, 2}, {100, 0}, ""},
        {{100, -3}, {100, 0}, "quill place hero: server spot 100,-3, moved to foothold 1 at 100,0\n"},
        {{900, -1}, {475, 0}, "quill place hero: server spot 900,-1, stopped at edge, moved to foothold 1 at 475,0\n"},
    };
    for (const Case& c : cases) {
        bool placed = false;
        EXPECT_EQ(log_after([&] { placed = stage.place_player(c.spot); }), c.log) << c.spot.x() << "," << c.spot.y();
        EXPECT_TRUE(placed);
        EXPECT_EQ(position(), c.placed);
        // At rest on the floor's foothold, exactly where the floor is.
        const PhysicsObject& body = stage.get_player().get_physics_object();
        EXPECT_EQ(body.fhid, 1);
        EXPECT_TRUE(body.on_ground);
        // The floor is hit exactly, without the one pixel gap that load leaves. last_y matches y
        // and vspeed is zero, so no movement is left over from the earlier position.
        EXPECT_EQ(body.y, 0.0);
        EXPECT_EQ(body.last_y, 0.0);
        EXPECT_EQ(body.vspeed, 0.0);
    }
}

TEST_F(StageLifecycleTest, PlacePlayerWithoutAFloorStaysAndLogs) {
    stage.load(100000000, 0);
    stage.get_player().set_position({50, 0});
    // Starts as true so that the false checked below can only come from place_player.
    bool placed = true;
    EXPECT_EQ(log_after([&] { placed = stage.place_player({10, -20}); }),
              "quill place hero: no floor for server spot 10,-20, not moved\n");
    EXPECT_FALSE(placed);
    EXPECT_EQ(position(), Point<int16_t>(50, 0));
}

TEST_F(StageLifecycleTest, ScreenShakeOnlyWhenTheSettingIsExactlyTrue) {
    for (const char* text : {"true", "false", "TRUE", ""}) {
        ASSERT_TRUE(Configuration::get<ScreenShake>().set_string(text));
        // Clears the shake of the round before; otherwise the offset left by "true" could be taken
        // for one caused by "false".
        stage.get_camera().shake(0, 0, 0);
        stage.shake_screen(10, 100, 0);
        const bool shows = stage.get_camera().shake_offset() != Point<int16_t>(0, 0);
        EXPECT_EQ(shows, std::string(text) == "true") << text;
    }
    // Values beyond 16 bits are cut, not wrapped: a long shake still shows.
    ASSERT_TRUE(Configuration::get<ScreenShake>().set_string("true"));
    // Wrapped to 16 bits, 100000 would turn into -31072. The last round ended with no offset, so a
    // shake seen here comes from this call.
    stage.shake_screen(10, 100000, 0);
    EXPECT_NE(stage.get_camera().shake_offset(), Point<int16_t>(0, 0));
}

TEST_F(StageLifecycleTest, InputOnAnInactiveStageFindsNothing) {
    stage.get_player().set_pet(0, 5000000, "Kit", 1, {0, 0}, 0, 0);
    for (bool pressed : {false, true}) {
        EXPECT_EQ(stage.send_cursor(pressed, {10, 10}), Cursor::IDLE);
        EXPECT_EQ(stage.find_mob_at({10, 10}), nullptr);
    }
    // The pet is at map point (0, 0), which the camera position turns into exactly this screen
    // point. On an active map that point would lie inside the pet's box.
    EXPECT_FALSE(stage.is_pet_at(stage.get_camera().get_position()));
}

TEST_F(StageLifecycleTest, ACharacterRecordReplacesThePlayerAndAMapChangeKeepsIt) {
    EXPECT_EQ(stage.get_playable(), nullptr);
    CharEntry entry;
    entry.id = 42;
    entry.stats.name = "Hero";
    stage.load_player(entry);
    EXPECT_EQ(stage.get_playable(), static_cast<Playable*>(&stage.get_player()));
    EXPECT_EQ(stage.get_player().get_oid(), 42);

    stage.load(0, 1);
    EXPECT_EQ(position(), Point<int16_t>(400, -1));
    stage.clear();
    EXPECT_EQ(stage.get_player().get_oid(), 42);
    EXPECT_EQ(position(), Point<int16_t>(400, -1));
    stage.load(0, 0);
    EXPECT_EQ(stage.get_player().get_oid(), 42);

    // A second record replaces the player while a map is active, and get_playable still leads to
    // the stage's current player.
    entry.id = 43;
    stage.load_player(entry);
    EXPECT_EQ(stage.get_player().get_oid(), 43);
    EXPECT_EQ(stage.get_playable(), static_cast<Playable*>(&stage.get_player()));
}

// The interface reads the player through its host: nothing before the first
// character record, the record's id, level and inventory after it.
TEST_F(StageLifecycleTest, TheInterfaceHostReadsTheStagesPlayer) {
    // The host reads the shared Stage::get() and not the fixture's stage. It is renewed here so
    // that no player from another test is seen, and again at the end so that player 77 does not
    // stay behind.
    test::renew<Stage>();
    UIHost host;
    EXPECT_EQ(host.player_inventory(), nullptr);
    CharEntry entry;
    entry.id = 77;
    entry.stats.set_stat(BasicStat::LEVEL, 30);
    Stage::get().load_player(entry);
    EXPECT_EQ(host.player_oid(), 77);
    EXPECT_EQ(host.player_level(), 30);
    EXPECT_EQ(host.player_inventory(), &Stage::get().get_player().get_inventory());
    test::renew<Stage>();
}

TEST_F(StageLifecycleTest, ActionKeysReachThePlayerOnlyOnceItIsLoadedOnAnActiveMap) {
    // Asks the stage for its player on each call, because load_player replaces the player between
    // the checks.
    const auto held = [&] { return stage.get_player().is_key_down(KeyAction::SIT); };
    stage.load(0, 0);
    stage.send_key(KeyType::ACTION, KeyAction::SIT, true);
    EXPECT_FALSE(held()) << "no character record yet";

    // Now the record is there but the map is not active, so each of the two conditions is tested
    // with the other one met or missing.
    stage.load_player(CharEntry());
    stage.clear();
    stage.send_key(KeyType::ACTION, KeyAction::SIT, true);
    EXPECT_FALSE(held()) << "inactive";

    stage.load(0, 0);
    // Only action keys hold: the same id as a skill, item or face key does not.
    for (KeyType other : {KeyType::SKILL, KeyType::ITEM, KeyType::FACE, KeyType::MACRO, KeyType::MENU}) {
        stage.send_key(other, KeyAction::SIT, true);
        EXPECT_FALSE(held()) << static_cast<int>(other);
    }
    stage.send_key(KeyType::ACTION, KeyAction::SIT, true);
    EXPECT_TRUE(held());
    stage.send_key(KeyType::ACTION, KeyAction::SIT, false);
    EXPECT_FALSE(held());
}

TEST_F(StageLifecycleTest, TheOwnBodyAnswersTheCursorInItsBox) {
    stage.load(0, 1);  // the player stands at (400, -1)
    const Point<int16_t> camera = stage.get_camera().get_position();
    const auto on_map = [&](int x, int y) {
        return Point<int16_t>(static_cast<int16_t>(x + camera.x()), static_cast<int16_t>(y + camera.y()));
    };
    struct Case {
        int x;
        int y;
        bool hit;
    };
    // 61 px wide (x - 30 .. x + 30), 71 px tall (y - 70 .. y).
    const Case cases[] = {{400, -1, true},  {370, -1, true},  {430, -71, true}, {369, -1, false},
                          {431, -1, false}, {400, 0, false},  {400, -72, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(stage.send_cursor(false, on_map(c.x, c.y)), c.hit ? Cursor::CANCLICK : Cursor::IDLE)
            << c.x << "," << c.y;
        // A click on it answers nothing (it opens the own information window).
        EXPECT_EQ(stage.send_cursor(true, on_map(c.x, c.y)), Cursor::IDLE) << c.x << "," << c.y;
    }
}

TEST_F(StageLifecycleTest, PetsAreFoundFromFiftyFivePixelsAboveToFiveBelow) {
    stage.load(0, 0);
    const Point<int16_t> camera = stage.get_camera().get_position();
    const auto at = [&](int x, int y) {
        return Point<int16_t>(static_cast<int16_t>(x + camera.x()), static_cast<int16_t>(y + camera.y()));
    };
    EXPECT_FALSE(stage.is_pet_at(at(100, -10))) << "no pet out";
    // With the pet at (100, 0) the box spans x 70 to 130 and y -55 to 5, edges included. Each edge
    // is tested with the last point inside and the first one outside.
    stage.get_player().set_pet(2, 5000000, "Kit", 1, {100, 0}, 0, 0);
    struct Case {
        int x;
        int y;
        bool hit;
    };
    const Case cases[] = {{100, -55, true}, {100, -56, false}, {100, 5, true},   {100, 6, false},
                          {130, -10, true}, {70, -10, true},   {131, -10, false}, {69, -10, false}};
    for (const Case& c : cases) EXPECT_EQ(stage.is_pet_at(at(c.x, c.y)), c.hit) << c.x << "," << c.y;
}

}  // namespace
}  // namespace pq
