/*
 * Opens the game's window on a real X display and checks what it shows by reading pixels back from
 * the frame buffer or from saved screenshots. The fixture builds fresh singletons and a temporary
 * working directory for each case; start() then creates the window, after the case has changed any
 * settings it needs. Most drawing cases share draw_scene(), flush the frame, and probe fixed
 * interface positions through read_back() and pixel_at(). The last case stands outside the fixture
 * because it needs a start without a display.
 */
#include "app/window.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "render/graphics_gl.h"
#include "render/text.h"
#include "render/texture.h"

#include "../../support/render_atlas_readback.h"
#include "../../support/app_temp_dir.h"
#include "../../support/process_state.h"
#include "../../support/render_gl_driver.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <stb_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Only these two calls of Xlib; its header's macros would clash with ours.
struct _XDisplay;
// No header checks these two declarations, so they must keep Xlib's C linkage and signatures.
extern "C" _XDisplay* XOpenDisplay(const char* name);
extern "C" int XCloseDisplay(_XDisplay* display);

namespace pq {
namespace {

namespace fs = std::filesystem;

// The colour of one pixel without its alpha. The members are int so that a failed check prints
// numbers instead of characters.
struct Rgba {
    int r;
    int g;
    int b;
};

// A real game window on the X server of the test run (xvfb-run), in a fresh
// working directory with default settings.
class WindowGlTest : public ::testing::Test {
protected:
    // GoogleTest calls TearDown() even after a skip or a failed assertion here, so the members
    // must be in a state it can handle from the first line on.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no X display";
        }
        // Xvfb resets when its last client leaves and then refuses
        // connections for a moment: a window opened right after a release
        // would fail now and then. This connection keeps it up. Without it
        // the case cannot start: it fails here, and the next case tries anew.
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "cannot open the X display " << std::getenv("DISPLAY");
        // Comes before Configuration is renewed, which reads the Settings file from the working
        // directory.
        dir_ = std::make_unique<test::AppTempDir>();
        // Settings, view and window as a fresh process has them: no fade,
        // screenshot or view of an earlier case.
        test::renew<Configuration>();
        test::renew<Constants>();
        test::renew<Window>();
        // The full-screen rule compares the view with this desktop size, and the expected fits
        // below are computed with it.
        Configuration::get().set_desktop_width(1920);
        Configuration::get().set_desktop_height(1080);
    }

    // The window goes first, while its directory still exists. The extra X connection closes last,
    // so the server still has a client when the window's own connection ends.
    void TearDown() override {
        Window::get().release();
        dir_.reset();
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }

    // Starts the game window. Its ASSERT returns from here only: callers
    // write ASSERT_NO_FATAL_FAILURE(start()) so that a failed start ends the
    // case before anything reaches for the missing window.
    void start() {
        // The capture has to end before the assertion, which may leave the function early. The
        // text is kept for the case that checks the startup line.
        testing::internal::CaptureStdout();
        const InitError result = Window::get().init();
        output_ = testing::internal::GetCapturedStdout();
        test::keep_gl_driver_loaded();
        const char* glfw_error = nullptr;
        // Fetches GLFW's last error text, if there is one, to explain a failed start; the pointer
        // stays null otherwise.
        glfwGetError(&glfw_error);
        ASSERT_EQ(result.code, 0) << result.detail << (glfw_error ? glfw_error : "");
    }

