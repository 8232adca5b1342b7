#include "gameplay/stage/stage.h"

#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/mapobjects/npc.h"
#include "gameplay/mapobjects/npc_response_tracker.h"

#include "../../support/stage_hero.h"
#include "../../support/stage_window_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pq::demo {
void add_demo_drops(DemoArchiveSet& set);
void add_demo_monsters(DemoArchiveSet& set);
void add_demo_npcs(DemoArchiveSet& set);
}  // namespace pq::demo

namespace pq {
namespace {

using P = Point<int16_t>;
using test::Rgb;

// The demo's item, drop, reactor and monster archives, written once per
// process and kept open: item records and their icons are cached by id for
// the life of the process and keep pointing into them.
struct ObjectArchives {
    NxNode item;
    NxNode reactor;
    NxNode mob;
    NxNode string;
    NxNode npc;
    NxNode quest;
    NxNode ui;
};

const ObjectArchives& object_archives() {
    static const ObjectArchives archives = [] {
        demo::DemoArchiveSet set;
        demo::add_demo_items(set);
        demo::add_demo_drops(set);
        demo::add_demo_monsters(set);
        demo::add_demo_npcs(set);
        demo::add_character_effects(set);  // the speech balloon
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("pq_stage_objects_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        set.save(folder);
        ObjectArchives out;
        out.item = nx_add_file((folder / "Item.nx").string());
        out.reactor = nx_add_file((folder / "Reactor.nx").string());
        out.mob = nx_add_file((folder / "Mob.nx").string());
        out.string = nx_add_file((folder / "String.nx").string());
        out.npc = nx_add_file((folder / "Npc.nx").string());
        out.quest = nx_add_file((folder / "Quest.nx").string());
        out.ui = nx_add_file((folder / "UI.nx").string());
        // The open mappings keep the data; the files are not needed any more.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return out;
    }();
    return archives;
}

// The demo's colours, as they reach the screen.
bool gold(Rgb p) { return p.r > 200 && p.g > 150 && p.b < 120 && p.r - p.b > 100; }
bool tonic_red(Rgb p) { return p.r > 170 && p.g < 100 && p.b < 100; }
bool box_wood(Rgb p) { return p.r > 120 && p.r < 230 && p.r - p.g >= 35 && p.g - p.b >= 35; }
bool skin_tone(Rgb p) { return std::abs(p.r - 0xF2) < 20 && std::abs(p.g - 0xC9) < 20 && std::abs(p.b - 0xA0) < 25; }
bool slime_green(Rgb p) { return p.g > p.r + 50 && p.g > p.b + 40; }
bool tag_shade(Rgb p) { return p.r < 70 && p.g < 70 && p.b < 80 && p.b >= p.g; }
// Grey: the tag of a mob five levels below the player.
bool tag_grey(Rgb p) { return p.r > 140 && std::abs(p.r - p.g) < 15 && p.b >= p.r - 5; }
bool bar_green(Rgb p) { return p.g > 200 && p.r < 80 && p.b < 80; }
bool bar_black(Rgb p) { return p.r + p.g + p.b < 60; }
// The guide's robe, darker and bluer than the grass and the hills.
bool robe_green(Rgb p) { return std::abs(p.r - 0x3F) < 25 && std::abs(p.g - 0x8F) < 30 && std::abs(p.b - 0x5A) < 20; }
// The labels' yellow: the name and the function line.
bool label_yellow(Rgb p) { return p.r > 200 && p.g > 200 && p.b < 90; }
// The gold badge of a quest the NPC offers.
bool mark_gold(Rgb p) { return p.r > 200 && p.g > 140 && p.g < 215 && p.b < 90; }
// The balloon's light paper.
bool balloon_paper(Rgb p) { return p.r > 235 && p.g > 235 && p.b > 215; }

// The demo map with the hero at its spawn point; the map objects are placed
// through their containers' own operations, beside the hero, on the floor.
class StageObjectsWindow : public test::StageWindowTest {
protected:
    void SetUp() override {
        StageWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const ObjectArchives& archives = object_archives();
        nx_item = archives.item;
        nx_reactor = archives.reactor;
        nx_mob = archives.mob;
        nx_string = archives.string;
        stage.init();
        stage.load_player(test::hero_entry());
        stage.load(100000000, 0);
        for (int i = 0; i < 100; ++i) stage.update();  // the hero lands
        feet = stage.get_player().get_position();
    }

    void TearDown() override {
        nx_item = NxNode();
        nx_reactor = NxNode();
        nx_mob = NxNode();
        nx_string = NxNode();
        nx_npc = NxNode();
        nx_quest = NxNode();
        nx_ui = NxNode();
        Npc::reset_quest_mark_art();
        NpcResponseTracker::get().reset();
        MapMobs::set_target({}, false);
        MapMobs::set_player_level(0);
        StageWindowTest::TearDown();
    }

    // The floor below a point dx right of the hero's feet and dy above them.
    P floor_at(int dx, int dy = 60) {
        return stage.get_physics().get_y_below(
            P(static_cast<int16_t>(feet.x() + dx), static_cast<int16_t>(feet.y() - dy)));
    }

    // One frame of the whole Stage.
    std::vector<uint8_t> frame() {
        capture([&] { stage.draw(1.0f); });
        return pixels;
    }

    int count(const std::vector<uint8_t>& rgba, P at, int left, int top, int right, int bottom, bool (*matches)(Rgb)) {
        return count_in(rgba, stage.get_camera().get_position(), at.x() + left, at.y() + top, at.x() + right,
                        at.y() + bottom, matches);
    }

    Stage stage;
    P feet;
};

class MapObjectsWindow : public StageObjectsWindow {};
class MobsWindow : public StageObjectsWindow {};
class NpcsWindow : public StageObjectsWindow {};

TEST_F(MapObjectsWindow, GoldItemReactorAndAnotherCharacterShowWhereTheyArePlaced) {
    const P gold_at = floor_at(90);
    const P item_at = floor_at(170);  // left of the flag
    const P box_at = floor_at(390);  // right of the portal
    const P other_at = floor_at(-180);
    // Each object's box on the screen, around its point on the floor.
    struct Probe {
        const char* what;
        P at;
        int left, top, right, bottom;
        bool (*matches)(Rgb);
        int least;
    };
    const Probe probes[] = {
        {"gold", gold_at, -30, -40, 30, 4, gold, 20},
        {"item", item_at, -30, -40, 30, 4, tonic_red, 20},
        {"reactor", box_at, -26, -36, 26, -4, box_wood, 100},
        {"other character", other_at, -25, -75, 25, 0, skin_tone, 40},
    };

    const std::vector<uint8_t> before = frame();
    for (const Probe& p : probes)
        EXPECT_EQ(count(before, p.at, p.left, p.top, p.right, p.bottom, p.matches), 0) << p.what << " before placing";

    DropSpawn coins;
    coins.oid = 11;
    coins.gold = true;
    coins.id = 500;  // a stack of coins
    coins.start = gold_at;
    coins.dest = gold_at;
    coins.mode = DropSpawn::LYING;
    stage.get_drops().send_spawn(std::move(coins));
    DropSpawn tonic;
    tonic.oid = 12;
    tonic.id = 2000000;
    tonic.start = item_at;
    tonic.dest = item_at;
    tonic.mode = DropSpawn::LYING;
    stage.get_drops().send_spawn(std::move(tonic));
    stage.get_reactors().send_spawn({13, 2000000, 0, box_at});
    CharSpawn other;
    other.oid = 14;
    other.level = 10;
    other.name = "Ann";
    other.position = other_at;
    other.look.face = 20000;
    other.look.hair = 30000;
    stage.get_chars().send_spawn(std::move(other));
    for (int i = 0; i < 10; ++i) stage.update();
    ASSERT_EQ(stage.get_drops().get_drops().size(), 2u);
    ASSERT_NE(stage.get_character(14), nullptr);

    const std::vector<uint8_t> after = frame();
    for (const Probe& p : probes)
        EXPECT_GE(count(after, p.at, p.left, p.top, p.right, p.bottom, p.matches), p.least) << p.what;
    // Each is only where it was placed: the gold's colour is not in the
    // tonic's box, nor the tonic's in the gold's.
    EXPECT_EQ(count(after, item_at, -30, -40, 30, 4, gold), 0);
    EXPECT_EQ(count(after, gold_at, -30, -40, 30, 4, tonic_red), 0);
}

TEST_F(MobsWindow, TheDemoMobItsTagAndAfterShowHpItsBarShow) {
    // On the raised platform, with the sky behind: the hills' greens are
    // too close to the slime's.
    const P at = floor_at(700, 400);
    ASSERT_LT(at.y(), feet.y() - 100);
    const std::vector<uint8_t> before = frame();
    EXPECT_EQ(count(before, at, -30, -50, 30, -6, slime_green), 0);
    EXPECT_EQ(count(before, at, -70, 4, 70, 17, tag_shade), 0);
    EXPECT_EQ(count(before, at, -70, 4, 70, 17, tag_grey), 0);
    EXPECT_EQ(count(before, at, -30, -120, 30, -50, bar_green), 0);

    MobSpawn slime;
    slime.oid = 21;
    slime.id = 100100;
    slime.stance = Mob::STAND;
    slime.position = at;
    stage.get_mobs().send_spawn(slime);
    stage.update();
    const Mob* mob = stage.get_mobs().get_mob(21);
    ASSERT_NE(mob, nullptr);
    const P feet_of_mob = mob->get_position();
    const P head = mob->get_head();

    const std::vector<uint8_t> shown = frame();
    EXPECT_GE(count(shown, feet_of_mob, -30, -50, 30, -6, slime_green), 200) << "the slime";
    // "Lv 5 Meadow Slime" in grey on a dark strip under the feet.
    EXPECT_GE(count(shown, feet_of_mob, -70, 4, 70, 17, tag_shade), 200) << "the tag's strip";
    EXPECT_GE(count(shown, feet_of_mob, -70, 4, 70, 17, tag_grey), 10) << "the tag's text";
    // No bar before the server shows the mob's HP.
    EXPECT_EQ(count(shown, head, -25, -30, 25, -20, bar_green), 0);

    stage.get_mobs().show_hp(21, 50, 10);
    const std::vector<uint8_t> with_bar = frame();
    // Half full: green on the left half of the inside, black on the right.
    EXPECT_GE(count(with_bar, head, -21, -27, -1, -24, bar_green), 30) << "the bar's fill";
    EXPECT_EQ(count(with_bar, head, 2, -28, 22, -22, bar_green), 0) << "only half filled";
    EXPECT_GE(count(with_bar, head, 2, -27, 22, -24, bar_black), 30) << "the bar's empty half";
}

TEST_F(NpcsWindow, TheDemoGuideShowsItsLabelsItsQuestMarkAndThenItsBalloon) {
    const ObjectArchives& archives = object_archives();
    nx_npc = archives.npc;
    nx_quest = archives.quest;
    nx_ui = archives.ui;
    Npc::reset_quest_mark_art();

    // On the raised platform, with the sky behind it.
    const P at = floor_at(700, 400);
    ASSERT_LT(at.y(), feet.y() - 100);
    constexpr int HEIGHT = 68;  // the guide's sprite
    const std::vector<uint8_t> before = frame();
    EXPECT_EQ(count(before, at, -60, -40, 60, -10, robe_green), 0);
    EXPECT_EQ(count(before, at, -60, 0, 60, 40, label_yellow), 0);
    EXPECT_EQ(count(before, at, -20, -HEIGHT - 60, 60, -HEIGHT, mark_gold), 0);

    NpcSpawn guide;
    guide.oid = 31;
    guide.id = 1002000;
    guide.position = at;
    guide.flip = true;
    stage.get_npcs().send_spawn(std::move(guide));
    stage.update();
    const Npc* npc = stage.get_npcs().get_npc(31);
    ASSERT_NE(npc, nullptr);
    // The guide offers the demo quest that starts with it.
    stage.get_npcs().refresh_quest_marks();
    ASSERT_EQ(npc->get_quest_mark(), 1);

    const P standing = npc->get_position();
    const std::vector<uint8_t> shown = frame();
    EXPECT_GE(count(shown, standing, -25, -40, 25, -10, robe_green), 100) << "the guide";
    // "Tilda" and "Meadow Guide" in yellow under its feet.
    EXPECT_GE(count(shown, standing, -60, 0, 60, 40, label_yellow), 40) << "the name and function lines";
    EXPECT_GE(count(shown, standing, -10, -HEIGHT - 60, 60, -HEIGHT + 10, mark_gold), 40) << "the quest mark";
    // The clouds are as light as the balloon's paper: it is counted against them.
    const int paper_before = count(shown, standing, -80, -HEIGHT - 80, 80, -HEIGHT, balloon_paper);

    // Its first line comes id % 4000 + 500 ms after the spawn: 2.5 s of steps.
    for (int i = 0; i < 2600 / 8 && !npc->is_speaking(); ++i) stage.update();
    ASSERT_TRUE(npc->is_speaking());
    const P speaking = npc->get_position();
    const std::vector<uint8_t> talking = frame();
    EXPECT_GE(count(talking, speaking, -80, -HEIGHT - 80, 80, -HEIGHT, balloon_paper), paper_before + 300)
        << "the balloon";
}

}  // namespace
}  // namespace pq
