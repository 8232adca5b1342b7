// The demo server started on another loopback address than 127.0.0.1 (as
// --host does for a player on another computer) sends that address in its
// channel redirect, so the client follows it to the channel server there
// and logs the character in. The login road runs through the real
// handlers; the requests are the ones the login windows send.
#include "login_road_fixture.h"

#include "net/session.h"
#include "testserver/test_server.h"
#include "ui/windows/login/login_packets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace pq {
namespace {

constexpr int32_t ROWAN = 101;

class DemoRedirectHost : public test::LoginRoadTest {
protected:
    // Lets the client's handlers answer until the server has received a
    // packet with the opcode (and this first int, when given).
    bool serve_until(uint16_t opcode, std::optional<int32_t> first_int = std::nullopt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            Session::get().read();
            const testserver::Result seen = server->progress();
            const bool found = std::any_of(seen.received.begin(), seen.received.end(), [&](const auto& body) {
                if (body.size() < 2 || (body[0] | body[1] << 8) != opcode)
                    return false;
                if (!first_int)
                    return true;
                return body.size() >= 6 &&
                       static_cast<int32_t>(body[2] | body[3] << 8 | body[4] << 16 | uint32_t{body[5]} << 24) ==
                           *first_int;
            });
            if (found)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(DemoRedirectHost, TheClientFollowsTheRedirectToTheAddressTheServerListensOn) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file) << "no demo scenario";
    const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    testserver::Options options;
    options.host = "127.0.0.2";
    server = std::make_unique<testserver::TestServer>(options);
    server->start(script);
    testserver::configure_client(*server);
    ASSERT_EQ(Session::get().init().code, 0);

    // The login window's start, the login (its answer asks for the worlds),
    // Heathfell's first channel, then Rowan with a PIC.
    wait_for_answer();
    login_request_packet("tester7", "abcdEF12").dispatch();
    ASSERT_TRUE(serve_until(11)) << server->progress().report();
    charlist_request_packet(1, 0).dispatch();
    ASSERT_TRUE(serve_until(5)) << server->progress().report();
    select_char_pic_packet("123456", ROWAN).dispatch();

    // The character's log-in reaches the channel server at 127.0.0.2, and
    // only there does the server listen.
    EXPECT_TRUE(serve_until(20, ROWAN)) << server->progress().report();
    EXPECT_TRUE(Session::get().is_connected());
    EXPECT_EQ(Session::get().connect_count(), 2u);
    server->stop();
}

}  // namespace
}  // namespace pq
