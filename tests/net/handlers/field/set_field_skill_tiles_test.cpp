// Entering the game preloads the art of the tile skills the character has.
#include "app/window.h"
#include "gameplay/combat/skill/skill_map_effects.h"
#include "gameplay/stage/stage.h"
#include "testserver/field_wire.h"

#include "../../../support/stage_handler_fixture.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

class SetFieldSkillTiles : public test::StageHandlerTest {
protected:
    SetFieldSkillTiles() { reset_tile_skill_marks(); }
    ~SetFieldSkillTiles() override { reset_tile_skill_marks(); }
};

TEST_F(SetFieldSkillTiles, MapLoadPreloadsTheTileSkillsThePlayerHas) {
    testserver::WireCharBlock block;
    block.stats.name = "Tiler";
    block.stats.level = 120;
    block.stats.map_id = 100000000;
    block.skills = {{2121007, 10, -1}, {2321008, 5, -1}};
    EXPECT_EQ(dispatch(testserver::set_field_enter(block)), "");
    EXPECT_FALSE(is_tile_skill_marked(2121007));  // not before the map has loaded

    for (int step = 0; step < 100 && !is_tile_skill_marked(2121007); ++step)
        Window::get().update_fade();
    EXPECT_TRUE(is_tile_skill_marked(2121007));
    EXPECT_TRUE(is_tile_skill_marked(2321008));
    EXPECT_FALSE(is_tile_skill_marked(2221007));
}

}  // namespace
}  // namespace pq
