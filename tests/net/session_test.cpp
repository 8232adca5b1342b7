#include "session_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "net/packet_cipher.h"
#include "net/packet_writer.h"
#include "net/ping_handler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pq::test {
namespace {

using testserver::Expect;
using testserver::Packet;
using testserver::Scenario;
using namespace std::chrono_literals;

std::string file_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SessionTest, InitConnectsAndSeedsTheCipherFromTheHandshake) {
    PacketCipher::Iv send = {1, 2, 3, 4};
    PacketCipher::Iv receive = {5, 6, 7, 8};
    server.start(Scenario().accept(testserver::Port::MAIN, true, Scenario::Ivs{send, receive}).wait(100ms));
    InitError result = session().init();
    EXPECT_EQ(result.code, 0);
    EXPECT_STREQ(result.detail, "");
    EXPECT_TRUE(session().is_connected());
    EXPECT_EQ(session().cipher().send_iv(), send);
    EXPECT_EQ(session().cipher().receive_iv(), receive);
    EXPECT_TRUE(server.wait().passed);
}

TEST_F(SessionTest, PingIsAnsweredWithAnEmptyPongInTheSamePoll) {
    server.start("accept\n"
                 "send 17 i32:99\n"  // the ping's own fields are not read
                 "expect 24 end\n");
    ASSERT_EQ(session().init().code, 0);

    bool pinged = false;
    register_function(17, [&](PacketReader& reader) {
        pinged = true;
        PingHandler().handle(reader);
    });
    ASSERT_TRUE(read_until([&] { return pinged; }));
    // No more polls: the pong must already be on its way.
    auto result = server.wait(5s);
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(SessionTest, UnknownAndLargeOpcodesAreLoggedToConsoleAndFile) {
    server.start("accept\n"
                 "send 1 | 499 i32:7 | 500 | 0xFFFF | 17\n"
                 "expect 24\n");
    ASSERT_EQ(session().init().code, 0);
    testing::internal::CaptureStdout();
    auto result = server.pump([&] { session().read(); });
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result.passed) << result.report();
    EXPECT_EQ(out,
              "Opcode [1] Error: Unhandled packet detected\n"
              "Opcode [499] Error: Unhandled packet detected\n"
              "Opcode [500] Error: Large opcode detected\n"
              "Opcode [65535] Error: Large opcode detected\n");
    EXPECT_EQ(file_text("unhandled_packets.txt"),
              "Opcode [1]: Unhandled packet detected\n"
              "Opcode [499]: Unhandled packet detected\n"
              "Opcode [500]: Large opcode detected\n"
              "Opcode [65535]: Large opcode detected\n");
}

TEST_F(SessionTest, ShortPacketIsLoggedAndTheRestOfTheReceiveIsHandled) {
    std::vector<int32_t> handled;
    register_function(160, [&](PacketReader& reader) { handled.push_back(reader.read_int()); });
    register_function(161, [&](PacketReader&) { throw std::runtime_error("not a packet error"); });
    server.start("accept\n"
                 "send 160 i16:1 | 161 | 160 i32:5 | 17\n"
                 "expect 24\n");
    ASSERT_EQ(session().init().code, 0);
    testing::internal::CaptureStdout();
    auto result = server.pump([&] { session().read(); });
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result.passed) << result.report();
    EXPECT_EQ(handled, std::vector<int32_t>{5});
    // Only the packet error is logged; another exception is dropped quietly.
    EXPECT_EQ(out, "Opcode [160] Error: Packet Error: Stack underflow at 2\n");
    EXPECT_EQ(file_text("unhandled_packets.txt"), "Opcode [160]: Packet Error: Stack underflow at 2\n");
}

TEST_F(SessionTest, PacketsSplitAcrossReadsAreFramed) {
    std::vector<int32_t> handled;
    register_function(160, [&](PacketReader& reader) { handled.push_back(reader.read_int()); });
    // Cuts inside the first header, inside its body, inside the next header.
    server.start("accept\n"
                 "send 160 i32:1 zero:3000 | 160 i32:2 | 17 split=2,9,1500,3008,3011 gap=30\n"
                 "expect 24\n");
    ASSERT_EQ(session().init().code, 0);
    auto result = server.pump([&] { session().read(); });
    EXPECT_TRUE(result.passed) << result.report();
    EXPECT_EQ(handled, (std::vector<int32_t>{1, 2}));
}

