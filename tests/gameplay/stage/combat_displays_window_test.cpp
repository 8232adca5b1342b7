#include "gameplay/stage/stage.h"

#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/custom_skills/skill_kinds.h"

#include "../../support/stage_hero.h"
#include "../../support/stage_window_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pq::demo {
void add_demo_combat_extras(DemoArchiveSet& set);
}  // namespace pq::demo

namespace pq {
namespace {

using P = Point<int16_t>;
using test::Rgb;

constexpr int32_t BOSS = 100110;
constexpr int32_t GRAPPLE = 10102;
constexpr int32_t DOME = 10103;

// The demo's boss and the server's skills, written once per process and kept
// open: skill records keep pointing into them.
struct DisplayArchives {
    NxNode mob;
    NxNode skill;
};

const DisplayArchives& display_archives() {
    static const DisplayArchives archives = [] {
        demo::DemoArchiveSet set;
        demo::add_demo_combat_extras(set);
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("pq_combat_displays_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        set.save(folder);
        DisplayArchives out;
        out.mob = nx_add_file((folder / "Mob.nx").string());
        out.skill = nx_add_file((folder / "Skill.nx").string());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return out;
    }();
    return archives;
}

// The demo art's colours as they reach the screen.
// The dome's rim: its pale blue (A0D0FF) laid at 80 % over what the frame
// without the dome shows there, whatever that is (sky or hills).
bool dome_rim_over(Rgb shown, Rgb under) {
    const auto near = [](int value, int rim, int below) { return std::abs(value - (rim * 4 + below) / 5) <= 24; };
    return near(shown.r, 0xA0, under.r) && near(shown.g, 0xD0, under.g) && near(shown.b, 0xFF, under.b);
}
// The warning's red.
bool warning_red(Rgb p) { return p.r > 200 && p.g < 140 && p.b < 120 && p.r - p.g > 90; }
// The rope's dusty brown.
bool rope_brown(Rgb p) { return std::abs(p.r - 120) < 25 && std::abs(p.g - 102) < 25 && std::abs(p.b - 69) < 25; }

class CombatDisplaysWindow : public test::StageWindowTest {
protected:
    void SetUp() override {
        StageWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        nx_mob = display_archives().mob;
        nx_skill = display_archives().skill;
        reset_skill_kinds();
        stage.init();
        stage.load_player(test::hero_entry());
        stage.load(100000000, 0);
        for (int i = 0; i < 100; ++i)
            stage.update();  // the hero lands
        feet = stage.get_player().get_position();
    }

    void TearDown() override {
        nx_mob = NxNode();
        nx_skill = NxNode();
        reset_skill_kinds();
        StageWindowTest::TearDown();
    }

    std::vector<uint8_t> frame() {
        capture([&] { stage.draw(1.0f); });
        return pixels;
    }

    // How many rows of the box around a map point hold a pixel that shows
    // the rim over the same pixel of the frame without it.
    int rows_with_rim(const std::vector<uint8_t>& shown, const std::vector<uint8_t>& under, P point, int left, int top,
                      int right, int bottom) const {
        const P view = stage.get_camera().get_position();
        int rows = 0;
        for (int y = point.y() + top; y < point.y() + bottom; ++y) {
            bool found = false;
            for (int x = point.x() + left; x < point.x() + right && !found; ++x) {
                const Rgb p = at(shown, x + view.x(), y + view.y());
                found = p.r >= 0 && dome_rim_over(p, at(under, x + view.x(), y + view.y()));
            }
            rows += found ? 1 : 0;
        }
        return rows;
    }

    int count(const std::vector<uint8_t>& rgba, P at, int left, int top, int right, int bottom, bool (*matches)(Rgb)) {
        return count_in(rgba, stage.get_camera().get_position(), at.x() + left, at.y() + top, at.x() + right,
                        at.y() + bottom, matches);
    }

    P beside(int dx, int dy) const {
        return {static_cast<int16_t>(feet.x() + dx), static_cast<int16_t>(feet.y() + dy)};
    }

    Stage stage;
    P feet;
};

TEST_F(CombatDisplaysWindow, ADomeStandsOverItsCentre) {
    // The sky is blue too: the frames with and without the dome, of one and
    // the same step, are compared.
    const P centre = beside(150, 0);
    stage.get_combat().set_dome(1, 0, DOME, centre, 100, 100, 10, 10000, {}, {});
    stage.update();
    const std::vector<uint8_t> shown = frame();
    stage.get_combat().set_dome(1, 0, DOME, centre, 100, 100, 10, 0, {}, {});
    const std::vector<uint8_t> gone = frame();
    const P view = stage.get_camera().get_position();
    EXPECT_GE(changed_in(gone, shown, view, centre.x(), centre.y(), 100, 100), 100);
    EXPECT_EQ(changed_in(gone, shown, view, centre.x() - 320, centre.y(), 100, 100), 0);
    // The rim is pale blue where it crosses the sky and the hills alike: in
    // each of its lowest 24 rows, at any window size.
    EXPECT_EQ(rows_with_rim(shown, gone, centre, -104, -24, -90, 0), 24);
    EXPECT_EQ(rows_with_rim(gone, gone, centre, -104, -24, -90, 0), 0);
}

TEST_F(CombatDisplaysWindow, ABossWarningShowsWhereTheServerPutIt) {
    const P at = beside(-150, -40);
    const std::vector<uint8_t> before = frame();
    EXPECT_EQ(count(before, at, -60, -30, 60, 30, warning_red), 0);
    stage.get_combat().show_boss_warning(BOSS, at, 2000);
    stage.update();
    stage.update();
    const std::vector<uint8_t> after = frame();
    EXPECT_GE(count(after, at, -60, -30, 60, 30, warning_red), 30);
}

TEST_F(CombatDisplaysWindow, AnotherCharactersGrappleDrawsItsRope) {
    const P from = beside(-250, 0);
    const P to = beside(50, -35);
    CharSpawn other;
    other.oid = 14;
    other.level = 10;
    other.name = "Ann";
    other.position = from;
    stage.get_chars().send_spawn(std::move(other));
    stage.update();
    ASSERT_NE(stage.get_character(14), nullptr);
    // The middle of the rope, away from both characters.
    const P middle = beside(-100, -35);
    const std::vector<uint8_t> before = frame();
    EXPECT_EQ(count(before, middle, -60, -4, 60, 4, rope_brown), 0);
    stage.get_combat().show_char_move(14, GRAPPLE, 1, 4, from, to);
    ASSERT_EQ(stage.get_combat().get_char_grapples().size(), 1u);
    const std::vector<uint8_t> after = frame();
    EXPECT_GE(count(after, middle, -60, -4, 60, 4, rope_brown), 60);
}

}  // namespace
}  // namespace pq
