#pragma once

#include "app/core/init_error.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

namespace pq {

// The message of a start-up error code; the empty text for codes outside
// the table.
const char* init_error_message(int32_t code);

// Codes after which the user may type "retry" to run the start-up again.
bool init_error_allows_retry(int32_t code);

// Progress lines of the start-up steps.
namespace progress {
inline constexpr const char* CONNECTING = "[Init] Connecting to server...";
inline constexpr const char* LOADING_FILES = "[Init] Loading game files...";
inline constexpr const char* CREATING_WINDOW = "[Init] Creating window...";
inline constexpr const char* INITIALIZING_AUDIO = "[Init] Initializing audio...";
}  // namespace progress

// One step of the start-up sequence.
struct StartupStep {
    // Progress line written before the step runs; nullptr writes none.
    const char* progress;
    std::function<InitError()> run;
    // Releases what run built (also after run failed part-way), so a retry
    // starts from nothing. May be empty.
    std::function<void()> release;
};

// Exit codes of the program.
inline constexpr int exit_normal = 0;
inline constexpr int exit_startup_failed = 1;

// The ordered start-up: runs the steps, prints progress and errors, offers
// a retry for the retryable codes, then runs the one-time loads and the
// main loop. Console streams are given so tests drive it without a process.
class StartupSequence {
public:
    StartupSequence(std::vector<StartupStep> steps, std::vector<std::function<void()>> loads,
                    std::function<void()> main_loop, std::istream& in, std::ostream& out, std::ostream& err);

    // Returns the exit code: exit_normal after the main loop ended,
    // exit_startup_failed after a failure the user did not retry.
    int run();

private:
    // Runs steps until one fails; returns its result and how many ran.
    InitError attempt(size_t& ran);
    void release(size_t ran);
    bool ask_retry();

    std::vector<StartupStep> steps_;
    std::vector<std::function<void()>> loads_;
    std::function<void()> main_loop_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace pq
