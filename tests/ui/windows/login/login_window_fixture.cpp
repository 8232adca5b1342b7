/*
 * Builds small archives of login art and runs the login windows on them, with a scripted server
 * for the tests that need one. SetUp gives each test fresh settings and puts the archives into the
 * globals nx_ui and nx_map, which have to outlive the windows. The input helpers feed the global
 * UI, and draw_frame returns what it then draws. A server test calls start_server, acts, and ends
 * with finish_server.
 */
#include "login_window_fixture.h"

#include "../../../support/demo_field_art.h"

#include "../../../support/process_state.h"
#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "data/nx/nx_files.h"
#include "net/session.h"
#include "nxwrite/nx_writer.h"
#include "ui/windows/login/login_windows.h"

#include <GLFW/glfw3.h>

#include <string>

namespace pq::test {

namespace {

// Gives all four states a picture of the same size, so a button's box does not change with its
// state.
void put_button(NxWriter::Node& node) {
    for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
        put_picture(node[state]["0"], 40, 20);
}

}  // namespace

void LoginWindowTest::SetUp() {
    WidgetTest::SetUp();
    // The settings of this case's empty folder: no account remembered by an earlier case.
    renew<Configuration>();
    Constants::get().set_viewwidth(1280);
    Constants::get().set_viewheight(720);
    // If the scale is refused, the assert leaves SetUp and gtest skips the test body.
    ASSERT_TRUE(Constants::get().set_uiscale(1.0f));

    NxWriter ui;
    NxWriter::Node& login = ui.root()["Login.img"];
    NxWriter::Node& title = login["Title"];
    for (const char* button : {"BtLogin", "BtNew", "BtHomePage", "BtPasswdLost", "BtLoginIDLost", "BtLoginIDSave",
                               "BtQuit", "BtGuestLogin"})
        put_button(title[button]);
    put_picture(title["check"]["0"], 14, 14);
    put_picture(title["check"]["1"], 14, 14);
    for (int i = 0; i < 6; ++i)
        put_picture(title["effect"][std::to_string(i)]["0"], 8, 8);

    NxWriter::Node& notice = login["Notice"];
    put_picture(notice["backgrnd"]["0"], 250, 140);
    put_picture(notice["backgrnd"]["1"], 260, 150);
    for (int id : {3, 5, 13, 16, 17, 20, 53})
        put_picture(notice["text"][std::to_string(id)], 200, 60);
    for (const char* button : {"BtYes", "BtNo", "BtCancel"})
        put_button(notice[button]);
    put_picture(notice["Loading"]["backgrnd"], 240, 130);
    for (int frame = 0; frame < 2; ++frame) {
        NxWriter::Node& circle = put_picture(notice["Loading"]["circle"][std::to_string(frame)], 30, 30);
        circle["delay"] = 100;
    }
    nx_ui = open(ui, "UI.nx");

    NxWriter map;
    put_picture(map.root()["Back"]["login.img"]["back"]["11"], 200, 150, 100, 75);
    NxWriter::Node& objects = map.root()["Obj"]["login.img"]["Title"];
    put_picture(objects["logo"]["0"], 120, 40, 60, 20);
    put_picture(objects["signboard"]["0"]["0"], 300, 170, 150, 100);
    nx_map = open(map, "Map.nx");

    install_login_windows();
}

void LoginWindowTest::TearDown() {
    UIStateLogin::set_windows({});
    // The windows go before the archives they point into.
    UI::get().change_state(1);
    // No connection to this case's server stays behind.
    renew<Session>();
    server.reset();
    nx_map = NxNode();
    WidgetTest::TearDown();
}

void LoginWindowTest::open_login_state() {
    UI::get().change_state(0);
}

// The log is started anew first, so the result holds the quads of this one frame only.
std::vector<DrawnQuad> LoginWindowTest::draw_frame() {
    new_frame();
    UI::get().draw(1.0f);
    return drawn();
}

// Text is left out, so the names list only pictures, in drawing order.
std::vector<std::string> LoginWindowTest::frame_names() {
    std::vector<std::string> names;
    for (const DrawnQuad& quad : draw_frame())
        if (quad.name != "glyph")
            names.push_back(quad.name);
    return names;
}

// The server has to run before the client is pointed at it, and Session connects last. A failed
// connection leaves only this helper, not the test.
void LoginWindowTest::start_server(const std::string& script) {
    server = std::make_unique<testserver::TestServer>();
    server->start(script);
    testserver::configure_client(*server);
    ASSERT_EQ(Session::get().init().code, 0);
}

// The client reads its session inside the server's pump, so both sides advance in turn on one
// thread. Needs start_server first, since server is null until then.
testserver::Result LoginWindowTest::finish_server(std::chrono::milliseconds timeout) {
    return server->pump([] { Session::get().read(); }, timeout);
}

void LoginWindowTest::press(int32_t glfw_key) {
    UI::get().send_key(glfw_key, true);
    UI::get().send_key(glfw_key, false);
}

void LoginWindowTest::type(const std::string& text) {
    ui_type(text);
}

std::string scenario_string(const std::string& text) {
    return "str:\"" + text + "\"";
}

}  // namespace pq::test
