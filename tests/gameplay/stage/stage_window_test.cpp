#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/window.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/map/map_portals.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"

#include "../../support/app_temp_dir.h"
#include "../../support/render_gl_driver.h"
#include "../../support/stage_hero.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace pq {
namespace {

struct Rgb {
    int r;
    int g;
    int b;
};

// A real game window on the X server of the test run, with the demo maps and
// their scenery in a fresh folder (no day-cycle data: no tint), and the
// player in the demo look.
class StageWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        dir = std::make_unique<test::AppTempDir>();
        Configuration::get().load();
        Configuration::get().set_desktop_width(1920);
        Configuration::get().set_desktop_height(1080);
        demo::DemoArchiveSet set;
        demo::add_demo_maps(set);
        demo::add_demo_scenery(set);
        set.save(dir->path());
        map_file = std::make_unique<NxFile>((dir->path() / "Map.nx").string());
        nx_map = map_file->root();
        MapPortals::init(nx_map);
        test::mount_hero_art();

        // The real OpenGL layer, whatever an earlier test of the program installed.
        GraphicsGL::get().set_backend(make_opengl_backend());
        testing::internal::CaptureStdout();
        const InitError result = Window::get().init();
        testing::internal::GetCapturedStdout();
        test::keep_gl_driver_loaded();
        ASSERT_EQ(result.code, 0) << result.detail;
    }

    void TearDown() override {
        if (!dir)
            return;
        Window::get().release();
        test::unmount_hero_art();
        MapPortals::init(NxNode());
        nx_map = NxNode();
        map_file.reset();
        dir.reset();
    }

    // Draws one frame and reads it back from the back buffer.
    void capture(const std::function<void()>& draw) {
        Window::get().begin();
        draw();
        GraphicsGL::get().flush(1.0f);
        glfwGetFramebufferSize(Window::get().game_window(), &fw, &fh);
        pixels.assign(static_cast<size_t>(fw) * fh * 4, 0);
        GraphicsGL::get().backend().read_pixels(fw, fh, pixels.data());
    }

    // The pixel at a point of the UI space.
    Rgb at(const std::vector<uint8_t>& rgba, int x, int y) const {
        const float scale = static_cast<float>(fw) / Constants::get().get_uiwidth();
        const int px = static_cast<int>(static_cast<float>(x) * scale);
        const int py = fh - 1 - static_cast<int>(static_cast<float>(y) * scale);
        const size_t i = (static_cast<size_t>(py) * fw + px) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    // How many probes of a box around a map point differ between two frames.
    int changed_in(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Point<int16_t> view, int x, int y,
                   int half_width, int height) const {
        int changed = 0;
        for (int dy = -height; dy < 0; dy += 2) {
            for (int dx = -half_width; dx < half_width; dx += 2) {
                const Rgb p = at(a, x + view.x() + dx, y + view.y() + dy);
                const Rgb q = at(b, x + view.x() + dx, y + view.y() + dy);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30 ? 1 : 0;
            }
        }
        return changed;
    }

    std::unique_ptr<test::AppTempDir> dir;
    std::unique_ptr<NxFile> map_file;
    std::vector<uint8_t> pixels;
    int fw = 0;
    int fh = 0;
};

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
