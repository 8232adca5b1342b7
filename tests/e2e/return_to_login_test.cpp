// The way back from the game to the login screen under X: after the map
// entry, Escape asks "Do you want to quit?" and Enter answers OK; the client
// drops the game connection, shows the login screen again and connects
// anew to the configured server, which sees a fresh handshake taken and the
// login screen's first packet.
#include "game_fixture.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <string>

namespace pq {
namespace {

using namespace std::chrono_literals;
using e2e::eventually;

class ReturnToLoginEndToEnd : public e2e::GameEndToEndFixture {};

TEST_F(ReturnToLoginEndToEnd, EscapeThenOkShowsTheLoginScreenOnAFreshConnection) {
    testserver::Scenario scenario = entering();
    // The game connection ends when the client leaves; the next client on
    // the same port gets a new handshake (new IVs), and a 35 read under
    // them shows the client took it.
    scenario.call([this](testserver::Connection& connection) -> std::string {
        const auto deadline = std::chrono::steady_clock::now() + 180s;
        while (std::chrono::steady_clock::now() < deadline && !milestones.has("release")) {
            connection.receive(50ms);
            if (connection.closed())
                return "";
            if (!connection.error().empty())
                return connection.error();
        }
        return "the client kept the game connection";
    });
    raise(scenario, "left");
    scenario.accept();
    scenario.expect(testserver::Expect(35).end().within(30s));
    raise(scenario, "back");
    finish(scenario);
    ASSERT_NO_FATAL_FAILURE(launch(std::move(scenario)));
    ASSERT_TRUE(milestones.wait("entered", 120s)) << "no map-ready answer to the map entry\n" << client->output();
    ASSERT_TRUE(eventually([&] { return ground_tile(window.capture(), 400, 90, 0.9).match.ratio() >= 0.9; }, 30s))
        << "no ground tile on the screen";

    const auto login_button = [&] {
        return e2e::match_art(window.capture(), login_img.resolve("Title/BtLogin/normal/0"), 485, 225);
    };
    EXPECT_LT(login_button().ratio(), 0.5);
    EXPECT_FALSE(milestones.has("left"));

    window.press(XK_Escape);
    ASSERT_TRUE(shows([&] { return notice(window.capture()); })) << "no quit prompt";
    window.press(XK_Return);
    EXPECT_TRUE(milestones.wait("left", 30s)) << "the game connection stayed open";
    EXPECT_TRUE(milestones.wait("back", 60s)) << "no new connection with the login screen's first packet";
    EXPECT_TRUE(shows(login_button, 30s)) << login_button().text();
    EXPECT_LT(notice(window.capture()).ratio(), 0.5);
    end_and_check();
}

}  // namespace
}  // namespace pq
