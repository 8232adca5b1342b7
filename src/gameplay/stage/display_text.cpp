/*
 * Turns numbers into panel texts by integer division and remainder, so a started unit is not
 * rounded up.
 */
#include "gameplay/stage/display_text.h"

namespace pq {

namespace {

// Meant for 0 to 99; the callers pass remainders by 60.
std::string two_digits(int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string format_minutes_seconds(int32_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    return std::to_string(seconds / 60) + ":" + two_digits(seconds % 60);
}

std::string format_clock(int32_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    const int32_t hours = seconds / 3600;
    // The remainder drops the minutes already counted as hours: 3725 seconds are 62 minutes, which
    // leaves 2, so the text is "1:02:05".
    const int32_t minutes = seconds / 60 % 60;
    const std::string rest = two_digits(seconds % 60);
    if (hours < 1) {
        return std::to_string(minutes) + ":" + rest;
    }
    return std::to_string(hours) + ":" + two_digits(minutes) + ":" + rest;
}

std::string format_tenths(int32_t value) {
    if (value < 0) {
        value = 0;
    }
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

std::string prefix_tag(const std::string& text, const std::string& tag) {
    if (tag.empty() || tag == text) {
        return text;
    }
    return "[" + tag + "] " + text;
}

}  // namespace pq
