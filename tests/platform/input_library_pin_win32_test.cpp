#include "platform/input_library_pin.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/window.h"
#include "platform/wide_text_win32.h"

#include "../support/app_temp_dir.h"
#include "../support/process_state.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace pq::platform {
namespace {

// The XInput libraries the window library tries, newest first.
constexpr const wchar_t* XINPUT_NAMES[] = {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll", L"xinput1_2.dll",
                                           L"xinput1_1.dll"};

// The first XInput library loaded in this process, or nothing.
const wchar_t* loaded_xinput() {
    for (const wchar_t* name : XINPUT_NAMES) {
        if (GetModuleHandleW(name) != nullptr)
            return name;
    }
    return nullptr;
}

// Ending the window library unloads the XInput library it loaded, while that
// library's own thread may still be returning into it: the process then dies
// in a page fault inside the unloaded code. Pinned, the library stays.
class InputLibraryPin : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<test::AppTempDir>();
        test::renew<Configuration>();
        test::renew<Constants>();
        test::renew<Window>();
        Configuration::get().set_desktop_width(1920);
        Configuration::get().set_desktop_height(1080);
    }

    void TearDown() override {
        Window::get().release();
        dir_.reset();
    }

    std::unique_ptr<test::AppTempDir> dir_;
};

// The client's own start-up step pins it: a release (before a retry, or at
// exit) leaves it loaded.
TEST_F(InputLibraryPin, WindowReleaseLeavesTheXInputLibraryLoaded) {
    testing::internal::CaptureStdout();
    const InitError result = Window::get().init();
    testing::internal::GetCapturedStdout();
    const wchar_t* name = loaded_xinput();
    Window::get().release();
    ASSERT_EQ(result.code, 0) << result.detail;
    ASSERT_NE(name, nullptr) << "the window library loaded no XInput library";
    EXPECT_NE(GetModuleHandleW(name), nullptr) << "releasing the window unloaded " << narrow(name);
}

// Start and end in quick succession, as start-up retries do: without the pin
// a small program running this loop ended in the unloaded library's page
// fault in most runs.
TEST_F(InputLibraryPin, RepeatedStartsAndEndsSurvive) {
    for (int round = 0; round < 40; ++round) {
        ASSERT_EQ(glfwInit(), GLFW_TRUE) << "round " << round;
        EXPECT_TRUE(pin_input_library()) << "round " << round;
        glfwTerminate();
    }
    EXPECT_NE(loaded_xinput(), nullptr);

    // Through the client's window, whose start pins it itself.
    for (int round = 0; round < 2; ++round) {
        testing::internal::CaptureStdout();
        const InitError result = Window::get().init();
        testing::internal::GetCapturedStdout();
        Window::get().release();
        ASSERT_EQ(result.code, 0) << "round " << round << ": " << result.detail;
    }
    EXPECT_NE(loaded_xinput(), nullptr);
}

}  // namespace
}  // namespace pq::platform
