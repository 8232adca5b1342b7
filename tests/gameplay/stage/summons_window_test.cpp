#include "gameplay/stage/stage.h"

#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"

#include "../../support/stage_hero.h"
#include "../../support/stage_window_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pq::demo {
void add_demo_summons(DemoArchiveSet& set);
}  // namespace pq::demo

namespace pq {
namespace {

using test::Rgb;

// The demo's summon skill, written once per process and kept open.
NxNode demo_summon_skills() {
    static const NxNode root = [] {
        demo::DemoArchiveSet set;
        demo::add_demo_summons(set);
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pq_demo_summons_" + std::to_string(getpid()) + ".nx");
        set.archive("Skill.nx").save(path.string());
        const NxNode node = nx_add_file(path.string());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return node;
    }();
    return root;
}

// The demo hawk's teal body.
bool hawk_teal(Rgb p) { return p.r < 90 && p.g > 170 && p.b > 150; }

// The player's demo summon drawn on the demo map by the Stage.
class SummonsWindow : public test::StageWindowTest {
protected:
    static constexpr int32_t HAWK = 3111005;

    void SetUp() override {
        StageWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        nx_skill = demo_summon_skills();
        stage.load_player(test::hero_entry());
        stage.load(100000000, 0);
        for (int i = 0; i < 100; ++i) stage.update();  // the hero lands
    }

    void TearDown() override {
        nx_skill = NxNode();
        StageWindowTest::TearDown();
    }

    // Teal pixels in a box dx_left..dx_right, dy_top..dy_bottom around the
    // player's feet.
    int teal_near_player(int dx_left, int dy_top, int dx_right, int dy_bottom) {
        capture([&] { stage.draw(1.0f); });
        const Point<int16_t> p = stage.get_player().get_position();
        return count_in(pixels, stage.get_camera().get_position(), p.x() + dx_left, p.y() + dy_top,
                        p.x() + dx_right, p.y() + dy_bottom, hawk_teal);
    }

    Stage stage;
};

TEST_F(SummonsWindow, TheDemoSummonFollowsAboveAndBehindThePlayer) {
    EXPECT_EQ(teal_near_player(-150, -150, 150, 40), 0) << "nothing teal before the summon";
    stage.get_player().face_direction(true);
    SummonSpawn spawn;
    spawn.oid = 1;
    spawn.owner = stage.get_player().get_oid();
    spawn.skill = HAWK;
    spawn.level = 10;
    const Point<int16_t> feet = stage.get_player().get_position();
    spawn.position = Point<int16_t>(static_cast<int16_t>(feet.x() + 200), static_cast<int16_t>(feet.y() - 100));
    spawn.movement = SummonSpawn::ROW;
    spawn.attacker = true;
    stage.get_summons().send_spawn(spawn);
    for (int i = 0; i < 200; ++i) stage.update();

    // Facing right: behind is left, 50 px back and 24 up, drawn above the
    // point it stands at.
    EXPECT_GT(teal_near_player(-80, -75, -20, -15), 150) << "behind and above";
    EXPECT_EQ(teal_near_player(-15, -150, 150, 40), 0) << "nothing in front";
    EXPECT_EQ(teal_near_player(-150, -14, 150, 40), 0) << "nothing at the feet";

    stage.get_player().face_direction(false);
    for (int i = 0; i < 200; ++i) stage.update();
    EXPECT_GT(teal_near_player(20, -75, 80, -15), 150) << "it crossed over when the player turned";
    EXPECT_EQ(teal_near_player(-150, -150, 15, 40), 0);
}

}  // namespace
}  // namespace pq
