#include "gameplay/stage/stage.h"

#include "../../support/stage_hero.h"
#include "../../support/stage_window_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

using test::Rgb;
using StageWindowTest = test::StageWindowTest;

TEST_F(StageWindowTest, DemoMapShowsItsBackgroundTilesPortalAndPlayer) {
    Stage stage;
    stage.load_player(test::hero_entry());
    stage.load(100000000, 1);  // at the portal to the other map
    stage.update();
    const Point<int16_t> feet = stage.get_player().get_position();
    ASSERT_EQ(feet.x(), 2850);
    const Point<int16_t> view = stage.get_camera().get_position();
    capture([&] { stage.draw(1.0f); });
    const std::vector<uint8_t> full = pixels;

    // The same frame without the player, then without the portals too.
    const auto draw_scenery = [&] {
        const MapBackgrounds& backgrounds = stage.get_backgrounds();
        backgrounds.draw_back(view.x(), view.y(), 1.0f);
        backgrounds.draw_front(view.x(), view.y(), 1.0f);
        for (int32_t layer = 0; layer < MapTilesObjs::LAYERS; ++layer)
            stage.get_tiles_objs().draw(layer, view, 1.0f);
    };
    capture([&] {
        draw_scenery();
        stage.get_portals().draw(view, 1.0f);
        stage.get_obstacles().draw(view.x(), view.y(), 1.0f);
    });
    const std::vector<uint8_t> no_player = pixels;
    capture([&] {
        draw_scenery();
        stage.get_obstacles().draw(view.x(), view.y(), 1.0f);
    });
    const std::vector<uint8_t>& scenery = pixels;

    // The sky at the top of the screen: blue above red.
    const Rgb sky = at(full, 20, 5);
    EXPECT_GT(sky.b, sky.r + 40);
    EXPECT_GT(sky.b, 120);

    // The ground tile 40 px below the floor line, left of the portal: brown.
    const int ground_x = 300;
    const int ground_y = 40 + view.y();
    const Rgb ground = at(full, ground_x, ground_y);
    EXPECT_GT(ground.r, ground.g);
    EXPECT_GT(ground.g, ground.b);
    EXPECT_GT(ground.r, 70);
    EXPECT_LT(ground.r, 140);
    const Rgb same = at(scenery, ground_x, ground_y);
    EXPECT_EQ(same.r, ground.r);

    // The portal stands at (2850, 0): its box differs from the scenery alone.
    EXPECT_GT(changed_in(no_player, scenery, view, 2850, 0, 40, 120), 100) << "the portal should show in its box";
    // The player stands on the floor there: its body covers its own box.
    EXPECT_GT(changed_in(full, no_player, view, feet.x(), feet.y(), 20, 60), 60) << "the player should show";
}

}  // namespace
}  // namespace pq
