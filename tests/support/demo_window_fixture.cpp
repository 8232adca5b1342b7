/*
 * Brings up a window, the demo archives and the UI for each test case and takes them down again.
 * The singletons outlive a case, so setup renews them in order: archives first, then settings and
 * window, then the UI with a recording host and the login windows. Teardown starts with the UI and
 * ends with the folder and the settings.
 */
#include "demo_window_fixture.h"

#include "demo_archive_copy.h"
#include "demo_set_fixture.h"
#include "process_state.h"
#include "render_gl_driver.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "app/window.h"
#include "data/nx/nx_files.h"
#include "render/gl_backend.h"
#include "render/graphics_gl.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/framework/ui_state_login.h"
#include "ui/widgets/keyboard.h"
#include "ui/windows/login/login_windows.h"

#include <cstdlib>
#include <span>
#include <string>

namespace pq::test {

void DemoWindowTest::SetUp() {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    dir = std::make_unique<NxTempDir>();
    put_demo_archives(dir->path());
    const InitError archives = nx_init_files();
    ASSERT_EQ(archives.code, 0) << archives.detail;

    // Settings, sizes and the window of this case's empty folder.
    renew<Configuration>();
    renew<Constants>();
    renew<Window>();
    Configuration::get().set_desktop_width(1920);
    Configuration::get().set_desktop_height(1080);
    Configuration::get<Width>().set_string(std::to_string(window_width));
    Configuration::get<Height>().set_string(std::to_string(window_height));
    Configuration::get<Fullscreen>().set_string("false");
    GraphicsGL::get().set_backend(make_opengl_backend());
    // What init prints is captured and dropped, which keeps it out of the test's output.
    testing::internal::CaptureStdout();
    const InitError window = Window::get().init();
    testing::internal::GetCapturedStdout();
    keep_gl_driver_loaded();
    ASSERT_EQ(window.code, 0) << window.detail;

    // No window, key binding, held key or notice of an earlier case.
    renew<UI>();
    renew<Notifications>();
    auto recording = std::make_unique<RecordingHost>(host_log);
    // Ownership moves to the UI below, so this plain pointer serves host() and is cleared in
    // TearDown once the UI is renewed.
    host_ = recording.get();
    recording->game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>()); };
    UI::get().set_host(std::move(recording));
    UI::get().get_keyboard() = Keyboard();
    install_login_windows();
    UI::get().init();
    step();
}

void DemoWindowTest::TearDown() {
    // GoogleTest runs TearDown even after a skip in SetUp; without a folder nothing was set up, so
    // nothing is undone.
    if (!dir)
        return;
    // The windows go before the archives they draw from.
    UIStateLogin::set_windows({});
    renew<UI>();
    host_ = nullptr;
    close_game_archives();
    Window::get().release();
    dir.reset();
    // The window's size and scale stay with this case.
    renew<Configuration>();
    renew<Constants>();
}

void DemoWindowTest::enter_game() {
    UI::get().change_state(1);
    step();
}

void DemoWindowTest::step(int steps) {
    for (int i = 0; i < steps; ++i)
        UI::get().update();
}

void DemoWindowTest::press(int32_t glfw_key) {
    UI::get().send_key(glfw_key, true);
    UI::get().send_key(glfw_key, false);
}

}  // namespace pq::test
