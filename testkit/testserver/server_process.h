#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pq::testserver {

// The testserver command as a child process, for tests that want the server
// outside their own process:
//
//     ServerProcess server("accept\nsend 17\nexpect 24 end\n");
//     // ... point a client at server.port() ...
//     EXPECT_EQ(server.wait(), 0) << server.output();
class ServerProcess {
public:
    // Starts the command on the script and returns once it listens; throws
    // std::runtime_error when it does not start.
    explicit ServerProcess(std::string_view script, std::vector<std::string> arguments = {},
                           std::string command = PQ_TESTSERVER_PATH);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    uint16_t port() const { return port_; }
    uint16_t redirect_port() const { return redirect_port_; }

    // Waits for the command to end: 0 passed, 1 failed, 2 script error.
    int wait();
    // Everything the command printed so far (complete after wait()).
    const std::string& output() const { return output_; }

private:
    std::FILE* pipe_ = nullptr;
    std::filesystem::path script_;
    std::string output_;
    uint16_t port_ = 0;
    uint16_t redirect_port_ = 0;
    int status_ = -1;
};

}  // namespace pq::testserver