    // Frame-buffer pixel at a UI-space position, read from the back buffer.
    static Rgba pixel_at(const std::vector<uint8_t>& rgba, int fw, int fh, int ui_x, int ui_y) {
        // One scale serves both axes. With a frame buffer of 1600x900 and an interface 1280 wide
        // it is 1.25, so position 150, 150 is column 187 and row 187 from the top, which is row
        // 712 as stored.
        const float scale = static_cast<float>(fw) / Constants::get().get_uiwidth();
        const int x = static_cast<int>(ui_x * scale);
        // OpenGL returns the bottom row first, so the row is counted from the other end.
        const int y = fh - 1 - static_cast<int>(ui_y * scale);
        const size_t i = (static_cast<size_t>(y) * fw + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    // Call it after the frame was flushed and before the buffers are swapped, since the content of
    // the back buffer is undefined after a swap. The size is returned as well, because pixel_at()
    // needs it.
    std::vector<uint8_t> read_back(int& fw, int& fh) {
        glfwGetFramebufferSize(Window::get().game_window(), &fw, &fh);
        std::vector<uint8_t> rgba(static_cast<size_t>(fw) * fh * 4);
        GraphicsGL::get().backend().read_pixels(fw, fh, rgba.data());
        return rgba;
    }

    // One frame with a red box, a green pixel block and a white text.
    void draw_scene() {
        // Leaves the frame open: the caller either flushes it and reads back, or calls end(). The
        // texture and the text are gone by then, so what they queued must not depend on them.
        Window::get().begin();
        GraphicsGL::get().draw_rectangle(100, 100, 200, 100, 1.0f, 0.0f, 0.0f, 1.0f);
        // Four opaque green pixels, stretched to 60x60. The cases probe its middle at 430, 130,
        // the red box at 150, 150 and the empty background at 50, 50.
        Texture block("test/block", 2, 2, {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255},
                      Point<int16_t>(0, 0));
        block.draw(DrawParams(Point<int16_t>(400, 100), Point<int16_t>(60, 60)));
        const Text text(Text::REGULAR_18, Text::LEFT, Text::WHITE, "MMMMMMMM");
        text.draw(DrawParams(Point<int16_t>(600, 100)));
    }

    std::unique_ptr<test::AppTempDir> dir_;
    std::string output_;
    _XDisplay* display_ = nullptr;
};

// The expected size is computed from the monitor's actual work area, so the case holds on any
// display. The printed line is compared only at 1920x1080, where 1600x900 at scale 1.25 gives the
// logical view of 1280x720.
TEST_F(WindowGlTest, InitFitsTheMonitorAndReportsTheView) {
    ASSERT_NO_FATAL_FAILURE(start());
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    ASSERT_NE(monitor, nullptr);
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
    const ViewFit fit = fit_view(w, h, 1920, 1080, 1920, 1080);
    EXPECT_EQ(Constants::get().get_viewwidth(), fit.width);
    EXPECT_EQ(Configuration::get<Width>().get_string(), std::to_string(fit.width));
    EXPECT_EQ(Configuration::get<Height>().get_string(), std::to_string(fit.height));
    if (w == 1920 && h == 1080) {
        EXPECT_NE(output_.find("[Init] Window 1600x900 (monitor work area 1920x1080), UI scale 1.25, logical view "
                               "1280x720\n"),
                  std::string::npos)
            << output_;
    }
    int cw = 0, ch = 0;
    glfwGetWindowSize(Window::get().game_window(), &cw, &ch);
    EXPECT_EQ(cw, fit.width);
    EXPECT_EQ(ch, fit.height);
    EXPECT_TRUE(Window::get().not_closed());
    EXPECT_EQ(GraphicsGL::get().screen_width(), Constants::get().get_uiwidth());
    EXPECT_TRUE(GraphicsGL::get().smooth);
}

TEST_F(WindowGlTest, WantedSizesAboveSixteenBitsSaturate) {
    // 65536 + 1000 and 65536 + 700 would wrap to a size that fits; they read
    // as 65535 like every 16-bit setting, which fits no monitor.
    Configuration::get<Width>().set_string("66536");
    Configuration::get<Height>().set_string("66236");
    ASSERT_NO_FATAL_FAILURE(start());
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetMonitorWorkarea(glfwGetPrimaryMonitor(), &x, &y, &w, &h);
    // The expected fit starts from the saturated sizes, 65535 each way.
    const ViewFit fit = fit_view(w, h, 65535, 65535, 1920, 1080);
    EXPECT_EQ(Constants::get().get_viewwidth(), fit.width);
    EXPECT_EQ(Constants::get().get_viewheight(), fit.height);
    EXPECT_NE(Constants::get().get_viewwidth(), 1000);
}

TEST_F(WindowGlTest, DrawnBoxTextureAndTextReadBack) {
    ASSERT_NO_FATAL_FAILURE(start());
    draw_scene();
    GraphicsGL::get().flush(1.0f);
    int fw = 0, fh = 0;
    const auto rgba = read_back(fw, fh);
    const Rgba box = pixel_at(rgba, fw, fh, 150, 150);
    EXPECT_EQ(box.r, 255);
    EXPECT_EQ(box.g, 0);
    EXPECT_EQ(box.b, 0);
    const Rgba block = pixel_at(rgba, fw, fh, 430, 130);
    EXPECT_EQ(block.r, 0);
    EXPECT_EQ(block.g, 255);
    EXPECT_EQ(block.b, 0);
    const Rgba outside = pixel_at(rgba, fw, fh, 50, 50);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);

    // Counts nearly white samples in the area of the text. Glyph edges are blended and shapes
    // depend on the font, so a minimum is checked and not an exact number.
    int bright = 0;
    for (int y = 100; y < 130; ++y) {
        for (int x = 600; x < 720; ++x) {
            const Rgba p = pixel_at(rgba, fw, fh, x, y);
            bright += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 50) << "text glyphs should be drawn white";
    Window::get().end();
}

// Whatever storage layout the atlas is given, every channel of an image
// reads back as uploaded, and a glyph's coverage lands in the red channel
// with no colour and full alpha, which the shader turns into the text's alpha.
TEST_F(WindowGlTest, AtlasHoldsImagesAndGlyphsAsUploaded) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Reading back part of a texture needs OpenGL 4.5 or this extension.
    if (!GLEW_VERSION_4_5 && !GLEW_ARB_get_texture_sub_image) {
        GTEST_SKIP() << "the driver cannot read a texture rectangle back";
    }
    GraphicsGL& graphics = GraphicsGL::get();
    std::vector<uint8_t> pixels;
    // Gives each of the 24 bytes its own value, from 5 to 235, so that a swapped channel, pixel or
    // row cannot go unnoticed.
    for (int i = 0; i < 3 * 2; ++i) {
        for (uint8_t channel = 0; channel < 4; ++channel) {
            pixels.push_back(static_cast<uint8_t>(40 * i + 10 * channel + 5));
        }
    }
    const uint64_t id = 0x7e57a71a5ull;
    // Has to come before the upload, so that the image is placed at its own size of 3 by 2 and can
    // be compared byte for byte.
    graphics.exclude_from_upscale(id);
    const GraphicsGL::Offset placed = graphics.upload_pixels(id, 3, 2, pixels.data());
    ASSERT_EQ(placed.right - placed.left, 3);
    ASSERT_EQ(placed.bottom - placed.top, 2);
    EXPECT_EQ(test::atlas_texels(placed), pixels);

    const GraphicsGL::Glyph glyph = graphics.get_glyph(Text::REGULAR_18, 'M');
    ASSERT_GT(glyph.width, 0);
    ASSERT_GT(glyph.rows, 0);
    ASSERT_LE(glyph.atlas.bottom, graphics.font_region());
    const std::vector<uint8_t> band = test::atlas_texels(glyph.atlas);
    int coverage = 0;
    // Each texel is four bytes in the order blue, green, red, alpha, so the coverage is at i + 2.
    for (size_t i = 0; i < band.size(); i += 4) {
        EXPECT_EQ(band[i], 0) << i;          // blue
        EXPECT_EQ(band[i + 1], 0) << i;      // green
        EXPECT_EQ(band[i + 3], 255) << i;    // alpha
        coverage += band[i + 2] > 128 ? 1 : 0;
    }
    EXPECT_GT(coverage, glyph.width) << "the glyph's coverage is in the red channel";
}

// One update with a step of 0.5 takes the opacity from 1 to about a half, so white 255 ends near
// 128. The tolerance allows for rounding in the driver.
TEST_F(WindowGlTest, FadedFrameIsDarkened) {
    ASSERT_NO_FATAL_FAILURE(start());
    Window::get().fade_out(0.5f, [] {});
    Window::get().update_fade();
    Window::get().begin();
    GraphicsGL::get().draw_rectangle(100, 100, 200, 100, 1.0f, 1.0f, 1.0f, 1.0f);
    GraphicsGL::get().flush(Window::get().get_opacity());
    int fw = 0, fh = 0;
    const auto rgba = read_back(fw, fh);
    const Rgba box = pixel_at(rgba, fw, fh, 150, 150);
    EXPECT_NEAR(box.r, 128, 2);
}

TEST_F(WindowGlTest, ScreenshotsMatchTheFrameAndNeverOverwrite) {
    // The folder does not exist yet; all three levels have to be created when the first screenshot
    // is saved.
    Configuration::get<ScreenshotFolder>().set_string("shots/nested/deeper");
    ASSERT_NO_FATAL_FAILURE(start());
    // The request comes before the scene is drawn, and the picture still shows that scene, so it
    // is taken no earlier than the end of the frame. Two frames in quick succession may share a
    // time stamp and must still get two names.
    for (int shot = 0; shot < 2; ++shot) {
        Window::get().take_screenshot();
        draw_scene();
        Window::get().end();
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator("shots/nested/deeper")) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 2u);
    // Directory order is unspecified. Both files show the same scene, so sorting just makes the
    // choice repeatable.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files[0].filename().string().rfind("brackenholme_", 0), 0u);
    EXPECT_EQ(files[0].extension(), ".png");

