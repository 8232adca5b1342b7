// The real client program's start-up against the test server.
#include "../support/app_process.h"
#include "../support/app_temp_dir.h"
#include "testserver/test_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

namespace pq {
namespace {

using namespace std::chrono_literals;

// Runs the client in the working directory with no input (a retry prompt
// reads end of file and gives up); returns everything it printed, standard
// output then standard error.
std::string run_client() {
    const test::ProgramRun run = test::run_program(PQ_CLIENT_PATH, {}, "", 60);
    return run.out + run.err;
}

class ClientStartup : public ::testing::Test {
protected:
    void write_settings() {
        std::ofstream("Settings") << testserver::client_settings(server);
    }

    test::AppTempDir dir;
    testserver::TestServer server;
};

TEST_F(ClientStartup, GetsPastTheConnectStepWhenTheServerAnswers) {
    write_settings();
    server.start("accept within=60000\nwait 300\n");
    std::string output = run_client();
    // The client has ended; a connection it made has been accepted by now.
    testserver::Result result = server.wait(3s);
    EXPECT_TRUE(result.passed) << result.report() << output;
    EXPECT_NE(output.find("[Init] Connecting to server..."), std::string::npos) << output;
    EXPECT_EQ(output.find("Cannot connect to server."), std::string::npos) << output;
}

TEST_F(ClientStartup, SilentServerIsReportedWithinTheBoundedWait) {
    write_settings();
    server.start("accept silent within=60000\nwait 60000\n");
    auto start = std::chrono::steady_clock::now();
    std::string output = run_client();
    auto took = std::chrono::steady_clock::now() - start;
    testserver::Result result = server.wait(0s);
    ASSERT_FALSE(result.log.empty()) << output;
    EXPECT_EQ(result.log[0].rfind("accepted", 0), 0u) << result.report();
    EXPECT_NE(output.find("[Error] Cannot connect to server."), std::string::npos) << output;
    EXPECT_LT(took, 15s) << "the handshake wait is not bounded";
}

TEST_F(ClientStartup, MissingCipherKeyIsAClearStartUpError) {
    std::ofstream("Settings") << "# Connection\nServerIP = 127.0.0.1\nServerPort = " << server.port() << "\n";
    server.start("accept within=60000\n");
    std::string output = run_client();
    testserver::Result result = server.wait(3s);
    EXPECT_NE(output.find("[Error] Cannot connect to server. The CipherKey setting"), std::string::npos) << output;
    EXPECT_FALSE(result.passed) << "the client connected without a key";
}

}  // namespace
}  // namespace pq
