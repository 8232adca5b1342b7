#include "ui/framework/textfield.h"

#include "app/core/configuration.h"
#include "app/window.h"
#include "ui/framework/ui.h"

#include "../../support/app_temp_dir.h"
#include "../../support/render_gl_driver.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace pq {
namespace {

// Copy and paste of a text field through the system clipboard of a real game
// window on the test run's X server.
class TextfieldClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        dir_ = std::make_unique<test::AppTempDir>();
        Configuration::get().set_desktop_width(1920);
        Configuration::get().set_desktop_height(1080);
        testing::internal::CaptureStdout();
        const InitError result = Window::get().init();
        testing::internal::GetCapturedStdout();
        test::keep_gl_driver_loaded();
        ASSERT_EQ(result.code, 0) << result.detail;
        // The real window, map and audio behind the UI.
        UI::get().set_host(nullptr);
    }

    void TearDown() override {
        Window::get().release();
        dir_.reset();
    }

    static void control(int32_t key) {
        UI::get().send_key(GLFW_KEY_LEFT_CONTROL, true);
        UI::get().send_key(key, true);
        UI::get().send_key(key, false);
        UI::get().send_key(GLFW_KEY_LEFT_CONTROL, false);
    }

    std::unique_ptr<test::AppTempDir> dir_;
};

TEST_F(TextfieldClipboardTest, CopyAndPasteWholeCharacters) {
    Textfield field(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 400, 0, 20), 24);
    field.change_text("h\xC3\xA9llo w\xC3\xB6rld");
    field.set_state(Textfield::FOCUSED);

    // No selection: the whole text.
    control(GLFW_KEY_C);
    EXPECT_EQ(Window::get().get_clipboard(), "h\xC3\xA9llo w\xC3\xB6rld");

    // A selection made with the mouse: only its bytes.
    const Text& shown = field.get_shown_text();
    field.send_cursor({shown.advance(1), 10}, true);
    field.send_cursor({shown.advance(6), 10}, true);
    field.send_cursor({shown.advance(6), 10}, false);
    control(GLFW_KEY_C);
    EXPECT_EQ(Window::get().get_clipboard(), "\xC3\xA9llo");

    // Pasting replaces the selection and goes in whole character by whole
    // character while the text is below the limit of 24 bytes: the third "€"
    // starts at 22 bytes and goes in whole, the fourth is left out.
    Window::get().set_clipboard("\xE2\x82\xAC" "uro \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
    control(GLFW_KEY_V);
    EXPECT_EQ(field.get_text(), "h\xE2\x82\xAC" "uro \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC w\xC3\xB6rld");
}

}  // namespace
}  // namespace pq
