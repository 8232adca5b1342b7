/*
 * Checks how packets reach their handlers by opcode and what is reported when that goes wrong.
 * Packets built by body go through a PacketDispatcher to small handlers whose effects the tests
 * can see, while standard output is captured to compare the error lines. The PacketLog cases call
 * log_packet_error directly and compare the console with the log file. That log is shared by the
 * whole process, so they close it before and after each case.
 */
#include "net/packet_dispatcher.h"

#include "../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace pq {
namespace {

// A file that cannot be opened yields an empty string, the same as an empty file, so callers
// compare against the full expected text.
std::string file_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts into an int owned by the test, because the dispatcher takes ownership of the handler and
// the test keeps no pointer to it.
class Counting : public PacketHandler {
public:
    explicit Counting(int& count) : count_(count) {}
    void handle(PacketReader& reader) override {
        // Counted before the read, so a call whose read then throws is still seen.
        ++count_;
        reader.read_int();
    }

private:
    int& count_;
};

// Puts the opcode in front, low byte first: 160 becomes 0xA0, 0x00. The payload therefore starts
// at position 2.
std::vector<int8_t> body(uint16_t opcode, std::vector<int8_t> rest = {}) {
    // Sized once: growing a two-byte vector by insert trips g++ 12's
    // -Warray-bounds false positive at -O2.
    std::vector<int8_t> bytes(2 + rest.size());
    bytes[0] = static_cast<int8_t>(opcode & 0xFF);
    bytes[1] = static_cast<int8_t>(opcode >> 8);
    std::copy(rest.begin(), rest.end(), bytes.begin() + 2);
    return bytes;
}

TEST(PacketDispatcher, RunsTheHandlerOfTheOpcodeWithTheReaderAfterIt) {
    test::AppTempDir dir;
    PacketDispatcher dispatcher;
    int count = 0;
    dispatcher.register_handler(160, std::make_unique<Counting>(count));
    EXPECT_TRUE(dispatcher.has_handler(160));
    EXPECT_TRUE(dispatcher.has_handler(17)) << "the ping handler comes with the dispatcher";
    EXPECT_FALSE(dispatcher.has_handler(16));
    EXPECT_FALSE(dispatcher.has_handler(500));

    testing::internal::CaptureStdout();
    // The handler reads four of these five payload bytes; the one left over must not cause an
    // error line.
    auto packet = body(160, {1, 0, 0, 0, 9});
    dispatcher.dispatch(packet.data(), packet.size());
    EXPECT_EQ(count, 1);
    // One payload byte is too few for read_int. The PacketError stops at the dispatcher as a log
    // line, and the position in it counts the opcode's two bytes.
    auto short_packet = body(160, {1});
    dispatcher.dispatch(short_packet.data(), short_packet.size());
    EXPECT_EQ(count, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Opcode [160] Error: Packet Error: Stack underflow at 2\n");
}

// The later handler wins: only its counter moves when the packet arrives.
TEST(PacketDispatcher, SecondRegistrationIsLoggedAndReplacesTheHandler) {
    test::AppTempDir dir;
    PacketDispatcher dispatcher;
    int first = 0;
    int second = 0;
    dispatcher.register_handler(42, std::make_unique<Counting>(first));
    testing::internal::CaptureStdout();
    dispatcher.register_handler(42, std::make_unique<Counting>(second));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Opcode [42] Error: Handler was registered twice\n");
    auto packet = body(42, {0, 0, 0, 0});
    dispatcher.dispatch(packet.data(), packet.size());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Only the packet error of a short read becomes a log line; a handler's std::out_of_range must
// come out of dispatch unchanged.
TEST(PacketDispatcher, OtherExceptionsPassToTheCaller) {
    class Throwing : public PacketHandler {
        void handle(PacketReader&) override { throw std::out_of_range("boom"); }
    };
    PacketDispatcher dispatcher;
    dispatcher.register_handler(3, std::make_unique<Throwing>());
    auto packet = body(3);
    EXPECT_THROW(dispatcher.dispatch(packet.data(), packet.size()), std::out_of_range);
}

// Each case logs into the file of its own fresh folder.
class PacketLog : public ::testing::Test {
protected:
    // Runs after dir is constructed, and TearDown runs before dir is destroyed, so the log is
    // never open beyond the life of its folder.
    void SetUp() override { close_packet_log(); }
    void TearDown() override { close_packet_log(); }

    test::AppTempDir dir;
};

TEST_F(PacketLog, AppendsToTheFileAcrossRuns) {
    {
        // The inner scope closes this stream, so the earlier line is on disk before the logger
        // opens the same file.
        std::ofstream earlier("unhandled_packets.txt");
        earlier << "Opcode [7]: from an earlier run\n";
    }
    testing::internal::CaptureStdout();
    log_packet_error("Unhandled packet detected", 1);
    log_packet_error("Large opcode detected", 65535);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Opcode [1] Error: Unhandled packet detected\n"
              "Opcode [65535] Error: Large opcode detected\n");
    // Read while the log is still open, so each line must have reached the file by the time
    // log_packet_error returns. The file's lines leave out the word "Error" that the console
    // shows.
    EXPECT_EQ(file_text("unhandled_packets.txt"),
              "Opcode [7]: from an earlier run\n"
              "Opcode [1]: Unhandled packet detected\n"
              "Opcode [65535]: Large opcode detected\n");
}

TEST_F(PacketLog, FileThatCannotBeOpenedIsLeftOutForTheRun) {
    std::filesystem::create_directory("unhandled_packets.txt");  // cannot be opened as a file
    testing::internal::CaptureStdout();
    log_packet_error("Unhandled packet detected", 1);
    // With the directory gone an open would now succeed, so a file appearing after the second call
    // would mean that it was tried again.
    std::filesystem::remove("unhandled_packets.txt");
    log_packet_error("Unhandled packet detected", 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Opcode [1] Error: Unhandled packet detected\n"
              "Opcode [2] Error: Unhandled packet detected\n");
    EXPECT_FALSE(std::filesystem::exists("unhandled_packets.txt")) << "the open is tried once per run";
}

}  // namespace
}  // namespace pq