    int w = 0, h = 0, n = 0;
    stbi_uc* png = stbi_load(files[0].string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(png, nullptr);
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(Window::get().game_window(), &fw, &fh);
    EXPECT_EQ(w, fw);
    EXPECT_EQ(h, fh);
    const float scale = static_cast<float>(w) / Constants::get().get_uiwidth();
    // PNG rows run from the top down, so unlike pixel_at() this does not turn the row around.
    auto at = [&](int ux, int uy) {
        const size_t i = (static_cast<size_t>(uy * scale) * w + static_cast<size_t>(ux * scale)) * 4;
        return Rgba{png[i], png[i + 1], png[i + 2]};
    };
    const Rgba box = at(150, 150);
    EXPECT_EQ(box.r, 255);
    EXPECT_EQ(box.g, 0);
    const Rgba block = at(430, 130);
    EXPECT_EQ(block.g, 255);
    EXPECT_EQ(block.r, 0);
    EXPECT_EQ(at(50, 50).r, 0);
    stbi_image_free(png);
}

// An empty setting falls back to the folder screenshots in the working directory, created when
// needed. One request must leave exactly one file.
TEST_F(WindowGlTest, EmptyFolderSettingMeansScreenshots) {
    Configuration::get<ScreenshotFolder>().set_string("");
    ASSERT_NO_FATAL_FAILURE(start());
    Window::get().take_screenshot();
    draw_scene();
    Window::get().end();
    ASSERT_TRUE(fs::is_directory("screenshots"));
    EXPECT_EQ(std::distance(fs::directory_iterator("screenshots"), fs::directory_iterator()), 1);
}

TEST_F(WindowGlTest, CloseButtonLeavesTheDecisionToTheUi) {
    ASSERT_NO_FATAL_FAILURE(start());
    GLFWwindow* window = Window::get().game_window();
    // GLFW sets this flag before it calls the close callback, so the two lines together act out a
    // click on the close button. The callback has to take the flag back for the window to count as
    // open.
    glfwSetWindowShouldClose(window, GLFW_TRUE);
    Window::close_callback(window);
    EXPECT_TRUE(Window::get().not_closed());
}

// Toggling changes the window and also the stored setting, so both are checked in each direction.
TEST_F(WindowGlTest, FullScreenTogglesAndFollowsTheDesktop) {
    ASSERT_NO_FATAL_FAILURE(start());
    Window& window = Window::get();
    window.toggle_fullscreen();
    EXPECT_TRUE(window.is_fullscreen());
    EXPECT_EQ(Configuration::get<Fullscreen>().get_string(), "true");
    const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor());
    int w = 0, h = 0;
    glfwGetWindowSize(window.game_window(), &w, &h);
    EXPECT_EQ(w, mode->width);
    EXPECT_EQ(h, mode->height);
    window.toggle_fullscreen();
    EXPECT_FALSE(window.is_fullscreen());
    EXPECT_EQ(Configuration::get<Fullscreen>().get_string(), "false");