// Frames bodies the way the server does for the connected session, so that
// the framing can be fed piece by piece, one piece per receive.
class FramingTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        server.start(Scenario().accept(testserver::Port::MAIN, true, Scenario::Ivs{{1, 1, 1, 1}, {2, 2, 2, 2}})
                         .quiet(5s));
        ASSERT_EQ(session().init().code, 0);
        peer.set_key(*PacketCipher::parse_key(testserver::TEST_CIPHER_KEY));
        peer.set_ivs({2, 2, 2, 2}, {1, 1, 1, 1});
        register_function(160, [&](PacketReader& reader) { handled.push_back(reader.read_int()); });
    }

    std::vector<uint8_t> frame(int32_t value) {
        std::vector<uint8_t> body = testserver::Packet(160).i32(value).body();
        PacketCipher::Header header = peer.make_header(body.size());
        peer.encrypt(body.data(), body.size());
        std::vector<uint8_t> bytes(header.begin(), header.end());
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }

    void feed(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
        session().process(bytes.data() + from, to - from);
    }

    PacketCipher peer;
    std::vector<int32_t> handled;
};

TEST_F(FramingTest, HeaderInTwoPollsAndBodyInThree) {
    std::vector<uint8_t> bytes = frame(7);  // 4 + 6 bytes
    feed(bytes, 0, 2);
    feed(bytes, 2, 4);
    feed(bytes, 4, 5);
    feed(bytes, 5, 8);
    EXPECT_TRUE(handled.empty());
    feed(bytes, 8, 10);
    EXPECT_EQ(handled, std::vector<int32_t>{7});
}

