// The tile and special animations a skill places around its user, and the
// tile skills' art at map load.
#include "skill_fixture.h"

#include "gameplay/combat/skill/skill_map_effects.h"
#include "app/core/constants.h"
#include "gameplay/map/map_effect_list.h"
#include "render/graphics_gl.h"

#include "../../support/render_fixture.h"
#include "../../support/render_recording_backend.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using Node = NxWriter::Node;

class SkillMapEffects : public test::SkillFixture {
protected:
    // The player at (500, 300).
    static Player& user() {
        // The stage's own player is moved, so the bounds in the tests below are all offsets from
        // (500, 300).
        Player& player = Stage::get().get_player();
        player.set_position({500, 300});
        return player;
    }
    static const std::vector<MapEffect>& placed() { return Stage::get().get_effect_list().effects(); }
};

TEST_F(SkillMapEffects, TwelveTilesFromTheFirstThreeVariants) {
    Node& tiles = skill(9003001)["tile"];
    // Variant v is drawn v + 1 pixels wide, so the width of a placed animation tells its variant:
    // 1 to 3 mean variants 0 to 2, while 4 or 5 would mean one that must stay unused.
    for (int v = 0; v < 5; ++v)
        frames(tiles[std::to_string(v)], 2, static_cast<uint16_t>(v + 1));
    mount_skills();
    const Player& player = user();
    show_skill_map_effects(9003001, player);
    ASSERT_EQ(placed().size(), 12u);
    for (const MapEffect& e : placed()) {
        // For this user the field is x 150 to 849 and y 160 to 319, both ends included: 700 wide
        // and 160 high, mostly above the user.
        EXPECT_GE(e.position.x(), 500 - 350);
        EXPECT_LE(e.position.x(), 500 + 349);
        EXPECT_GE(e.position.y(), 300 - 140);
        EXPECT_LE(e.position.y(), 300 + 19);
        EXPECT_LE(e.animation.get_dimensions().x(), 3);  // variants 0 to 2 only
        EXPECT_EQ(e.z, 7);
    }
}

TEST_F(SkillMapEffects, SpecialsCountAndInterval) {
    frames(skill(9003002)["special"]["0"], 1);
    skill(9003002)["special"]["count"] = 1;
    Node& many = skill(9003003)["special"];
    frames(many["0"], 1);
    // A count of 20 is over the limit of 16 and an interval of 30 is under the shortest spacing,
    // so this node meets both bounds at once.
    many["count"] = 20;
    many["interval"] = 30;
    Node& slow = skill(9003004)["special"];
    frames(slow["0"], 1);
    slow["count"] = 16;
    slow["interval"] = 3000;
    mount_skills();
    const Player& player = user();

    show_skill_map_effects(9003002, player);
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(placed()[0].position, player.get_position());
    EXPECT_EQ(placed()[0].delay, 0);

    // The list keeps what earlier calls placed; without emptying it, the sizes and indices below
    // would count the previous skill's effects too.
    Stage::get().get_effect_list().clear();
    show_skill_map_effects(9003003, player);
    ASSERT_EQ(placed().size(), 16u);
    for (size_t i = 0; i < placed().size(); ++i) {
        // An interval of 30 is spaced as 90, so the delays run 0, 90, 180 up to 15 * 90 = 1350.
        EXPECT_EQ(placed()[i].delay, static_cast<int16_t>(i * 90)) << i;
        // No box: 400 px wide from 200 left of the user, 140 above it.
        EXPECT_GE(placed()[i].position.x(), 300);
        EXPECT_LT(placed()[i].position.x(), 700);
        EXPECT_EQ(placed()[i].position.y(), 160);
    }

    // Long intervals stop at the widest start delay instead of wrapping.
    Stage::get().get_effect_list().clear();
    show_skill_map_effects(9003004, player);
    ASSERT_EQ(placed().size(), 16u);
    // 3000 is used as it stands: entry 10 waits 10 * 3000 = 30000, while entry 11 would need
    // 33000, more than an int16_t holds.
    EXPECT_EQ(placed()[10].delay, 30000);
    EXPECT_EQ(placed()[11].delay, 32767);
    EXPECT_EQ(placed()[15].delay, 32767);
}

TEST_F(SkillMapEffects, TileSkillsArtIsMarkedOncePerRun) {
    frames(skill(2121007)["tile"]["0"], 1);
    mount_skills();
    EXPECT_FALSE(is_tile_skill(2121008));
    // Marking an id that is no tile skill has to leave it unmarked.
    mark_tile_skill_art(2121008);
    EXPECT_FALSE(is_tile_skill_marked(2121008));
    mark_tile_skill_art(2121007);
    mark_tile_skill_art(2121007);
    EXPECT_TRUE(is_tile_skill_marked(2121007));
}

TEST_F(SkillMapEffects, PreloadFollowsTheFixedOrder) {
    mount_skills();
    Player player;
    EXPECT_TRUE(preload_skill_tiles(player).empty());
    for (const int32_t id : {2121007, 2221007, 2321008})
        player.get_skills().set_skill(id, 1, 30, 0);
    // The result keeps the function's own order, not the order in which the loop above taught the
    // skills.
    EXPECT_EQ(preload_skill_tiles(player), (std::vector<int32_t>{2321008, 2121007, 2221007}));
    EXPECT_TRUE(is_tile_skill_marked(2221007));
}

// A started renderer over a recording backend, renewed again afterwards.
struct RecordingRenderer {
    RecordingRenderer() {
        test::renew<Constants>();
        test::renew<GraphicsGL>();
        // The backend has to be in place before init(), which then runs against the recorder.
        GraphicsGL::get().set_backend(std::make_unique<test::RecordingGlBackend>());
        // A constructor cannot use ASSERT_TRUE, so the outcome is kept for the test to check.
        started = !GraphicsGL::get().init(test::default_font_paths()).failed();
        GraphicsGL::get().reinit();
    }
    ~RecordingRenderer() {
        test::renew<GraphicsGL>();
        test::renew<Constants>();
    }
    // The width the bitmap takes in the atlas.
    static int width(NxNode node) {
        const GraphicsGL::Offset placed = GraphicsGL::get().add_bitmap(node.get_bitmap());
        return placed.right - placed.left;
    }
    bool started = false;
};

TEST_F(SkillMapEffects, TileSkillArtIsUploadedAtItsOwnSize) {
    // Each bitmap has its own width, so the atlas shows which were doubled: 10 and 11 stay, 12
    // becomes 24. The hit art keeps its size along with the tiles.
    frames(skill(2321008)["tile"]["0"], 1, 10);
    frames(skill(2321008)["hit"]["0"], 1, 11);
    frames(skill(9003005)["effect"], 1, 12);
    mount_skills();
    RecordingRenderer renderer;
    ASSERT_TRUE(renderer.started);
    Player player;
    player.get_skills().set_skill(2321008, 1, 30, 0);
    preload_skill_tiles(player);
    preload_skill_art(9003005);
    EXPECT_EQ(RecordingRenderer::width(skill_node(2321008)["tile"]["0"]["0"]), 10);
    EXPECT_EQ(RecordingRenderer::width(skill_node(2321008)["hit"]["0"]["0"]), 11);
    EXPECT_EQ(RecordingRenderer::width(skill_node(9003005)["effect"]["0"]), 24);  // any other art is doubled
}

}  // namespace
}  // namespace pq
