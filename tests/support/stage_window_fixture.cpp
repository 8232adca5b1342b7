/*
 * Opens a real window, draws frames into it and compares their pixels. SetUp prepares the maps,
 * the hero's art and the OpenGL backend before the window; capture then draws a frame and stores
 * its pixels and size. The measuring methods all go through at, which uses the size of the last
 * capture, so frames compared with each other must share that size.
 */
#include "stage_window_fixture.h"

#include "render_gl_driver.h"
#include "stage_hero.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/window.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/map/map_portals.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"

#include <GLFW/glfw3.h>

#include <cstdlib>

namespace pq::test {

void StageWindowTest::SetUp() {
    // Skipping happens before dir is created; TearDown takes a null dir as the sign that there is
    // nothing to undo.
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    dir = std::make_unique<AppTempDir>();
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
    mount_hero_art();

    // The real OpenGL layer, whatever an earlier test of the program installed.
    GraphicsGL::get().set_backend(make_opengl_backend());
    testing::internal::CaptureStdout();
    const InitError result = Window::get().init();
    testing::internal::GetCapturedStdout();
    // Comes before the assertion, which leaves SetUp when the window could not be opened.
    keep_gl_driver_loaded();
    ASSERT_EQ(result.code, 0) << result.detail;
}

// Undoes SetUp from the users down to the data: the window goes first, the nodes are dropped
// before the file they came from, and the folder goes last.
void StageWindowTest::TearDown() {
    if (!dir)
        return;
    Window::get().release();
    unmount_hero_art();
    MapPortals::init(NxNode());
    nx_map = NxNode();
    map_file.reset();
    dir.reset();
}

void StageWindowTest::capture(const std::function<void()>& draw) {
    Window::get().begin();
    draw();
    GraphicsGL::get().flush(1.0f);
    // The size is in framebuffer pixels, which can differ from UI units; at() converts between
    // them.
    glfwGetFramebufferSize(Window::get().game_window(), &fw, &fh);
    pixels.assign(static_cast<size_t>(fw) * fh * 4, 0);
    GraphicsGL::get().backend().read_pixels(fw, fh, pixels.data());
}

// Scales both axes by the width ratio and flips y, because OpenGL rows start at the bottom. With a
// 1600 x 1200 framebuffer and a UI width of 800, point (10, 10) is column 20, row 1199 - 20 =
// 1179. Points outside the frame give -1 in each channel.
Rgb StageWindowTest::at(const std::vector<uint8_t>& rgba, int x, int y) const {
    const float scale = static_cast<float>(fw) / Constants::get().get_uiwidth();
    const int px = static_cast<int>(static_cast<float>(x) * scale);
    const int py = fh - 1 - static_cast<int>(static_cast<float>(y) * scale);
    if (px < 0 || px >= fw || py < 0 || py >= fh)
        return {-1, -1, -1};
    const size_t i = (static_cast<size_t>(py) * fw + px) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

// The box reaches half_width to both sides of x and height upwards from y, probed at every second
// point: 20 and 50 give 20 * 25 = 500 probes.
int StageWindowTest::changed_in(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Point<int16_t> view,
                                int x, int y, int half_width, int height) const {
    int changed = 0;
    for (int dy = -height; dy < 0; dy += 2) {
        for (int dx = -half_width; dx < half_width; dx += 2) {
            const Rgb p = at(a, x + view.x() + dx, y + view.y() + dy);
            const Rgb q = at(b, x + view.x() + dx, y + view.y() + dy);
            // The channel differences are summed and must exceed 30: 10 in each channel does not
            // count, 11 does. A probe outside both frames compares equal.
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30 ? 1 : 0;
        }
    }
    return changed;
}

int StageWindowTest::count_in(const std::vector<uint8_t>& rgba, Point<int16_t> view, int left, int top, int right,
                              int bottom, const std::function<bool(Rgb)>& matches) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgb p = at(rgba, x + view.x(), y + view.y());
            // Points outside the frame are dropped before matches sees them. One sample is taken
            // per UI point, so the count does not grow with the framebuffer scale.
            count += p.r >= 0 && matches(p) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace pq::test
