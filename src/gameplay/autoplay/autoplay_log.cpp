/*
 * Keeps one append-mode log stream in a function-local static. The environment is read at the
 * first request and the answer stands until reset_autoplay_log.
 */
#include "gameplay/autoplay/autoplay_log.h"

#include <charconv>
#include <cstdlib>
#include <iterator>
#include <fstream>

namespace pq {

namespace {

struct AutoPlayLog {
    bool decided = false;
    bool wanted = false;
    std::ofstream file;
};

AutoPlayLog& log_state() {
    static AutoPlayLog log;
    return log;
}

}  // namespace

std::ostream* autoplay_log() {
    AutoPlayLog& log = log_state();
    if (!log.decided) {
        log.decided = true;
        // Only the variable's presence counts, so a value of "0" turns the log on too.
        log.wanted = std::getenv("LARKSPIRE_AUTOPLAY_LOG") != nullptr;
        if (log.wanted)
            log.file.open("autoplay.log", std::ios::out | std::ios::app);
    }
    return log.wanted ? &log.file : nullptr;
}

void write_autoplay_log(const std::string& text) {
    std::ostream* out = autoplay_log();
    if (out == nullptr)
        return;
    *out << text << '\n';
    out->flush();
}

void autoplay_append_number(std::string& text, int64_t value) {
    // An int64_t takes at most 20 characters with its sign, so to_chars cannot run out of room.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
}

void reset_autoplay_log() {
    AutoPlayLog& log = log_state();
    if (log.file.is_open())
        log.file.close();
    // Drops failure bits left by a failed open or write.
    log.file.clear();
    log.decided = false;
    log.wanted = false;
}

}  // namespace pq
