#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pq {

// One item-collection objective of the custom quest list.
struct QuestTrackerEntry {
    int32_t objective_id = 0;
    int32_t item_id = 0;
    int16_t needed = 0;
};

// The objectives the server sent last, and a counter that grows with every
// list stored (also an unchanged one), so the tracker sees each new list.
struct QuestTrackerList {
    std::vector<QuestTrackerEntry> entries;
    int32_t version = 0;
};

// The one list, empty with version 0 until the first list arrives.
QuestTrackerList& quest_tracker_list();
// Replaces the list whole and counts a new version.
void store_quest_tracker_list(std::vector<QuestTrackerEntry> entries);

// A character's tracker flags.
struct QuestTrackerFlags {
    bool folded = false;
    bool hidden = false;
};

inline constexpr const char* QUEST_TRACKER_FILE = "QuestTracker.txt";

// The flags of every character by id, read from QuestTracker.txt in the
// working directory on the first call and kept for the run.
std::map<int32_t, QuestTrackerFlags>& quest_tracker_settings();
// Stores a character's flags and rewrites the file whole.
void save_quest_tracker_setting(int32_t character_id, QuestTrackerFlags flags);

// The flags in a file's text: one "id folded hidden" line per character; a
// line that does not hold three integers is skipped, a later line for the
// same id wins.
std::map<int32_t, QuestTrackerFlags> parse_quest_tracker_settings(const std::string& text);
// Forgets the list and the settings read, so the next use starts afresh
// (for tests).
void reset_quest_tracker_data();

}  // namespace pq
