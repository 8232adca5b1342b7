// The connect's time limit, on a loopback listener that never accepts: once
// its queue of finished handshakes is full, the system drops further
// connection requests without an answer, as a server behind a silent
// firewall does, so a connect without a limit waits for minutes.
#include "platform/socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace pq {
namespace {

using Clock = std::chrono::steady_clock;

// Generous against a slow machine, far below the system's own give-up time
// (over two minutes on Linux).
constexpr auto ENDS_WITHIN = std::chrono::milliseconds(3 * TcpSocket::CONNECT_TIMEOUT_MS);

// Far more than any listener's queue holds.
constexpr size_t MOST_QUEUED = 512;

struct TimedConnect {
    bool connected = false;
    Clock::duration took{};
};

TimedConnect timed_connect(TcpSocket& socket, const std::string& host, uint16_t port) {
    const Clock::time_point start = Clock::now();
    const bool connected = socket.connect(host, std::to_string(port));
    return {connected, Clock::now() - start};
}

class ConnectLimit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener_.listen("127.0.0.1", 0));
        port_ = listener_.port();
    }

    TcpListener listener_;
    uint16_t port_ = 0;
};

TEST_F(ConnectLimit, GivesUpOnAListenerThatNeverAccepts) {
    // Connects land in the listener's queue until it is full; the first one
    // past that is never answered.
    std::vector<TcpSocket> queued;
    TcpSocket unanswered;
    TimedConnect last;
    while (queued.size() < MOST_QUEUED) {
        last = timed_connect(unanswered, "127.0.0.1", port_);
        if (!last.connected)
            break;
        queued.push_back(std::move(unanswered));
    }
    ASSERT_FALSE(last.connected) << "the listener's queue never filled";
    ASSERT_FALSE(queued.empty()) << "even a connect the listener had room for failed";
    EXPECT_FALSE(unanswered.is_open());
    EXPECT_LT(last.took, ENDS_WITHIN) << "the connect waited without a limit";
    // A connect that failed at once was refused: the listener did not drop it.
    EXPECT_GE(last.took, std::chrono::milliseconds(TcpSocket::CONNECT_TIMEOUT_MS / 2));

    // Accepting one makes room: the same socket connects again.
    TcpSocket accepted = listener_.accept(2000);
    ASSERT_TRUE(accepted.is_open());
    const TimedConnect again = timed_connect(unanswered, "127.0.0.1", port_);
    EXPECT_TRUE(again.connected);
    EXPECT_TRUE(unanswered.is_open());
}

TEST_F(ConnectLimit, RefusedConnectStillFailsAndTheSocketConnectsAfter) {
    uint16_t closed_port = 0;
    {
        TcpListener gone;
        ASSERT_TRUE(gone.listen("127.0.0.1", 0));
        closed_port = gone.port();
    }
    TcpSocket client;
    const TimedConnect refused = timed_connect(client, "127.0.0.1", closed_port);
    EXPECT_FALSE(refused.connected);
    EXPECT_FALSE(client.is_open());
    EXPECT_LT(refused.took, ENDS_WITHIN);

    EXPECT_TRUE(timed_connect(client, "127.0.0.1", port_).connected);
    EXPECT_TRUE(listener_.accept(2000).is_open());
}

TEST_F(ConnectLimit, LeavesAConnectedSocketBlocking) {
    TcpSocket client;
    ASSERT_TRUE(client.connect("127.0.0.1", std::to_string(port_)));
    TcpSocket server = listener_.accept(2000);
    ASSERT_TRUE(server.is_open());

    // A receive waits for bytes the peer sends only later...
    const uint8_t hello[] = {1, 2, 3, 4, 5};
    std::thread late_sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server.send_all(hello, sizeof hello);
    });
    uint8_t buffer[16] = {};
    const long received = client.receive(buffer, sizeof buffer);
    late_sender.join();
    EXPECT_EQ(received, 5) << "the receive did not wait (RECEIVE_NOTHING is " << TcpSocket::RECEIVE_NOTHING << ")";

    // ...and a send far larger than the system's buffers waits for a peer
    // that starts reading only later, instead of failing when they are full.
    const std::vector<uint8_t> bulk(64u << 20, 0x5a);
    size_t read_back = 0;
    std::thread late_reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::vector<uint8_t> chunk(1u << 16);
        while (read_back < bulk.size()) {
            const long count = server.receive(chunk.data(), chunk.size());
            if (count <= 0)
                break;
            read_back += static_cast<size_t>(count);
        }
    });
    const bool sent = client.send_all(bulk.data(), bulk.size());
    if (!sent)
        server.shutdown();  // the reader stops instead of waiting for the rest
    late_reader.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(read_back, bulk.size());
}

}  // namespace
}  // namespace pq
