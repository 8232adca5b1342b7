/*
 * Keeps the item objectives and the flags per character in function-local statics, so both last
 * for the run and callers share them. The list is replaced through store_quest_tracker_list; the
 * flags are read from disk on first use, changed in memory and written back as a whole.
 */
#include "ui/windows/quest/quest_tracker_data.h"

#include "app/core/file_replace.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

namespace pq {

namespace {

// An empty optional means the file has not been read yet, while an empty map means it gave no
// flags.
std::optional<std::map<int32_t, QuestTrackerFlags>>& loaded_settings() {
    static std::optional<std::map<int32_t, QuestTrackerFlags>> settings;
    return settings;
}

std::map<int32_t, QuestTrackerFlags> read_settings_file() {
    std::ifstream in(QUEST_TRACKER_FILE, std::ios::binary);
    // A file that cannot be opened, as before the first save, counts as no flags.
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse_quest_tracker_settings(text.str());
}

// Replaces the file whole, so a failed write leaves the old file whole.
bool write_settings_file(const std::map<int32_t, QuestTrackerFlags>& settings) {
    std::ostringstream text;
    // Character 7, folded but not hidden, becomes the line "7 1 0", which
    // parse_quest_tracker_settings reads back.
    for (const auto& [id, flags] : settings)
        text << id << ' ' << (flags.folded ? 1 : 0) << ' ' << (flags.hidden ? 1 : 0) << '\n';
    if (const std::error_code ec = replace_file(QUEST_TRACKER_FILE, text.str())) {
        std::cerr << "[QuestTracker] Could not save " << QUEST_TRACKER_FILE << ": " << ec.message() << '\n';
        return false;
    }
    return true;
}

}  // namespace

QuestTrackerList& quest_tracker_list() {
    static QuestTrackerList list;
    return list;
}

void store_quest_tracker_list(std::vector<QuestTrackerEntry> entries) {
    QuestTrackerList& list = quest_tracker_list();
    list.entries = std::move(entries);
    // Wraps instead of overflowing; the tracker only compares for change.
    list.version = static_cast<int32_t>(static_cast<uint32_t>(list.version) + 1u);
}

std::map<int32_t, QuestTrackerFlags> parse_quest_tracker_settings(const std::string& text) {
    std::map<int32_t, QuestTrackerFlags> settings;
    std::istringstream lines(text);
    std::string line;
    int32_t number = 0;
    while (std::getline(lines, line)) {
        // Counted before the line is tested, so blank lines are included and the logged number
        // matches the file.
        ++number;
        std::istringstream fields(line);
        int32_t id = 0;
        int32_t folded = 0;
        int32_t hidden = 0;
        if (fields >> id >> folded >> hidden) {
            settings[id] = {folded != 0, hidden != 0};
        } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
            std::cerr << "[QuestTracker] Skipped line " << number << " of " << QUEST_TRACKER_FILE
                      << ": not three numbers\n";
        }
    }
    return settings;
}

std::map<int32_t, QuestTrackerFlags>& quest_tracker_settings() {
    std::optional<std::map<int32_t, QuestTrackerFlags>>& settings = loaded_settings();
    if (!settings)
        settings = read_settings_file();
    return *settings;
}

void save_quest_tracker_setting(int32_t character_id, QuestTrackerFlags flags) {
    // Reads the file first if that has not happened yet; otherwise the rewrite would drop the
    // lines of other characters.
    std::map<int32_t, QuestTrackerFlags>& settings = quest_tracker_settings();
    settings[character_id] = flags;
    write_settings_file(settings);
}

void reset_quest_tracker_data() {
    quest_tracker_list() = QuestTrackerList{};
    loaded_settings().reset();
}

}  // namespace pq
