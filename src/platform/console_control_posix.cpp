#include "platform/console_control.h"

#include <atomic>

#include <csignal>

namespace pq::platform {

namespace {

// The terminal's ends: Ctrl+C, a termination request, the terminal closed.
constexpr int end_signals[] = {SIGINT, SIGTERM, SIGHUP};

// The input settings here are the process's own and end with it, so nothing
// needs putting back: the signal's default action ends the process, and the
// shell sees it ended by that signal. The signal is blocked while this runs,
// so the one raised here arrives as soon as the handler returns.
void on_end_signal(int sig) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    raise(sig);
}

}  // namespace

// A handler of our own (not the default) keeps libraries that take only
// signals left at their default from turning these into events of theirs.
// A script that starts the client in the background leaves Ctrl+C's signal
// ignored, yet stopping the client with it must still end it; a hang-up the
// process was started ignoring (nohup) stays ignored, as asked.
void install_console_end_handler() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true))
        return;
    struct sigaction sa {};
    sa.sa_handler = on_end_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : end_signals) {
        struct sigaction now {};
        if (sig == SIGHUP && sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN)
            continue;
        sigaction(sig, &sa, nullptr);
    }
}

}  // namespace pq::platform
