#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace pq::xdriver {

// The client program as a child process in the current working directory,
// with standard input empty and standard output and error collected
// together as it prints them.
class ClientProcess {
public:
    explicit ClientProcess(const std::string& path);
    // The same for a program with arguments (a wrapper such as Wine first).
    explicit ClientProcess(const std::vector<std::string>& command);
    // Kills the process when it is still running.
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }

    // Reads what the process printed until text appears or the time is up;
    // false when it did not appear (the process may have ended).
    bool wait_for_output(const std::string& text, std::chrono::milliseconds timeout);
    // Waits for the process to end and returns its exit code; -1 when it was
    // killed by a signal or did not end in time (then it is killed).
    int wait_exit(std::chrono::milliseconds timeout);
    bool running();

    // Everything printed so far.
    const std::string& output();

private:
    // Reads what is there within the time; false at end of output.
    bool pump(std::chrono::milliseconds wait);
    void kill_now();

    pid_t pid_ = -1;
    int out_fd_ = -1;
    bool exited_ = false;
    int status_ = 0;
    std::string output_;
};

}  // namespace pq::xdriver
