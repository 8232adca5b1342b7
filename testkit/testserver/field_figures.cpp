/*
 * Turns the results of a run into text: one function counts the telling lines of the client's log,
 * the other writes those counts and the world's own records as a JSON object. The two share no
 * state; the caller passes the counts from the first to the second, or null when there is no log.
 * The JSON is put together by hand, so commas and brackets have to be kept balanced with each
 * field added.
 */
#include "testserver/field_figures.h"

#include <cstdio>
#include <sstream>

namespace pq::testserver {

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of a long line is
// not scanned.
bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The decision of a state line: the field between the last " | " before
// " | still " and that mark.
std::string decision_of(const std::string& line) {
    const size_t still = line.rfind(" | still ");
    if (still == std::string::npos)
        return "";
    // Starts before the mark so that its own bar is not found. In "pos 1 | jump | still 3" the
    // mark is at 12 and the bar before it at 5, which leaves the 4 characters of "jump".
    const size_t start = line.rfind(" | ", still == 0 ? 0 : still - 1);
    if (start == std::string::npos || start >= still)
        return "";
    return line.substr(start + 3, still - start - 3);
}

std::string decimal3(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Platform names are the world's own, plain words: no escaping needed but
// quotes and backslashes, which are dropped.
std::string json_text(const std::string& text) {
    std::string out = "\"";
    for (const char c : text)
        if (c != '"' && c != '\\')
            out += c;
    return out + "\"";
}

}  // namespace

AutoPlayLogFigures read_autoplay_log(std::istream& in) {
    AutoPlayLogFigures figures;
    std::string line;
    while (std::getline(in, line)) {
        if (starts_with(line, "pos ")) {
            // Counted before the decision is looked at: a state line without one still adds to the
            // total that the idle share is divided by.
            ++figures.state_lines;
            const std::string decision = decision_of(line);
            if (starts_with(decision, "wait") || starts_with(decision, "in the air"))
                ++figures.idle_lines;
        } else if (starts_with(line, "  blocked a move")) {
            ++figures.blocked_moves;
        } else if (starts_with(line, "  give up target")) {
            ++figures.give_ups;
        }
    }
    return figures;
}

std::string figures_json(const FieldFigures& f, const AutoPlayLogFigures* log) {
    std::ostringstream out;
    out << "{\n  \"run_seconds\": " << decimal3(static_cast<double>(f.run_ms) / 1000.0) << ",\n";
    out << "  \"kills\": {";
    // Empty before the first entry and a comma from then on, so an empty list comes out as a bare
    // pair of brackets.
    const char* comma = "";
    for (const auto& [platform, count] : f.kills) {
        out << comma << json_text(platform) << ": " << count;
        comma = ", ";
    }
    out << "},\n  \"spawn_to_kill_ms\": [";
    comma = "";
    for (const int64_t ms : f.spawn_to_kill_ms) {
        out << comma << ms;
        comma = ", ";
    }
    out << "],\n  \"hits\": " << f.hits << ",\n  \"rejected_hit_lines\": " << f.rejected_hits
        << ",\n  \"rejected_fragments\": " << f.rejected_fragments << ",\n  \"drains\": [";
    comma = "";
    for (const FieldFigures::Drain& d : f.drains) {
        out << comma << "{\"at_ms\": " << d.at_ms << ", \"stat\": \"" << (d.hp ? "hp" : "mp")
            << "\", \"potion_after_ms\": " << d.potion_after_ms << "}";
        comma = ", ";
    }
    out << "],\n  \"potions\": [";
    comma = "";
    for (const FieldFigures::Potion& p : f.potions) {
        out << comma << "{\"at_ms\": " << p.at_ms << ", \"item\": " << p.item << ", \"stat\": \""
            << (p.hp ? "hp" : "mp") << "\", \"after_drain_ms\": " << p.after_drain_ms << "}";
        comma = ", ";
    }
    out << "],\n  \"below_threshold_ms\": {\"hp\": " << f.below_hp_ms << ", \"mp\": " << f.below_mp_ms << "},\n";
    out << "  \"drops\": " << f.drops << ",\n  \"drops_looted\": " << f.drops_looted;
    // The text so far ends without a comma; this part brings its own, so the object is valid with
    // or without it.
    if (log != nullptr) {
        const double hours = static_cast<double>(f.run_ms) / 3'600'000.0;
        // No state lines give a share of 0 instead of a division by zero; 25 idle of 200 give
        // 0.125. The hourly rates below are guarded likewise: 3 blocked moves in 1800000 ms, half
        // an hour, give 6.000.
        const double idle = log->state_lines > 0 ? static_cast<double>(log->idle_lines) / static_cast<double>(log->state_lines) : 0.0;
        out << ",\n  \"log\": {\"state_lines\": " << log->state_lines << ", \"idle_share\": " << decimal3(idle)
            << ", \"blocked_moves\": " << log->blocked_moves << ", \"blocked_moves_per_hour\": "
            << decimal3(hours > 0 ? static_cast<double>(log->blocked_moves) / hours : 0.0)
            << ", \"give_ups\": " << log->give_ups << ", \"give_ups_per_hour\": "
            << decimal3(hours > 0 ? static_cast<double>(log->give_ups) / hours : 0.0) << "}";
    }
    out << "\n}\n";
    return out.str();
}

}  // namespace pq::testserver
