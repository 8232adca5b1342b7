#include "app/crash_log.h"
#include "audio/audio_engine.h"
#include "platform/executable_time.h"

#include "../support/app_temp_dir.h"
#include "../support/process_state.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pq {
namespace {

constexpr const char* ready_mark = "[signal end child] ready";
constexpr const char* survived_mark = "[signal end child] survived";

// The waiting half of every case, run as a fresh process with the terminal's
// end signals as its parent left them: the client's crash handler (which
// installs the terminal's end handlers) and then its audio engine, started as
// the client starts them; then the child waits for the signals its parent
// sends, which should end it.
TEST(SignalEndChild, DISABLED_WaitForTheEnd) {
    install_crash_handler();
    std::string error;
    ASSERT_TRUE(audio_engine().open(error)) << error;
    // The audio brings the library's event subsystem up, which is what
    // would take the signals; without it the case would show nothing.
    ASSERT_NE(SDL_WasInit(SDL_INIT_EVENTS), 0u);

    std::printf("%s\n", ready_mark);
    std::fflush(stdout);
    for (int i = 0; i < 300; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::printf("%s\n", survived_mark);
    std::fflush(stdout);
    audio_engine().close();
    ADD_FAILURE() << "the signal did not end the process";
}

struct ChildEnd {
    bool became_ready = false;
    bool ended = false;  // false: killed after the limit
    int status = 0;
    std::string out;
};

// Reads from fd into out until the mark shows (with no mark: until the end of
// the output) or the deadline passes; true when the mark showed.
bool read_until(int fd, const char* mark, std::chrono::steady_clock::time_point deadline, std::string& out) {
    while (mark == nullptr || out.find(mark) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        out.append(buf, static_cast<size_t>(n));
    }
    return true;
}

// How a case starts the child and what it sends: the end signals the child
// starts with ignored (the rest at their defaults), then the signals sent,
// in order, once it is ready, and the signal that should end it.
struct SignalCase {
    const char* name;
    std::vector<int> ignored;
    std::vector<int> sent;
    int ends_by;
};

// Starts the waiting half in a child, sends it the case's signals once it is
// ready, and waits a generous while for its end; a child that outlives that
// is killed and reported as not ended.
ChildEnd signal_child(const SignalCase& c) {
    ChildEnd end;
    int fds[2];
    if (pipe(fds) != 0)
        return end;
    const std::string self = platform::executable_path();
    const test::ScopedEnv audio_driver("SDL_AUDIODRIVER", "dummy");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        for (int sig : {SIGINT, SIGTERM, SIGHUP})
            signal(sig, SIG_DFL);
        for (int sig : c.ignored)
            signal(sig, SIG_IGN);
        const char* argv[] = {self.c_str(), "--gtest_filter=SignalEndChild.DISABLED_WaitForTheEnd",
                              "--gtest_also_run_disabled_tests", nullptr};
        execv(self.c_str(), const_cast<char* const*>(argv));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return end;
    }

    using clock = std::chrono::steady_clock;
    end.became_ready = read_until(fds[0], ready_mark, clock::now() + std::chrono::seconds(60), end.out);
    // True once the child has ended; false when the deadline passed first.
    const auto wait_for_end = [&](clock::time_point deadline) {
        while (!end.ended) {
            const pid_t done = waitpid(pid, &end.status, WNOHANG);
            if (done == pid || done < 0)
                end.ended = done == pid;
            if (done != 0 || clock::now() >= deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return end.ended;
    };
    if (end.became_ready) {
        // A signal after the first goes only to a child the ones before left
        // running for a second, so that each can end it on its own.
        bool first = true;
        for (int sig : c.sent) {
            if (!first && wait_for_end(clock::now() + std::chrono::seconds(1)))
                break;
            first = false;
            kill(pid, sig);
        }
        wait_for_end(clock::now() + std::chrono::seconds(20));
    } else {
        wait_for_end(clock::now() + std::chrono::seconds(2));
    }
    if (!end.ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &end.status, 0);
    }
    read_until(fds[0], nullptr, clock::now() + std::chrono::seconds(2), end.out);
    close(fds[0]);
    return end;
}

std::string describe(const ChildEnd& end) {
    std::string text;
    if (!end.ended)
        text = "still running after the limit (killed)";
    else if (WIFSIGNALED(end.status))
        text = std::string("ended by signal ") + std::to_string(WTERMSIG(end.status)) + " (" +
               strsignal(WTERMSIG(end.status)) + ")";
    else if (WIFEXITED(end.status))
        text = "exited with code " + std::to_string(WEXITSTATUS(end.status));
    return text + "\nchild output:\n" + end.out;
}

// Ctrl+C, a termination request and the terminal closed end the client
// after its audio is up, by that very signal, so the shell reports 128 + the
// signal. A script that starts the client in the background leaves Ctrl+C's
// signal ignored, and the client still ends by it; a hang-up ignored from the
// start (nohup) stays ignored, so the termination request sent a second
// after it is what ends the client.
TEST(SignalEnd, TheTerminalsEndSignalsEndTheClientWithItsAudioStarted) {
    const test::AppTempDir dir;
    const SignalCase cases[] = {
        {"SIGINT", {}, {SIGINT}, SIGINT},
        {"SIGTERM", {}, {SIGTERM}, SIGTERM},
        {"SIGHUP", {}, {SIGHUP}, SIGHUP},
        {"SIGINT, started ignoring it", {SIGINT}, {SIGINT}, SIGINT},
        {"SIGHUP then SIGTERM, started ignoring SIGHUP", {SIGHUP}, {SIGHUP, SIGTERM}, SIGTERM},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildEnd end = signal_child(c);
        ASSERT_TRUE(end.became_ready) << describe(end);
        if (!end.ended) {
            ADD_FAILURE() << describe(end);
            continue;
        }
        EXPECT_EQ(WIFSIGNALED(end.status) ? WTERMSIG(end.status) : 0, c.ends_by) << describe(end);
        EXPECT_EQ(end.out.find(survived_mark), std::string::npos) << describe(end);
    }
}

}  // namespace
}  // namespace pq
