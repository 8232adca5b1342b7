#include "app/startup.h"

#include <istream>
#include <ostream>
#include <string>

namespace pq {

namespace {

constexpr const char* error_messages[] = {
    "",
    "Cannot connect to server.",
    "Could not initialize NX.",
    "Could not initialize the legacy archives.",
    "Missing a game file: ",
    "UI.nx has wrong version.",
    "Could not initialize GLFW.",
    "Could not initialize GLEW.",
    "Could not initialize FreeType.",
    "Failed to compile vertex shader.",
    "Failed to compile fragment shader.",
    "Failed to link shader program.",
    "Failed to validate shader program.",
    "Failed to locate shader variables.",
    "Failed to create window.",
    "Failed to initialize audio.",
    "Could not load icon.",
    "Could not load fonts.",
};

constexpr int32_t error_count = static_cast<int32_t>(sizeof error_messages / sizeof error_messages[0]);

}  // namespace

const char* init_error_message(int32_t code) {
    return code >= 0 && code < error_count ? error_messages[code] : "";
}

bool init_error_allows_retry(int32_t code) {
    switch (code) {
    case init_code::CONNECTION:
    case init_code::MISSING_FILE:
    case init_code::WRONG_UI_FILE:
    case init_code::INVALID_ICON:
    case init_code::INVALID_FONTS:
        return true;
    default:
        return false;
    }
}

StartupSequence::StartupSequence(std::vector<StartupStep> steps, std::vector<std::function<void()>> loads,
                                 std::function<void()> main_loop, std::istream& in, std::ostream& out,
                                 std::ostream& err)
    : steps_(std::move(steps)),
      loads_(std::move(loads)),
      main_loop_(std::move(main_loop)),
      in_(in),
      out_(out),
      err_(err) {}

InitError StartupSequence::attempt(size_t& ran) {
    ran = 0;
    for (const StartupStep& step : steps_) {
        if (step.progress)
            out_ << step.progress << '\n' << std::flush;
        ++ran;
        InitError result = step.run ? step.run() : InitError::ok();
        if (result.failed())
            return result;
    }
    return InitError::ok();
}

void StartupSequence::release(size_t ran) {
    for (size_t i = ran; i > 0; --i)
        if (steps_[i - 1].release)
            steps_[i - 1].release();
}

bool StartupSequence::ask_retry() {
    out_ << "Type 'retry' to try again: " << std::flush;
    std::string word;
    return static_cast<bool>(in_ >> word) && word == "retry";
}

int StartupSequence::run() {
    for (;;) {
        size_t ran = 0;
        const InitError result = attempt(ran);
        if (!result.failed())
            break;

        err_ << "[Error] " << init_error_message(result.code) << (result.detail ? result.detail : "") << '\n'
             << std::flush;
        if (!init_error_allows_retry(result.code)) {
            out_ << "Press Enter to exit..." << std::flush;
            in_.get();
            return exit_startup_failed;
        }
        if (!ask_retry())
            return exit_startup_failed;
        // The next attempt runs every step again from nothing.
        release(ran);
    }

    out_ << "[Init] Loading game data..." << '\n' << std::flush;
    for (const auto& load : loads_)
        if (load)
            load();
    out_ << "[Init] Ready." << '\n' << std::flush;
    if (main_loop_)
        main_loop_();
    return exit_normal;
}

}  // namespace pq
