#pragma once

// Runs a test-kit command and captures its output.

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace pq::test {

struct ToolResult {
    int status = -1;  // exit status
    std::string out;  // standard output and standard error, in order
};

inline ToolResult run_tool(const std::string& command) {
    ToolResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.out.append(buffer, got);
    }
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string nxtool() {
    return std::string(PQ_BINARY_DIR) + "/testkit/nxtool/nxtool";
}

inline std::string nxwrite() {
    return std::string(PQ_BINARY_DIR) + "/testkit/nxwrite/nxwrite";
}

}  // namespace pq::test
