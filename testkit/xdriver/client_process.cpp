/*
 * Runs a program as a child with its output and error on one pipe, and gathers what it prints in
 * output_. Only pump reads the pipe; the waiting methods and output go through it, so the child
 * does not block on a full pipe while they wait. running and kill_now reap the child, and exited_
 * keeps that to one time, since the system may give the pid to another process afterwards.
 */
#include "xdriver/client_process.h"

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pq::xdriver {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

ClientProcess::ClientProcess(const std::string& path) : ClientProcess(std::vector<std::string>{path}) {}

ClientProcess::ClientProcess(const std::vector<std::string>& command) {
    if (command.empty())
        return;
    int out_pipe[2];
    if (pipe(out_pipe) != 0)
        return;
    // execv takes pointers to writable characters, so argv points into this copy, which must not
    // change once the pointers are taken.
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string& program = args.front();
    pid_ = fork();
    if (pid_ == 0) {
        int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, 0);
        dup2(out_pipe[1], 1);
        dup2(out_pipe[1], 2);
        close(null_in);
        close(out_pipe[0]);
        close(out_pipe[1]);
        execv(program.c_str(), argv.data());
        // Reached only when execv failed. _exit leaves out the exit handlers and stdio buffers
        // that fork copied from the parent.
        _exit(127);
    }
    // With the parent's write end open, the pipe would never report the end of output.
    close(out_pipe[1]);
    if (pid_ < 0) {
        close(out_pipe[0]);
        return;
    }
    out_fd_ = out_pipe[0];
}

ClientProcess::~ClientProcess() {
    if (running())
        kill_now();
    if (out_fd_ >= 0)
        close(out_fd_);
}

bool ClientProcess::pump(milliseconds wait) {
    if (out_fd_ < 0)
        return false;
    pollfd fd = {out_fd_, POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(wait.count()));
    // A signal that interrupts the poll is not the end of output.
    if (ready < 0)
        return errno == EINTR;
    if (ready == 0)
        return true;
    char buffer[4096];
    const ssize_t count = read(out_fd_, buffer, sizeof buffer);
    if (count > 0) {
        output_.append(buffer, static_cast<size_t>(count));
        return true;
    }
    // End of output or a failed read: with out_fd_ at -1, later calls return at once.
    close(out_fd_);
    out_fd_ = -1;
    return false;
}

bool ClientProcess::wait_for_output(const std::string& text, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (output_.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        if (!pump(std::min(left, milliseconds(100))) && out_fd_ < 0)
            return output_.find(text) != std::string::npos;
    }
    return true;
}

const std::string& ClientProcess::output() {
    // Whatever is waiting in the pipe, without waiting for more.
    for (size_t before = output_.size() + 1; out_fd_ >= 0 && output_.size() != before;) {
        before = output_.size();
        pump(milliseconds(0));
    }
    return output_;
}

bool ClientProcess::running() {
    if (pid_ <= 0 || exited_)
        return false;
    const pid_t done = waitpid(pid_, &status_, WNOHANG);
    if (done == pid_)
        exited_ = true;
    return !exited_;
}

int ClientProcess::wait_exit(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (running()) {
        if (Clock::now() >= deadline) {
            kill_now();
            return -1;
        }
        // With the pipe closed, pump returns without waiting; the sleep keeps the loop from
        // spinning while the child lives on.
        if (!pump(milliseconds(50)))
            usleep(20000);
    }
    // The rest of the output, bounded in case a descendant keeps the pipe open.
    const auto drain_end = Clock::now() + milliseconds(1000);
    while (out_fd_ >= 0 && Clock::now() < drain_end)
        pump(milliseconds(50));
    if (pid_ <= 0)
        return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void ClientProcess::kill_now() {
    if (pid_ <= 0 || exited_)
        return;
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so this blocking wait ends soon and leaves no zombie.
    waitpid(pid_, &status_, 0);
    exited_ = true;
    status_ = -1;
}

}  // namespace pq::xdriver
