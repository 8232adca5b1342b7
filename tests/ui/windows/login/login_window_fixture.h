#pragma once

// The login windows on the recording renderer (a 1280 x 720 UI screen, so
// the 800 x 600 login layout sits at (240, 60)), with their art in small
// generated archives and the real login UI state behind the UI singleton.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"
#include "testserver/test_server.h"
#include "ui/framework/ui_element.h"
#include "ui/framework/ui_state_login.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

class LoginWindowTest : public WidgetTest {
protected:
    // Where the 800 x 600 login layout starts on the test screen.
    static constexpr int16_t LAYOUT_X = 240;
    static constexpr int16_t LAYOUT_Y = 60;

    void SetUp() override;
    void TearDown() override;

    // A login state with its login window, as the UI builds it.
    void open_login_state();
    UIElement* window(UIElement::Type type) { return UI::get().get_state().get(type); }
    template <typename T>
    T* get() {
        return UI::get().get_element<T>();
    }

    // One update and one frame of the whole UI; the names of what was drawn.
    std::vector<DrawnQuad> draw_frame();
    std::vector<std::string> frame_names();

    // Connects the Session to a test server running the script (after the
    // client connects, the server receives what the test makes the client
    // send); finish_server() then lets the client's packets flow until the
    // script ends.
    void start_server(const std::string& script);
    testserver::Result finish_server(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Keys and typed characters as the program window hands them to the UI.
    void press(int32_t glfw_key);
    void type(const std::string& text);

    UIFixture ui_fixture;
    std::unique_ptr<testserver::TestServer> server;
};

// "str:TEXT" for a scenario line, with blanks kept.
std::string scenario_string(const std::string& text);

}  // namespace pq::test
