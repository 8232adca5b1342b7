// The whole client under X: the real program against the scripted server and
// the demo archives. Keys reach it as X key events, so they take the same road
// as a player's (GLFW, the UI, the focused window); what it shows is read back
// from the X server and compared with the archives' pictures.
#include "app/core/configuration.h"
#include "app/machine_identity.h"
#include "login_fixture.h"
#include "net/packet_writer.h"
#include "testserver/test_server.h"
#include "xdriver/client_process.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::ArtMatch;
using e2e::eventually;
using e2e::ACCOUNT;
using e2e::PASSWORD;
using xdriver::Picture;

// Typed in two goes: the first four bytes are refused as too short.
constexpr const char* PASSWORD_START = "abcd";
constexpr const char* PASSWORD_END = "EF12";

class LoginScreenEndToEnd : public e2e::LoginEndToEndFixture {
protected:
    // A failed run leaves the client's last picture in the build folder.
    void TearDown() override {
        if (HasFailure() && found_window) {
            const std::string path = std::string(PQ_BINARY_DIR) + "/e2e_login_screen_failure.ppm";
            if (window.capture().save_ppm(path))
                std::cerr << "the client's window at the failure: " << path << '\n';
        }
    }

    // The scenario: the client's start packet, then one login request that
    // must carry exactly what was typed at last, the six zero bytes and this
    // machine's serial; then the server waits for the test and hangs up.
    void start_server() {
        compute_machine_identity();
        const std::string serial = Configuration::get().get_machine_serial();
        ASSERT_EQ(serial.size(), 8u);
        std::string serial_fields;
        for (size_t position : {6u, 4u, 2u, 0u})
            serial_fields += " i8:" + std::to_string(hex_to_int(serial.substr(position, 2)));

        testserver::Scenario scenario = server.parse(
            "accept within=120000\n"
            "expect 35 end within=60000\n");
        scenario.call([this](testserver::Connection&) {
            milestones.raise("start");
            return std::string();
        });
        const testserver::Scenario login = server.parse(std::string("expect 1 str:") + ACCOUNT + " str:" + PASSWORD +
                                                        " hex:000000000000" + serial_fields + " end within=180000\n");
        scenario.expect(*login.steps().front().expect);
        scenario.call([this](testserver::Connection&) {
            milestones.raise("login");
            milestones.wait("release", 60s);
            return std::string();
        });
        scenario.close();
        server.start(std::move(scenario));
    }

    void write_settings() {
        std::ofstream("Settings") << testserver::client_settings(server) << "SaveLogin = true\n"
                                  << "# Display\nWidth = 1280\nHeight = 720\nFullscreen = false\nVSync = false\n";
    }

    // The UI-space point of a point of the 800 x 600 login layout.
    int layout_x(int x) const { return x + (view_width - 800) / 2; }
    int layout_y(int y) const { return y + (view_height - 600) / 2; }

    ArtMatch art_on_screen(const std::string& path, int x, int y, bool interior = true) {
        return e2e::match_art(window.capture(), login_img.resolve(path), layout_x(x), layout_y(y), interior);
    }
    // The picture of a login notice's message at its place.
    ArtMatch notice_text(int id) {
        return art_on_screen("Notice/text/" + std::to_string(id), 275 + 17, 209 + 13, false);
    }

    // Alive until after TearDown, so a failure can still be pictured.
    std::unique_ptr<xdriver::ClientProcess> client_process;
    int view_width = 0;
    int view_height = 0;
};

TEST_F(LoginScreenEndToEnd, ShowsTheLoginWindowChecksTheFieldsAndSendsTheTypedLogin) {
    start_server();
    write_settings();

    client_process = std::make_unique<xdriver::ClientProcess>(PQ_CLIENT_PATH);
    xdriver::ClientProcess& client = *client_process;
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(client.wait_for_output("[Init] Ready.", 180s)) << client.output();

    std::smatch view;
    const std::string output = client.output();
    ASSERT_TRUE(std::regex_search(output, view, std::regex("UI scale ([0-9.]+), logical view ([0-9]+)x([0-9]+)")))
        << output;
    ASSERT_EQ(view[1].str(), "1") << "the probes compare pictures at UI scale 1";
    view_width = std::stoi(view[2].str());
    view_height = std::stoi(view[3].str());
    found_window = window.find(client.pid(), 20s);
    ASSERT_TRUE(found_window) << "no window of the client";

    // The login window: its log-in button and the remember-account tick,
    // ticked because SaveLogin is on.
    const auto login_button = [&] { return art_on_screen("Title/BtLogin/normal/0", 485, 225); };
    ASSERT_TRUE(shows(login_button, 30s)) << login_button().text() << "\n" << client.output();
    // The same frame draws both, but a loaded machine may capture the screen mid-update.
    const auto ticked = [&] { return art_on_screen("Title/check/1", 280, 305); };
    EXPECT_TRUE(shows(ticked, 10s)) << ticked().text();
    ASSERT_TRUE(milestones.wait("start", 30s)) << "the server got no opcode 35";

    // Enter with an empty account: notice 20, nothing sent.
    window.press(XK_Return);
    ASSERT_TRUE(shows([&] { return notice_text(20); })) << notice_text(20).text() << client.output();
    EXPECT_LT(notice_text(3).ratio(), 0.8);
    window.press(XK_Return);
    ASSERT_TRUE(hides([&] { return notice_text(20); }));

    // A password of four bytes: notice 3, nothing sent.
    window.type(ACCOUNT);
    window.press(XK_Tab);
    window.type(PASSWORD_START);
    window.press(XK_Return);
    ASSERT_TRUE(shows([&] { return notice_text(3); })) << notice_text(3).text();
    EXPECT_LT(notice_text(20).ratio(), 0.8);
    window.press(XK_Return);
    ASSERT_TRUE(hides([&] { return notice_text(3); }));

    // The caret is back in the password field, which still holds its text.
    window.type(PASSWORD_END);
    window.press(XK_Return);
    ASSERT_TRUE(milestones.wait("login", 30s)) << "the server got no matching login request";
    // The waiting box stays while the server does not answer.
    const auto waiting = [&] { return art_on_screen("Notice/Loading/backgrnd", 270, 230); };
    EXPECT_TRUE(shows(waiting)) << waiting().text();
    std::this_thread::sleep_for(500ms);
    EXPECT_GE(waiting().ratio(), 0.9);

    // The server hangs up; the client's loop ends with the connection, and
    // the client says so.
    milestones.raise("release");
    const testserver::Result result = server.wait(30s);
    EXPECT_TRUE(result.passed) << result.report();
    EXPECT_NE(std::find_if(result.log.begin(), result.log.end(),
                           [](const std::string& line) { return line.rfind("recv 35 ", 0) == 0; }),
              result.log.end())
        << result.report();
    EXPECT_EQ(client.wait_exit(60s), exit_connection_lost) << client.output();
    EXPECT_NE(client.output().find(CONNECTION_LOST_LINE), std::string::npos) << client.output();

    // The account is remembered; the password went nowhere but the request.
    const std::string settings = test::read_file("Settings");
    EXPECT_NE(settings.find("\nAccount = tester7\n"), std::string::npos) << settings;
    EXPECT_EQ(client.output().find(PASSWORD), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (entry.path().extension() == ".nx")
            continue;
        EXPECT_EQ(entry.path().filename().string().find(PASSWORD), std::string::npos) << entry.path();
        if (entry.is_regular_file()) {
            EXPECT_EQ(test::read_file(entry.path()).find(PASSWORD), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
}  // namespace pq
