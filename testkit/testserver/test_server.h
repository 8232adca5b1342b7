#pragma once

// TestServer: a scripted game server on loopback that speaks the client's
// protocol (handshake, headers, both cipher layers) and logs every packet it
// sends and receives. The log and the bodies received keep their newest
// entries and count the older ones, so a scenario of hours runs in flat
// memory.
//
// In a test, with the client's Session in the same process:
//
//     pq::testserver::TestServer server;
//     server.start("accept\n"
//                  "send 17\n"                 // a ping
//                  "expect 24 end\n");         // its empty pong
//     pq::testserver::configure_client(server);  // ServerIP, ServerPort, CipherKey
//     ASSERT_EQ(pq::Session::get().init().code, 0);
//     auto result = server.pump([] { pq::Session::get().read(); });
//     EXPECT_TRUE(result.passed) << result.report();
//
// With the client as a child process, write client_settings(server) to its
// Settings file and call server.wait() instead of pump(). The testserver
// command runs the same scripts on its own (see main.cpp).

#include "net/packet_cipher.h"
#include "platform/socket.h"
#include "testserver/scenario.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pq::testserver {

// The cipher key that the test server uses unless told otherwise; tests and
// the demo write the same value into the client's CipherKey setting.
inline constexpr std::string_view TEST_CIPHER_KEY =
    "5bd1c4a0e27f3896f04e1bb2c97d3a6085ef23c1947ab06dd815e3f2a9c07b44";

struct Options {
    std::string host = "127.0.0.1";
    uint16_t port = 0;           // 0: a free port
    uint16_t redirect_port = 0;  // 0: a free port
    std::string key = std::string(TEST_CIPHER_KEY);
    std::ostream* echo = nullptr;  // log lines also go here as they happen
    // The client takes the handshake only when it arrives alone, so the
    // server sends nothing else for this long after it.
    std::chrono::milliseconds handshake_settle{100};
    // How many of the newest log lines, and of the newest bodies received,
    // the result holds; older ones are only counted.
    size_t keep_last = 10000;
};

struct Result {
    bool passed = false;
    // "line 3 (expect 24 end): no packet with opcode 24 within 2000 ms"
    std::string failure;
    // The newest lines of the log, oldest first, and how many came before
    // them.
    std::vector<std::string> log;
    uint64_t earlier_lines = 0;
    // The newest bodies received, decrypted, in order of arrival, and how
    // many came before them.
    std::vector<std::vector<uint8_t>> received;
    uint64_t earlier_bodies = 0;

    // The failure and the kept log, for test messages.
    std::string report() const;
};

// The current client connection of a running scenario; what Scenario::call
// steps work with.
class Connection {
public:
    // log takes every line of the connection, keep every body received.
    Connection(TcpSocket socket, const PacketCipher::Key& key, std::function<void(const std::string&)> log,
               std::function<void(const std::vector<uint8_t>&)> keep, const std::atomic<bool>& stopping);

    // Sends the 16-byte handshake and seeds both directions.
    bool handshake(const std::optional<Scenario::Ivs>& ivs);
    // Header plus encrypted body; moves the send IV on.
    std::vector<uint8_t> frame(const Packet& packet);
    bool write(const std::vector<uint8_t>& bytes);
    bool send(const Packet& packet) { return write(frame(packet)); }

    // The next complete packet within the time, decrypted; nothing when none
    // came, the peer closed (closed() then holds) or the stream was broken
    // (error() then tells why).
    std::optional<std::vector<uint8_t>> receive(std::chrono::milliseconds wait);
    // Reads until the deadline: each complete packet is logged and handed to
    // on_receive at once, and kept for the next receive, so that a reply rule
    // answers while the scenario only lets time pass.
    void pump(std::chrono::steady_clock::time_point deadline);

    bool closed() const { return closed_; }
    // The server is ending the scenario.
    bool stopping() const { return stopping_; }
    // Adds a line to the server's log (for call steps).
    void note(const std::string& line) { log_(line); }
    const std::string& error() const { return error_; }
    void close();

    // Runs for every body received, after it was logged and kept.
    std::function<void(Connection&, const std::vector<uint8_t>&)> on_receive;

private:
    bool fill(std::chrono::steady_clock::time_point deadline);
    std::optional<std::vector<uint8_t>> read_packet(std::chrono::steady_clock::time_point deadline);

    TcpSocket socket_;
    PacketCipher cipher_;
    std::function<void(const std::string&)> log_;
    std::function<void(const std::vector<uint8_t>&)> keep_;
    const std::atomic<bool>& stopping_;
    std::vector<uint8_t> pending_;
    // Packets read by pump, already logged and answered, not yet received.
    std::deque<std::vector<uint8_t>> ready_;
    bool closed_ = false;
    std::string error_;
};

class TestServer {
public:
    TestServer();
    explicit TestServer(Options options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    const std::string& host() const { return options_.host; }
    uint16_t port() const { return main_.port(); }
    uint16_t redirect_port() const { return redirect_.port(); }
    const std::string& key() const { return options_.key; }

    // Runs the scenario on a thread of its own. The text form is parsed with
    // the variables port, redirect_port and host (throws std::invalid_argument).
    void start(Scenario scenario);
    void start(std::string_view script);
    // Runs the scenario on the calling thread.
    Result run(const Scenario& scenario);
    Scenario parse(std::string_view script) const;

    bool finished() const { return done_; }
    // Waits for the scenario's end; stops it when it takes longer than timeout.
    Result wait(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Calls poll about once a millisecond until the scenario ends (the
    // client's Session::read, when the client runs in this process).
    Result pump(const std::function<void()>& poll, std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Ends a running scenario as failed.
    void stop();
    // The result so far, while the scenario runs: for a test that steps the
    // in-process client along as the server gets its packets.
    Result progress();

private:
    void log(const std::string& line);
    void keep(const std::vector<uint8_t>& body);
    // The result as it stands, with the kept lines and bodies (the mutex
    // held).
    Result snapshot() const;
    std::string run_step(const Scenario::Step& step, std::unique_ptr<Connection>& connection);
    // Sends the replies of the rule whose match is the longest start of body, if any.
    void answer(Connection& client, const std::vector<uint8_t>& body);

    // The reply rules of the running scenario, by the bytes a body must
    // begin with.
    std::map<std::vector<uint8_t>, std::vector<Packet>> replies_;
    Options options_;
    PacketCipher::Key key_{};
    TcpListener main_;
    TcpListener redirect_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> done_{true};
    std::mutex mutex_;
    // Passed and the failure; the log and the bodies live below.
    Result result_;
    std::deque<std::string> log_;
    std::deque<std::vector<uint8_t>> received_;
    uint64_t earlier_lines_ = 0;
    uint64_t earlier_bodies_ = 0;
};

// Points the in-process client at the server: ServerIP, ServerPort, CipherKey.
void configure_client(const TestServer& server);
// The Settings file text that points a client process at the server.
std::string client_settings(const TestServer& server);

}  // namespace pq::testserver
