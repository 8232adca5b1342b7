/*
 * Runs a command as a child process through popen. The constructor writes the script to a
 * temporary file, passes its path as the last argument and blocks until a first output line gives
 * the two ports. wait() then drains the remaining output, reaps the child and deletes the file,
 * and the destructor goes through it too.
 */
#include "testserver/server_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pq::testserver {

namespace {

// Inside single quotes the shell expands nothing; an inner quote closes the string, adds an
// escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string shell_quoted(const std::string& text) {
    std::string out = "'";
    for (char ch : text) {
        if (ch == '\'') {
            out += "'\\''";
        } else {
            out.push_back(ch);
        }
    }
    return out + "'";
}

}  // namespace

ServerProcess::ServerProcess(std::string_view script, std::vector<std::string> arguments, std::string command) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pq_scenario_XXXXXX").string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        throw std::runtime_error("cannot create a scenario file");
    }
    ::close(fd);
    script_ = pattern;
    std::ofstream(script_, std::ios::binary) << script;

    std::string line = "exec " + shell_quoted(command);
    for (const auto& argument : arguments) {
        line.append(" ").append(shell_quoted(argument));
    }
    line.append(" ").append(shell_quoted(script_.string())).append(" 2>&1");
    pipe_ = ::popen(line.c_str(), "r");
    if (pipe_ == nullptr) {
        throw std::runtime_error("cannot start " + command);
    }
    char buffer[256];
    if (std::fgets(buffer, sizeof(buffer), pipe_) == nullptr) {
        // A constructor that throws runs no destructor, so the child is reaped and the script
        // removed here.
        wait();
        throw std::runtime_error("the test server did not start: " + output_);
    }
    output_ = buffer;
    std::istringstream first(output_);
    std::string word;
    unsigned port = 0;
    unsigned redirect = 0;
    // "listening 4000 4001" gives port 4000 and redirect port 4001.
    if (!(first >> word >> port >> redirect) || word != "listening") {
        wait();
        throw std::runtime_error("the test server did not start: " + output_);
    }
    port_ = static_cast<uint16_t>(port);
    redirect_port_ = static_cast<uint16_t>(redirect);
}

ServerProcess::~ServerProcess() {
    wait();
}

int ServerProcess::wait() {
    if (pipe_ != nullptr) {
        char buffer[4096];
        size_t count;
        while ((count = std::fread(buffer, 1, sizeof(buffer), pipe_)) > 0) {
            output_.append(buffer, count);
        }
        int status = ::pclose(pipe_);
        // Null marks the child as reaped, so a later call returns the stored status.
        pipe_ = nullptr;
        // A child ended by a signal has no exit code and counts as -1.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::error_code ignored;
        std::filesystem::remove(script_, ignored);
    }
    return status_;
}

}  // namespace pq::testserver
