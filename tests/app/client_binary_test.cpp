// Runs the real client through pipes, the way a user meets it on a console.
#include "platform/socket.h"

#include "../support/app_process.h"
#include "../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

using test::AppTempDir;
using test::run_program;
using test::write_file;

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// A loopback port that refuses connections: one that listened and stopped.
class ClosedPort {
public:
    ClosedPort() {
        TcpListener listener;
        if (listener.listen("127.0.0.1", 0))
            port_ = listener.port();
    }
    int port() const { return port_; }

private:
    int port_ = 0;
};

// Whichever step fails first in an empty directory (no server, no archives),
// the error is retryable: the prompt, a retry, and a refusal ending with 1.
TEST(ClientBinary, FailedStartUpRetriesOnRequestAndEndsWithOne) {
    AppTempDir dir;
    ClosedPort port;
    write_file("Settings", "ServerIP = 127.0.0.1\nServerPort = " + std::to_string(port.port()) + "\n");

    test::ProgramRun run = run_program(PQ_CLIENT_PATH, {}, "retry\nno\n");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 1) << run.out << run.err;
    EXPECT_EQ(run.out.rfind("[Init] Connecting to server...\n", 0), 0u) << run.out;
    EXPECT_EQ(count_of(run.out, "[Init] Connecting to server...\n"), 2u) << run.out;
    EXPECT_EQ(count_of(run.out, "Type 'retry' to try again: "), 2u) << run.out;
    EXPECT_EQ(count_of(run.err, "[Error] "), 2u) << run.err;
    EXPECT_EQ(run.out.find("[Init] Ready."), std::string::npos);
}

TEST(ClientBinary, EndOfInputAtThePromptEndsWithOne) {
    AppTempDir dir;
    ClosedPort port;
    write_file("Settings", "ServerPort = " + std::to_string(port.port()) + "\n");
    test::ProgramRun run = run_program(PQ_CLIENT_PATH, {}, "");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(count_of(run.out, "Type 'retry' to try again: "), 1u) << run.out;
    // Start-up never writes the Settings file.
    EXPECT_EQ(test::read_file("Settings"), "ServerPort = " + std::to_string(port.port()) + "\n");
}

#if __has_include("net/session.h")
TEST(ClientBinary, NothingListeningReportsTheConnectionError) {
    AppTempDir dir;
    ClosedPort port;
    write_file("Settings", "ServerIP = 127.0.0.1\nServerPort = " + std::to_string(port.port()) +
                               "\nCipherKey = " + std::string(64, 'a') + "\n");
    test::ProgramRun run = run_program(PQ_CLIENT_PATH, {}, "retry\n");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out,
              "[Init] Connecting to server...\nType 'retry' to try again: "
              "[Init] Connecting to server...\nType 'retry' to try again: ");
    EXPECT_EQ(run.err, "[Error] Cannot connect to server.\n[Error] Cannot connect to server.\n");
}
#endif

}  // namespace
}  // namespace pq
