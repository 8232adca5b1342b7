#include "net/server_socket.h"

#include "testserver/test_server.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pq {
namespace {

using namespace std::chrono_literals;

TEST(ServerSocket, SilentServerIsAFailedOpenWithinTheWait) {
    testserver::TestServer server;
    server.start("accept silent\nwait 3000\n");
    ServerSocket socket;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(socket.open(server.host(), std::to_string(server.port()), 300ms));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, 2500ms);
    EXPECT_FALSE(socket.is_open());
    server.stop();
}

TEST(ServerSocket, OpenTakesTheHandshakeIntoTheBuffer) {
    testserver::TestServer server;
    server.start("accept iv=0a0b0c0d:01020304\nwait 200\n");
    ServerSocket socket;
    ASSERT_TRUE(socket.open(server.host(), std::to_string(server.port())));
    EXPECT_EQ(socket.buffer()[7], 0x0a);
    EXPECT_EQ(socket.buffer()[14], 0x04);
    bool connected = true;
    EXPECT_EQ(socket.receive(connected), 0u) << "nothing more was sent";
    EXPECT_TRUE(connected);
}

TEST(ServerSocket, UnresolvableOrRefusedAddressesFail) {
    ServerSocket socket;
    // A name with an empty label cannot be put into a query, so the resolver
    // fails without asking the machine's name server.
    EXPECT_FALSE(socket.open("no-such-host..invalid", "9484", 100ms));
    EXPECT_FALSE(socket.open("127.0.0.1", "not-a-port", 100ms));
    uint16_t port;
    {
        testserver::TestServer gone;
        port = gone.port();
    }
    EXPECT_FALSE(socket.open("127.0.0.1", std::to_string(port), 100ms));
}

}  // namespace
}  // namespace pq