    // A view as large as the desktop always runs full screen.
    Constants::get().set_viewwidth(1920);
    Constants::get().set_viewheight(1080);
    Constants::get().set_uiscale(1.5f);
    // A changed view takes effect here and not in the setters. The view now equals the desktop
    // size from SetUp(), so the window goes full screen without a toggle.
    window.check_events();
    EXPECT_TRUE(window.is_fullscreen());
    // With a view of this size, toggling must not lead back to a windowed mode.
    window.toggle_fullscreen();
    EXPECT_TRUE(window.is_fullscreen());
}

TEST_F(WindowGlTest, ViewChangeRecreatesTheWindowAndKeepsTextures) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Created before the window is replaced and drawn only afterwards; its pixels must survive in
    // between without being uploaded again by the case. The sixteen bytes are four opaque white
    // pixels.
    const Texture block("test/keep", 2, 2, std::vector<uint8_t>(16, 255), Point<int16_t>(0, 0));
    Constants::get().set_viewwidth(1280);
    Constants::get().set_viewheight(720);
    Constants::get().set_uiscale(1.0f);
    Window::get().check_events();
    int w = 0, h = 0;
    glfwGetWindowSize(Window::get().game_window(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // Smoothing depends on the interface scale: it is off at 1.0.
    EXPECT_FALSE(GraphicsGL::get().smooth);
    EXPECT_EQ(GraphicsGL::get().screen_width(), 1280);

    Window::get().begin();
    block.draw(DrawParams(Point<int16_t>(10, 10), Point<int16_t>(20, 20)));
    GraphicsGL::get().flush(1.0f);
    int fw = 0, fh = 0;
    const auto rgba = read_back(fw, fh);
    // The block covers 10 to 30 on both axes, so this is its middle. The background is black, and
    // a lost texture would show there.
    EXPECT_EQ(pixel_at(rgba, fw, fh, 20, 20).g, 255);
}

// The clipboard is reached through the window, so it needs a started one.
TEST_F(WindowGlTest, ClipboardRoundTrip) {
    ASSERT_NO_FATAL_FAILURE(start());
    Window::get().set_clipboard("copied text");
    EXPECT_EQ(Window::get().get_clipboard(), "copied text");
}

// The file is written to the temporary directory before the start, which is when the icon is read.
// An icon that cannot be decoded must not stop the game.
TEST_F(WindowGlTest, BrokenIconIsIgnored) {
    test::write_file("Icon.png", "not a png");
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(Window::get().not_closed());
}

TEST_F(WindowGlTest, FontErrorCanBeRetriedAfterRelease) {
    Configuration::get<FontPathNormal>().set_string("");
    testing::internal::CaptureStdout();
    // Calls init() directly, because start() would report the expected failure as a failed case.
    const InitError failed = Window::get().init();
    testing::internal::GetCapturedStdout();
    // The driver stays loaded through the release, as after any start.
    test::keep_gl_driver_loaded();
    EXPECT_EQ(failed.code, init_code::INVALID_FONTS);
    // Clears away what the failed attempt had already set up. The second start then has to draw
    // correctly, not just return success.
    Window::get().release();

    Configuration::get<FontPathNormal>().set_string("ROBOTO_REGULAR");
    ASSERT_NO_FATAL_FAILURE(start());
    draw_scene();
    GraphicsGL::get().flush(1.0f);
    int fw = 0, fh = 0;
    const auto rgba = read_back(fw, fh);
    EXPECT_EQ(pixel_at(rgba, fw, fh, 150, 150).r, 255);
    EXPECT_EQ(pixel_at(rgba, fw, fh, 430, 130).g, 255);
}

TEST(WindowNoDisplayTest, MissingDisplayFailsWithGlfwCode) {
    test::AppTempDir dir;
    test::renew<Window>();
    // Both variables are removed because GLFW can reach a display through either X11 or Wayland.
    const test::ScopedEnv display("DISPLAY", std::nullopt);
    const test::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    const InitError result = Window::get().init();
    EXPECT_EQ(result.code, init_code::GLFW);
    // release() must also cope with a window that was never created.
    Window::get().release();
}

}  // namespace
}  // namespace pq
