/*
 * Tests the scripted server that stands in for the game server, from the bottom up: the packet
 * builder and its matcher, the scenario parser, then whole runs over a local socket. In most runs
 * a script is started, a BareClient connects and sends encrypted packets, and wait() gives a
 * Result with the verdict, the log and the received bodies. The last tests run the server as a
 * child process, one of them against the client's real Session. Failure texts are compared closely
 * because they are what a script's writer has to work from.
 */
#include "testserver/server_process.h"
#include "testserver/test_server.h"

#include "../support/app_temp_dir.h"
#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "net/packet_writer.h"
#include "net/session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

namespace pq::testserver {
namespace {

using namespace std::chrono_literals;
using Kind = Scenario::Step::Kind;

TEST(TestServerPacket, EncodesFieldsLikeTheClientWriter) {
    // The same fields go through the client's writer and the test kit's builder, and the bytes
    // must agree. If they did not, scripts would describe packets that the client does not speak.
    PacketWriter writer(300);
    writer.write_byte(-3);
    writer.write_short(-2);
    writer.write_int(1000000);
    writer.write_point({10, -10});
    writer.write_string("abc");
    writer.skip(2);
    Packet packet(300);
    packet.i8(-3).i16(-2).i32(1000000).point(10, -10).str("abc").zeros(2);
    std::vector<uint8_t> expected(writer.bytes().begin(), writer.bytes().end());
    EXPECT_EQ(packet.body(), expected);
    EXPECT_EQ(packet.opcode(), 300);
    // A body begins with its opcode in two bytes, low byte first, so opcode 1 gives 1, 0. Padded
    // text has no length in front and is filled with zeros up to the given size.
    EXPECT_EQ(Packet(1).padded("ab", 4).body(), (std::vector<uint8_t>{1, 0, 'a', 'b', 0, 0}));
    // Spaces between the pairs are skipped and both letter cases are accepted, but a digit without
    // a partner is an error.
    EXPECT_EQ(parse_hex("0a FF10"), (std::vector<uint8_t>{0x0a, 0xff, 0x10}));
    EXPECT_THROW(parse_hex("0a1"), std::invalid_argument);
}

TEST(TestServerExpect, MatchesFieldsAndExplainsTheFirstDifference) {
    // After the opcode the fields take 1 + 2 + 4 + 8 + 4 = 19 bytes up to the string, 2 + 4 for
    // the string, 6 for the padded text and 1 for the last byte: 32 in all. The skip counts in the
    // cases below rest on these sizes.
    const std::vector<uint8_t> body =
        Packet(5).i8(1).i16(-2).i32(3).i64(4).point(5, 6).str("name").padded("pad", 6).bytes({0xab}).body();
    struct Case {
        const char* name;
        Expect expect;
        std::string mismatch;
    };
    // An empty mismatch means a match. Fields count from 1 without the opcode, and bytes left over
    // are accepted unless end() is given: after skip(20), end() finds 32 - 20 = 12 more.
    const std::vector<Case> cases = {
        {"all fields", Expect(5).i8(1).i16(-2).i32(3).i64(4).point(5, 6).str("name").padded("pad", 6).bytes({0xab}).end(),
         ""},
        {"wildcards", Expect(5).any_i8().any_i16().any_i32().any_i64().any_point().any_str().skip(7).end(), ""},
        {"prefix only", Expect(5).i8(1), ""},
        {"other opcode", Expect(6), "opcode 5 instead of 6"},
        {"wrong value", Expect(5).i8(1).i16(2), "field 2 (i16:2): got -2"},
        {"wrong text", Expect(5).skip(19).str("nam"), "field 2 (str:\"nam\"): got \"name\""},
        {"more follows", Expect(5).skip(20).end(), "field 2 (end): got 12 more bytes"},
        {"too short", Expect(5).skip(32).i32(0), "body ends before field 2 (i32:0)"},
        {"check", Expect(5).check([](PacketReader& r) { return r.read_byte() == 1 ? "" : "no"; }), ""},
        {"failing check", Expect(5).check([](PacketReader&) { return std::string("bad"); }), "field 1 (check): bad"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expect.mismatch(body), c.mismatch) << c.name;
    }
    EXPECT_EQ(Expect(24).end().describe(), "24 end");
}

TEST(TestServerScenario, ParsesEveryStep) {
    Scenario scenario = Scenario::parse(
        "# a comment line\n"
        "accept redirect silent iv=01020304:05060708\n"
        "send 17 | 0x0A i8:-1 bool:true i16:300 i32:-5 i64:0x10 pt:1,-2 str:\"a b\" pad4:x hex:ff zero:2 ip4:$host "
        "split=3,9 "
        "gap=10\n"
        "raw 34 12 34 12\n"
        "expect 24 i32:* str:x skip:2 end within=750  # trailing comment\n"
        "send 3 str:\"# not a comment\" # a comment\n"
        "quiet 10\n"
        "wait 20\n"
        "close\n"
        "expect-close within=30\n",
        {{"host", "127.0.0.2"}});
    const auto& steps = scenario.steps();
    // The comment line gives no step, and two packets joined by a bar are one send step.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].kind, Kind::ACCEPT);
    EXPECT_EQ(steps[0].port, Port::REDIRECT);
    EXPECT_FALSE(steps[0].handshake);
    ASSERT_TRUE(steps[0].ivs.has_value());
    EXPECT_EQ(steps[0].ivs->second, (PacketCipher::Iv{5, 6, 7, 8}));
    EXPECT_EQ(steps[1].kind, Kind::SEND);
    ASSERT_EQ(steps[1].packets.size(), 2u);
    // Numbers may be decimal or hex, so opcode 0x0A is 10 and i64:0x10 is 16. The variable $host
    // is replaced before the address is read, which gives the four bytes 127, 0, 0, 2.
    EXPECT_EQ(steps[1].packets[1].body(),
              Packet(10).i8(-1).boolean(true).i16(300).i32(-5).i64(16).point(1, -2).str("a b").padded("x", 4)
                  .bytes({0xff}).zeros(2).bytes({127, 0, 0, 2}).body());
    EXPECT_EQ(steps[1].splits, (std::vector<size_t>{3, 9}));
    // The meaning of time depends on the kind of step: the gap for a send, the limit given by
    // within for an expect or expect-close.
    EXPECT_EQ(steps[1].time, 10ms);
    EXPECT_EQ(steps[2].raw, (std::vector<uint8_t>{0x34, 0x12, 0x34, 0x12}));
    EXPECT_EQ(steps[3].kind, Kind::EXPECT);
    EXPECT_EQ(steps[3].time, 750ms);
    // The description is rebuilt from the parsed fields: the text x gains quotes, and the limit
    // and the comment are not part of it.
    EXPECT_EQ(steps[3].expect->describe(), "24 i32:* str:\"x\" skip:2 end");
    EXPECT_EQ(steps[3].line, 5);
    EXPECT_EQ(steps[4].packets[0].body(), Packet(3).str("# not a comment").body());
    EXPECT_EQ(steps[5].kind, Kind::QUIET);
    EXPECT_EQ(steps[6].kind, Kind::WAIT);
    EXPECT_EQ(steps[7].kind, Kind::CLOSE);
    EXPECT_EQ(steps[8].kind, Kind::EXPECT_CLOSE);
    EXPECT_EQ(steps[8].time, 30ms);
}

TEST(TestServerScenario, SyntaxErrorsNameTheLine) {
    // The number cases lie outside their type: 70000 does not fit a 16-bit opcode, nor 300 an i8.
    // An ip4 field takes exactly four decimal parts up to 255, so host names and IPv6 are refused.
    // A rule needs an opcode before send and a packet after it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"accept\nfly away\n", "line 2: unknown step"},
        {"send 70000\n", "line 1: not a number"},
        {"send 1 i8:300\n", "line 1: not a number"},
        {"send 1 colour:red\n", "line 1: unknown field"},
        {"send 1 str:\"open\n", "line 1: unterminated quote"},
        {"\n\nexpect 1 i32:$nothing\n", "line 3: unknown variable $nothing"},
        {"accept iv=0102:05060708\n", "line 1: an IV is 8 hex digits"},
        {"raw 0g\n", "line 1: not a hex digit"},
        {"send 12 ip4:127.0.0\n", "line 1: not an IPv4 address"},
        {"send 12 ip4:127.0.0.256\n", "line 1: not an IPv4 address"},
        {"send 12 ip4:127..0.1\n", "line 1: not an IPv4 address"},
        {"send 12 ip4:127.0.0.1.5\n", "line 1: not an IPv4 address"},
        {"send 12 ip4:localhost\n", "line 1: not an IPv4 address"},
        {"send 12 ip4:::1\n", "line 1: not an IPv4 address"},
        {"wait\n", "line 1: unknown step or wrong arguments"},
        {"on 21 13 bool:0\n", "line 1: on takes OPCODE [FIELD...] send PACKET"},
        {"on 21 send\n", "line 1: on takes OPCODE [FIELD...] send PACKET"},
        {"on send 13\n", "line 1: on takes OPCODE [FIELD...] send PACKET"},
    };
    for (const auto& [script, message] : cases) {
        try {
            Scenario::parse(script, {{"port", "1"}});
            ADD_FAILURE() << "no error for " << script;
        } catch (const std::invalid_argument& error) {
            // Just the start of the message is compared, so the parser may add details after it.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

// A client that speaks through a bare socket, to misbehave on purpose.
struct BareClient {
    // The script must have reached its accept, since the server speaks first: 16 handshake bytes,
    // from which the cipher takes its starting state. The checks are EXPECT because the ASSERT
    // macros return from the function, which a constructor does not allow.
    explicit BareClient(const TestServer& server) {
        EXPECT_TRUE(socket.connect(server.host(), std::to_string(server.port())));
        EXPECT_EQ(socket.wait_readable(2000), 1);
        EXPECT_EQ(socket.receive(handshake.data(), handshake.size()), 16);
        cipher.set_key(*PacketCipher::parse_key(server.key()));
        cipher.seed(handshake.data());
    }

    // The body is taken by value because it is encrypted in place. The header must be made before
    // that: encrypting moves the send IV on, and the server checks the header against the IV the
    // packet began with. With late_header the header is made again afterwards and carries the
    // wrong one.
    void send(std::vector<uint8_t> body, bool late_header = false) {
        PacketCipher::Header header = cipher.make_header(body.size());
        cipher.encrypt(body.data(), body.size());
        if (late_header) {
            header = cipher.make_header(body.size());
        }
        socket.send_all(header.data(), header.size());
        socket.send_all(body.data(), body.size());
    }

    TcpSocket socket;
    std::array<uint8_t, 16> handshake{};
    PacketCipher cipher;
};

TEST(TestServerRun, ExpectPassesOverOtherOpcodesAndChecksTheFirstMatch) {
    TestServer server;
    server.start("accept\nexpect 2 i32:7\nexpect 2 i32:8\n");
    BareClient client(server);
    client.send(Packet(1).body());
    client.send(Packet(2).i32(7).body());
    client.send(Packet(3).body());
    client.send(Packet(2).i32(9).body());
    Result result = server.wait(5s);
    EXPECT_FALSE(result.passed);
    // The first expect passes over packet 1 and takes the 2 with value 7. The second passes over
    // packet 3, but the next packet with opcode 2 decides it, so the 9 fails at once instead of
    // being skipped while a better match is awaited.
    EXPECT_EQ(result.failure, "line 3 (expect 2 i32:8): packet 2: field 1 (i32:8): got 9");
    // Packets that were passed over are kept too, so all four are here.
    EXPECT_EQ(result.received.size(), 4u);
    EXPECT_NE(result.report().find("recv 3 (2 bytes)"), std::string::npos) << result.report();
}

TEST(TestServerRun, LoginRequestBytesNeverReachTheLog) {
    TestServer server;
    server.start("accept\nexpect 1 str:\"ann\" str:\"secret\"\nexpect 2\n");
    BareClient client(server);
    client.send(Packet(1).str("ann").str("secret").body());
    // The same word goes out in a packet that is not hidden. This proves that the search below
    // would find its bytes if the login packet had been logged.
    client.send(Packet(2).str("secret").body());
    Result result = server.wait(5s);
    EXPECT_TRUE(result.passed) << result.report();
    const std::string report = result.report();
    const std::string secret_hex = "73 65 63 72 65 74";
    // The size is still shown: 2 for the opcode, 2 + 3 for ann and 2 + 6 for secret make 15.
    EXPECT_NE(report.find("recv 1 (15 bytes): (not shown"), std::string::npos) << report;
    // Other packets keep their bytes in the log.
    EXPECT_EQ(report.find(secret_hex), report.rfind(secret_hex)) << report;
    // Equal first and last positions also hold when nothing is found, so this check is needed to
    // make it exactly one occurrence.
    EXPECT_NE(report.find(secret_hex), std::string::npos) << report;
}

TEST(TestServerRun, SecondaryPasswordPacketsNeverReachTheLog) {
    const std::vector<Packet> packets = {
        std::move(Packet(23).str("135791").i32(7)),
        std::move(Packet(29).i8(0).i32(7).str("id").str("serial").str("135791")),
        std::move(Packet(30).str("135791").i32(7).str("id").str("serial")),
        std::move(Packet(270).str("ann").str("135791").str("").i8(1).i8(1)),
        std::move(Packet(271).i8(1).str("ann").str("135791").str("newsecret")),
    };
    for (const Packet& packet : packets) {
        // Each packet gets a server of its own, so a report holds one received packet and the
        // search cannot be confused by another.
        TestServer server;
        server.start("accept\nexpect " + std::to_string(packet.opcode()) + "\n");
        BareClient client(server);
        client.send(packet.body());
        Result result = server.wait(5s);
        EXPECT_TRUE(result.passed) << result.report();
        EXPECT_NE(result.report().find("(not shown"), std::string::npos) << result.report();
        // "135791" as hex pairs.
        EXPECT_EQ(result.report().find("31 33 35 37 39 31"), std::string::npos) << result.report();
    }
}

TEST(TestServerRun, HeaderThatDoesNotCarryTheSendIvFails) {
    TestServer server;
    server.start("accept\nexpect 1\n");
    BareClient client(server);
    // Sends the header made after encryption, which is well formed but belongs to the next IV.
    client.send(Packet(1).body(), true);
    Result result = server.wait(5s);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.failure.find("does not carry the client's send IV"), std::string::npos) << result.failure;
}

TEST(TestServerRun, TimeoutsAndQuietFailWithTheirLine) {
    {
        TestServer server;
        server.start("accept\nexpect 9 within=100\n");
        BareClient client(server);
        // The client connects and stays silent, so the step's own limit of 100 ms ends the run
        // long before the 5 seconds given to wait().
        EXPECT_EQ(server.wait(5s).failure, "line 2 (expect 9 within=100): no packet with opcode 9 within 100 ms");
    }
    {
        TestServer server;
        server.start("accept\nquiet 2000\n");
        BareClient client(server);
        client.send(Packet(4).body());
        EXPECT_EQ(server.wait(5s).failure, "line 2 (quiet 2000): the client sent 4 (2 bytes) where nothing was expected");
    }
    {
        TestServer server;
        server.start("send 1\n");
        // No client connects here: a send before any accept is a failure of the script, reported
        // with its line like the others.
        EXPECT_EQ(server.wait(5s).failure, "line 1 (send 1): no client is connected (accept first)");
    }
    {
        TestServer server;
        server.start(Scenario().accept(Port::MAIN).wait(10s));
        // This limit is for the scenario as a whole and is separate from the limits of its steps.
        // The scenario cannot be over by then, as no client comes and a wait of 10 s would follow.
        Result result = server.wait(200ms);
        EXPECT_FALSE(result.passed);
        EXPECT_NE(result.failure.find("did not end within 200 ms"), std::string::npos) << result.failure;
    }
}

TEST(TestServerRun, CallStepsWorkOnTheConnection) {
    TestServer server;
    // A call step runs code on the server's side of the connection; an empty text passes and any
    // other is the failure. The reply must be 2 bytes long, a bare opcode.
    server.start(Scenario().accept().call([](Connection& connection) {
        connection.send(Packet(7).i32(1));
        auto body = connection.receive(2s);
        return body && body->size() == 2 ? "" : "no reply";
    }));
    BareClient client(server);
    client.send(Packet(8).body());
    Result result = server.wait(5s);
    EXPECT_TRUE(result.passed) << result.report();
}

TEST(TestServerRun, ReplyRulesAnswerTheirOpcodeEveryTimeItArrives) {
    TestServer server;
    // A rule may come before the client does; the second rule for 22
    // replaces the first; a longer match wins over the bare opcode.
    server.start("on 21 send 13 str:x bool:0\n"
                 "on 22 send 99\n"
                 "accept\n"
                 "on 22 send 14 i8:0 | 17\n"
                 "on 271 send 430 i8:9\n"
                 "on 271 i8:1 send 430 i8:1\n"
                 "expect 21\nexpect 23\nexpect 21\nexpect 22\nexpect 271 i8:0\nexpect 271 i8:1\n");
    BareClient client(server);
    client.send(Packet(21).str("a").body());
    client.send(Packet(23).body());
    client.send(Packet(21).str("b").body());
    client.send(Packet(22).body());
    client.send(Packet(271).i8(0).body());
    client.send(Packet(271).i8(1).body());
    // Packet 23 has no rule and so adds nothing to the sent lines; the two packets 21 are each
    // answered, as a rule stays in force after its first use.
    Result result = server.wait(5s);
    ASSERT_TRUE(result.passed) << result.report();
    std::vector<std::string> sent;
    for (const std::string& line : result.log)
        if (line.rfind("send ", 0) == 0)
            sent.push_back(line.substr(0, line.find(')') + 1) + (line.find(": ") != std::string::npos ? line.substr(line.find(": ")) : ""));
    EXPECT_EQ(sent, (std::vector<std::string>{"send 13 (6 bytes): 01 00 78 00", "send 13 (6 bytes): 01 00 78 00",
                                              "send 14 (3 bytes): 00", "send 17 (2 bytes)",
                                              "send 430 (3 bytes): 09", "send 430 (3 bytes): 01"}))
        << result.report();
}

TEST(TestServerRun, PacketsDuringAWaitAreAnsweredAtOnceAndKeptForTheNextExpect) {
    TestServer server;
    // The wait lasts far longer than the client waits for its answer: the
    // rule must answer while the scenario only lets time pass.
    server.start("on 58 send 305 i8:1\naccept\nwait 4000\nexpect 58 i32:2002\nexpect 7\n");
    BareClient client(server);
    client.send(Packet(58).i32(2002).body());
    // The constructor has already read the 16 handshake bytes, so anything readable now is the
    // rule's answer. It must come within 2 seconds, half of the scenario's wait.
    EXPECT_EQ(client.socket.wait_readable(2000), 1) << "no answer during the wait";
    client.send(Packet(7).body());
    Result result = server.wait(10s);
    ASSERT_TRUE(result.passed) << result.report();
    EXPECT_EQ(result.received.size(), 2u);
    size_t logged = 0;
    for (const std::string& line : result.log)
        logged += line.rfind("recv 58 ", 0) == 0 ? 1 : 0;
    // The packet is logged when it arrives and not again when the later expect takes it.
    EXPECT_EQ(logged, 1u) << result.report();
}

// A scenario of hours must not grow: the log and the bodies keep their
// newest entries and count the rest, and the report says what it left out.
TEST(TestServerRun, OnlyTheNewestLinesAndBodiesAreKeptAndTheRestCounted) {
    Options options;
    // The limit holds for the log lines and for the bodies, each counted by itself.
    options.keep_last = 3;
    TestServer server(options);
    server.start("accept\nexpect 5\n");
    BareClient client(server);
    for (uint16_t opcode = 1; opcode <= 5; ++opcode)
        client.send(Packet(opcode).body());
    const Result result = server.wait(5s);
    ASSERT_TRUE(result.passed) << result.report();
    // Accepted, the handshake, then each of 1-4 received and passed over,
    // then 5.
    ASSERT_EQ(result.log.size(), 3u) << result.report();
    EXPECT_EQ(result.log[0].rfind("recv 4 ", 0), 0u) << result.report();
    EXPECT_EQ(result.log[1], "  (passed over while waiting for 5)");
    EXPECT_EQ(result.log[2].rfind("recv 5 ", 0), 0u) << result.report();
    // The run makes 2 + 4 * 2 + 1 = 11 lines, of which 3 are kept and 8 counted. Of the 5 bodies
    // the same limit leaves 2 to count.
    EXPECT_EQ(result.earlier_lines, 8u);
    EXPECT_EQ(result.received, (std::vector<std::vector<uint8_t>>{Packet(3).body(), Packet(4).body(), Packet(5).body()}));
    EXPECT_EQ(result.earlier_bodies, 2u);
    EXPECT_NE(result.report().find("(8 earlier lines not kept)"), std::string::npos) << result.report();

    // The next scenario starts its count again.
    server.start("accept\nexpect 1\n");
    BareClient second(server);
    second.send(Packet(1).body());
    const Result next = server.wait(5s);
    ASSERT_TRUE(next.passed) << next.report();
    // This run makes three lines, accepted, handshake and one packet, which just fit the limit, so
    // a count other than 0 would be left over from the first scenario.
    EXPECT_EQ(next.earlier_lines, 0u);
    EXPECT_EQ(next.earlier_bodies, 0u);
    EXPECT_EQ(next.received, (std::vector<std::vector<uint8_t>>{Packet(1).body()}));
}

TEST(TestServerRun, TheFieldStepServesTheClientAndFailsOnARejectedMovement) {
    TestServer server;
    server.start("accept\nfield autoplay seed=2 for=1500\n");
    BareClient client(server);
    client.send(Packet(207).body());
    // Standing 30 px above the ground's first foothold.
    client.send(Packet(41).zeros(9).i8(1).i8(0).i16(100).i16(-30).i16(100).i16(-30).i16(1).i8(4).i16(1).body());
    const Result result = server.wait(10s);
    EXPECT_FALSE(result.passed);
    // The rejected values are repeated in the failure, so a bad movement can be traced without
    // decoding the packet: both positions, foothold 1 and stance 4.
    EXPECT_NE(result.failure.find("1 movement fragments rejected, the first: rejected 41 x=100 y=-30 last_x=100 "
                                  "last_y=-30 foothold=1 stance=4: not on its foothold"),
              std::string::npos)
        << result.report();
    // The field change went out first, the monsters after the client's 207;
    // the rejection is in the log.
    std::vector<std::string> sent;
    size_t rejections = 0;
    for (const std::string& line : result.log) {
        if (line.rfind("send ", 0) == 0)
            sent.push_back(line.substr(0, line.find(' ', 5)));
        rejections += line.rfind("field: rejected 41 x=100 y=-30", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(rejections, 1u) << result.report();
    EXPECT_EQ(sent, (std::vector<std::string>{"send 125", "send 236", "send 236"})) << result.report();
}

TEST(TestServerRun, TheFoughtFieldGivesTheKitAndWritesItsFiguresWhenItEnds) {
    test::AppTempDir dir;
    // The stream is a temporary and is closed at the end of this statement, so the line is on disk
    // before the server starts. It lies beside the figures file and is the one give-up behind the
    // count of 1 checked at the end.
    std::ofstream(dir.path() / "autoplay.log") << "  give up target 5 (x)\n";
    const std::string figures = (dir.path() / "figures.json").string();
    TestServer server;
    server.start("accept\nfield autoplay seed=2 for=300 fight=80 kit=autoplay figures=" + figures + "\n");
    BareClient client(server);
    client.send(Packet(207).body());
    const Result result = server.wait(10s);
    ASSERT_TRUE(result.passed) << result.report();
    std::vector<std::string> sent;
    for (const std::string& line : result.log)
        if (line.rfind("send ", 0) == 0)
            sent.push_back(line.substr(0, line.find(' ', 5)));
    // The first three are the same as for a field without a fight; the others come from the fight
    // and kit options.
    EXPECT_EQ(sent, (std::vector<std::string>{"send 125", "send 236", "send 236", "send 36", "send 335", "send 124",
                                              "send 31", "send 29", "send 423", "send 168", "send 422"}))
        << result.report();
    std::ifstream written(figures);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string json((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // The client sends nothing after its 207, so nothing can have been looted.
    EXPECT_NE(json.find("\"drops_looted\": 0"), std::string::npos) << json;
    EXPECT_NE(json.find("\"give_ups\": 1"), std::string::npos) << json;
}

TEST(TestServerCommand, RunsAScriptAsAChildProcess) {
    test::AppTempDir dir;
    ServerProcess process("accept\n"
                          "send 17\n"
                          "expect 24 end\n");
    ASSERT_NE(process.port(), 0);
    ASSERT_NE(process.redirect_port(), 0);
    // The real client session takes its address and key from the settings, so these must be set
    // before init() connects. The key has to be the one the server uses.
    Configuration::get<ServerIP>().set_string("127.0.0.1");
    Configuration::get<ServerPort>().set_string(std::to_string(process.port()));
    Configuration::get<CipherKey>().set_string(std::string(TEST_CIPHER_KEY));
    ASSERT_EQ(Session::get().init().code, 0);
    // The command closes the connection when the scenario is over.
    for (int i = 0; i < 5000 && Session::get().is_connected(); ++i) {
        Session::get().read();
        std::this_thread::sleep_for(1ms);
    }
    // Waiting for the child comes first, since the checks below need the output of a finished run.
    EXPECT_EQ(process.wait(), 0) << process.output();
    EXPECT_NE(process.output().find("recv 24 (2 bytes)"), std::string::npos) << process.output();
    EXPECT_NE(process.output().find("PASSED"), std::string::npos) << process.output();
}

TEST(TestServerCommand, ScriptErrorsExitWithTwo) {
    try {
        // An expect needs an opcode. The script error reaches the test as an exception from the
        // constructor, with the script's line in its text.
        ServerProcess process("accept\nexpect\n");
        FAIL() << "started despite the error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace pq::testserver