TEST_F(FramingTest, TwoPacketsInOneReceiveAndAHeaderLeftWaiting) {
    std::vector<uint8_t> bytes = frame(1);
    for (int32_t value : {2, 3}) {
        auto more = frame(value);
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    // Both whole packets and three bytes of the next header.
    feed(bytes, 0, 23);
    EXPECT_EQ(handled, (std::vector<int32_t>{1, 2}));
    feed(bytes, 23, 30);
    EXPECT_EQ(handled, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(session().is_connected());
}

TEST_F(SessionTest, HeaderBelowTwoBytesEndsTheConnectionQuietly) {
    for (const char* header : {"34123412", "34123512"}) {
        SCOPED_TRACE(header);
        int pongs_before = 0;
        server.start(std::string("accept\n"
                                 "raw ") +
                     header +
                     "\n"
                     "send 17\n"  // must not be dispatched
                     "expect-close\n");
        ASSERT_EQ(session().init().code, 0);
        testing::internal::CaptureStdout();
        auto result = server.pump([&] { session().read(); });
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(result.passed) << result.report();
        EXPECT_FALSE(session().is_connected());
        EXPECT_FALSE(session().socket().is_open());
        EXPECT_EQ(out, "");
        EXPECT_EQ(static_cast<int>(result.received.size()), pongs_before);
    }
}

TEST_F(SessionTest, RedirectReconnectsWithANewHandshakeAndDropsTheOldReceive) {
    int redirects = 0;
    bool connected_after = false;
    register_function(200, [&](PacketReader& reader) {
        ++redirects;
        std::string host = reader.read_string();
        std::string port = reader.read_string();
        session().reconnect_to(host, port);
        connected_after = session().is_connected();
    });
    server.start("accept iv=01010101:02020202\n"
                 "send 200 str:$host str:$redirect_port | 17 | 17\n"
                 "accept redirect iv=03030303:04040404\n"
                 "send 17\n"
                 "expect 24 end\n"
                 "quiet 200\n");
    ASSERT_EQ(session().init().code, 0);
    size_t connects = session().connect_count();
    auto result = server.pump([&] { session().read(); });
    EXPECT_TRUE(result.passed) << result.report();
    EXPECT_EQ(redirects, 1);
    EXPECT_EQ(session().connect_count(), connects + 1);
    EXPECT_TRUE(connected_after);
    EXPECT_EQ(session().cipher().send_iv(), PacketCipher::shuffle_iv({3, 3, 3, 3}));
    // The two pings after the redirect on the old connection went unanswered.
    EXPECT_EQ(result.received.size(), 1u);
}

TEST_F(SessionTest, ReconnectGoesBackToTheConfiguredServer) {
    server.start("accept\n"
                 "accept\n"
                 "send 17\n"
                 "expect 24\n");
    ASSERT_EQ(session().init().code, 0);
    session().reconnect();
    EXPECT_TRUE(session().is_connected());
    auto result = server.pump([&] { session().read(); });
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(SessionTest, HandshakeMustArriveAloneAndInOnePiece) {
    const std::vector<std::string> scenarios = {
        "accept silent\nraw 0e00530001003101020304050607080908 00000000\nwait 300\n",
        "accept silent\nraw 0e005300010031\nwait 300\nraw 010203040506070808\nwait 300\n",
        "accept silent\nraw 0e00530001003101020304050607\nclose\n",
    };
    for (const auto& script : scenarios) {
        SCOPED_TRACE(script);
        server.start(script);
        size_t connects = session().connect_count();
        EXPECT_EQ(session().init().code, 1);
        EXPECT_FALSE(session().is_connected());
        EXPECT_EQ(session().connect_count(), connects + 1);
        server.wait();
    }
}

TEST_F(SessionTest, FailedConnectStillCountsAndLeavesTheSessionUnconnected) {
    Configuration::get<ServerIP>().set_string("127.0.0.1");
    uint16_t closed_port;
    {
        testserver::TestServer gone;
        closed_port = gone.port();
    }
    Configuration::get<ServerPort>().set_string(std::to_string(closed_port));
    EXPECT_EQ(session().init().code, 1);
    EXPECT_EQ(session().connect_count(), 1u);
    EXPECT_FALSE(session().is_connected());

    // A later reconnect to a live server still works.
    testserver::configure_client(server);
    server.start("accept\nsend 17\nexpect 24\n");
    session().reconnect();
    ASSERT_TRUE(session().is_connected());
    EXPECT_TRUE(server.pump([&] { session().read(); }).passed);
}

TEST_F(SessionTest, CipherKeySettingMustBe64HexDigits) {
    for (const char* key : {"", "00", "zz5bd1c4a0e27f3896f04e1bb2c97d3a6085ef23c1947ab06dd815e3f2a9c07b"}) {
        Configuration::get<CipherKey>().set_string(key);
        InitError result = session().init();
        EXPECT_EQ(result.code, 1) << key;
        EXPECT_NE(std::string(result.detail).find("CipherKey"), std::string::npos) << key;
        EXPECT_FALSE(session().is_connected());
    }
}

TEST_F(SessionTest, ServerClosingTheConnectionIsNoticedAtTheNextPoll) {
    server.start("accept\nclose\n");
    ASSERT_EQ(session().init().code, 0);
    ASSERT_TRUE(server.wait().passed);
    EXPECT_TRUE(read_until([&] { return !session().is_connected(); }));
}

TEST_F(SessionTest, WritingToAClosedPeerRaisesNoSignal) {
    server.start("accept\nclose\n");
    ASSERT_EQ(session().init().code, 0);
    ASSERT_TRUE(server.wait().passed);
    for (int i = 0; i < 20 && session().is_connected(); ++i) {
        PacketWriter(24).dispatch();
        std::this_thread::sleep_for(10ms);
    }
    SUCCEED() << "still running";
}

TEST_F(SessionTest, BodyLongerThanAHeaderCanStateIsNotSent) {
    server.start("accept\nquiet 300\n");
    ASSERT_EQ(session().init().code, 0);
    std::vector<int8_t> huge(70000, 1);
    testing::internal::CaptureStdout();
    session().write(huge.data(), huge.size());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not sent"), std::string::npos);
    EXPECT_EQ(huge, std::vector<int8_t>(70000, 1));
    auto result = server.wait();
    EXPECT_TRUE(result.passed) << result.report();
}

}  // namespace
}  // namespace pq::test
