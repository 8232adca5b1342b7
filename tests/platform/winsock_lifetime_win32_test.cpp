#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "net/server_socket.h"
#include "net/session.h"
#include "platform/executable_time.h"
#include "platform/socket.h"

#include "../support/app_process.h"
#include "../support/app_temp_dir.h"
#include "../support/process_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <winsock2.h>

namespace pq {
namespace {

using test::AppTempDir;
using test::read_file;

// Whether Windows Sockets is started in this process: only then can a
// socket be made. The probe gives back what it takes.
bool winsock_started() {
    const SOCKET probe = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (probe == INVALID_SOCKET)
        return WSAGetLastError() != WSANOTINITIALISED;
    ::closesocket(probe);
    return true;
}

// Another user of Windows Sockets in the same process, with its own start-up.
class OtherWinsockUser {
public:
    OtherWinsockUser() {
        WSADATA data{};
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~OtherWinsockUser() { stop(); }
    OtherWinsockUser(const OtherWinsockUser&) = delete;
    OtherWinsockUser& operator=(const OtherWinsockUser&) = delete;

    bool started() const { return started_; }
    void stop() {
        if (started_)
            WSACleanup();
        started_ = false;
    }

private:
    bool started_ = false;
};

// Everything the peer read, and how its stream ended.
struct PeerReading {
    std::vector<uint8_t> bytes;
    bool ended_cleanly = false;  // the end of the stream, not a reset
    bool timed_out = false;
};

// Reads until the stream ends, an error comes or nothing arrives for a while.
PeerReading read_to_end(TcpSocket& socket) {
    PeerReading reading;
    uint8_t buffer[65536];
    for (;;) {
        if (socket.wait_readable(20000) != 1) {
            reading.timed_out = true;
            return reading;
        }
        const long count = socket.receive(buffer, sizeof buffer);
        if (count == TcpSocket::RECEIVE_NOTHING)
            continue;
        if (count <= 0) {
            reading.ended_cleanly = count == 0;
            return reading;
        }
        reading.bytes.insert(reading.bytes.end(), buffer, buffer + count);
    }
}

// A connected pair over loopback: the client's end and the listener's.
struct LoopbackPair {
    TcpSocket client;
    TcpSocket server;
};

LoopbackPair connect_pair(TcpListener& listener) {
    LoopbackPair pair;
    if (pair.client.connect("127.0.0.1", std::to_string(listener.port())))
        pair.server = listener.accept(5000);
    return pair;
}

// Each way of opening a socket holds Windows Sockets for just as long as it
// is open: once everything is closed again, the library is as it was found.
TEST(WinsockLifetime, OpeningAndClosingLeaveWinsockAsItWasFound) {
    struct Case {
        const char* name;
        void (*use)();
    } cases[] = {
        {"listen and connect",
         [] {
             TcpListener listener;
             ASSERT_TRUE(listener.listen("127.0.0.1", 0));
             EXPECT_TRUE(winsock_started());
             LoopbackPair pair = connect_pair(listener);
             ASSERT_TRUE(pair.server.is_open());
             listener.close();
             // The accepted socket outlives its listener and still works.
             const uint8_t byte = 7;
             EXPECT_TRUE(pair.server.send_all(&byte, 1));
             EXPECT_TRUE(pair.server.close());
             EXPECT_TRUE(pair.client.close());
         }},
        {"refused connect",
         [] {
             uint16_t port = 0;
             {
                 TcpListener listener;
                 ASSERT_TRUE(listener.listen("127.0.0.1", 0));
                 port = listener.port();
             }
             TcpSocket client;
             EXPECT_FALSE(client.connect("127.0.0.1", std::to_string(port)));
         }},
        {"unresolvable host and bad service",
         [] {
             TcpSocket client;
             // An empty label cannot be put into a query: no name server is asked.
             EXPECT_FALSE(client.connect("no-such-host..invalid", "9484"));
             EXPECT_FALSE(client.connect("127.0.0.1", "not-a-port"));
         }},
        {"listen on a bad address",
         [] {
             TcpListener listener;
             EXPECT_FALSE(listener.listen("not an address", 0));
             EXPECT_FALSE(listener.accept(0).is_open());
         }},
        {"reconnect without closing first",
         [] {
             TcpListener listener;
             ASSERT_TRUE(listener.listen("127.0.0.1", 0));
             TcpSocket client;
             for (int i = 0; i < 3; ++i)
                 ASSERT_TRUE(client.connect("127.0.0.1", std::to_string(listener.port())));
             // Left to the destructors.
         }},
        {"moves",
         [] {
             TcpListener first;
             ASSERT_TRUE(first.listen("127.0.0.1", 0));
             TcpListener listener(std::move(first));
             LoopbackPair pair = connect_pair(listener);
             ASSERT_TRUE(pair.server.is_open());
             TcpSocket moved(std::move(pair.client));
             TcpSocket assigned;
             assigned = std::move(moved);
             // Assigning over an open socket closes it.
             pair.server = listener.accept(0);
             TcpListener other;
             ASSERT_TRUE(other.listen("127.0.0.1", 0));
             other = std::move(listener);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = winsock_started();
        c.use();
        EXPECT_EQ(winsock_started(), before);
    }
}

// A socket holds Windows Sockets of its own: the other users of the process
// may all clean up while it is open (its moves included), and it still
// sends, its peer gets every byte and then a clean end, and it closes
// without error.
TEST(WinsockLifetime, AnOpenSocketOutlivesEveryOtherUser) {
    OtherWinsockUser other;
    ASSERT_TRUE(other.started());
    TcpListener listener;
    ASSERT_TRUE(listener.listen("127.0.0.1", 0));
    LoopbackPair pair = connect_pair(listener);
    ASSERT_TRUE(pair.server.is_open());
    listener.close();
    TcpSocket client(std::move(pair.client));
    {
        TcpSocket gone(std::move(client));
        client = std::move(gone);
    }
    other.stop();

    std::vector<uint8_t> sent(256 * 1024);
    for (size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<uint8_t>(i * 7);
    PeerReading reading;
    std::thread peer([&] { reading = read_to_end(pair.server); });
    EXPECT_TRUE(client.send_all(sent.data(), sent.size()));
    EXPECT_TRUE(client.close());
    peer.join();
    EXPECT_FALSE(reading.timed_out);
    EXPECT_TRUE(reading.ended_cleanly);
    EXPECT_EQ(reading.bytes, sent);
    EXPECT_TRUE(pair.server.close());
}

// The child half of the exit cases: this program again, running only this
// test, connects the way the name in PQ_EXIT_CASE says to the loopback port
// in PQ_EXIT_PORT, sends, and ends normally with the socket still open in a
// process-wide object.
constexpr const char* exit_case_variable = "PQ_EXIT_CASE";
constexpr const char* exit_port_variable = "PQ_EXIT_PORT";

// The bytes each child sends: a session sends a few packets of this size,
// the plain socket the same count of raw bytes.
constexpr size_t child_packet_size = 60000;
constexpr size_t child_packet_count = 8;

// A socket that closes when the program ends, as a process-wide object built
// before the first connect; it notes in close.txt whether the close worked.
struct ClosesAtExit {
    ServerSocket socket;
    ~ClosesAtExit() {
        const bool closed = socket.close();
        if (std::FILE* file = std::fopen("close.txt", "wb")) {
            std::fputs(closed ? "closed" : "close failed", file);
            std::fclose(file);
        }
    }
};

TEST(WinsockLifetime, DISABLED_ExitWithTheSocketOpen) {
    const char* wanted = std::getenv(exit_case_variable);
    const char* port = std::getenv(exit_port_variable);
    ASSERT_NE(wanted, nullptr) << "runs only as the child of the WinsockLifetime exit cases";
    ASSERT_NE(port, nullptr);
    std::vector<int8_t> packet(child_packet_size);
    for (size_t i = 0; i < packet.size(); ++i)
        packet[i] = static_cast<int8_t>(i);

    if (std::strcmp(wanted, "session") == 0) {
        // The session is built first, as the client's start-up builds it.
        Session& session = Session::get();
        Configuration::get<CipherKey>().set_string(std::string(64, 'a'));
        Configuration::get<ServerIP>().set_string("127.0.0.1");
        Configuration::get<ServerPort>().set_string(port);
        ASSERT_EQ(session.init().code, 0);
        for (size_t i = 0; i < child_packet_count; ++i) {
            std::vector<int8_t> body = packet;
            session.write(body.data(), body.size());
        }
        ASSERT_TRUE(session.is_connected());
        return;
    }
    if (std::strcmp(wanted, "server-socket") == 0) {
        static ClosesAtExit holder;
        ASSERT_TRUE(holder.socket.open("127.0.0.1", port));
        for (size_t i = 0; i < child_packet_count; ++i)
            ASSERT_TRUE(holder.socket.send(reinterpret_cast<const uint8_t*>(packet.data()), packet.size()));
        return;
    }
    FAIL() << "no exit case named " << wanted;
}

// A client whose connection lives in a process-wide object (the session, a
// static server socket) ends with it open: at exit the socket closes after
// every other static object has gone, yet the close works and the server
// reads every byte queued before the end, then a clean end of the stream.
TEST(WinsockLifetime, AConnectionClosedAtExitDeliversItsLastBytes) {
    struct Case {
        const char* name;
        size_t bytes;  // what the server reads
        bool notes_close;
    } cases[] = {
        // Each packet goes out behind its 4-byte header.
        {"session", child_packet_count * (4 + child_packet_size), false},
        {"server-socket", child_packet_count * child_packet_size, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppTempDir dir;
        TcpListener listener;
        ASSERT_TRUE(listener.listen("127.0.0.1", 0));

        PeerReading reading;
        bool accepted = false;
        std::thread server([&] {
            TcpSocket socket = listener.accept(60000);
            if (!socket.is_open())
                return;
            accepted = true;
            // Any 16 bytes make a handshake the client takes.
            uint8_t handshake[PacketCipher::HANDSHAKE_LENGTH];
            for (size_t i = 0; i < sizeof handshake; ++i)
                handshake[i] = static_cast<uint8_t>(i + 1);
            if (socket.send_all(handshake, sizeof handshake))
                reading = read_to_end(socket);
        });
        test::ProgramRun run;
        {
            const test::ScopedEnv exit_case(exit_case_variable, std::string(c.name));
            const test::ScopedEnv exit_port(exit_port_variable, std::to_string(listener.port()));
            run = test::run_program(
                platform::executable_path(),
                {"--gtest_filter=WinsockLifetime.DISABLED_ExitWithTheSocketOpen", "--gtest_also_run_disabled_tests"},
                "", 120);
        }
        server.join();
        EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
        ASSERT_TRUE(accepted);
        EXPECT_FALSE(reading.timed_out);
        EXPECT_TRUE(reading.ended_cleanly) << "the connection was reset";
        EXPECT_EQ(reading.bytes.size(), c.bytes);
        if (c.notes_close) {
            EXPECT_EQ(read_file("close.txt"), "closed");
        }
    }
}

}  // namespace
}  // namespace pq
