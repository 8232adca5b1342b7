#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pq {

// Whether one key bound to a skill or an item is shown on the status bar's
// quick slots; it counts only while the key holds that very binding.
struct QuickBarEntry {
    int32_t type = 0;  // a KeyType: 1 skill, 2 item
    int32_t action = 0;
    bool shown = false;
};

// Player id -> game key code -> entry.
using QuickBarLayout = std::map<int32_t, std::map<int32_t, QuickBarEntry>>;

inline constexpr const char* QUICK_BAR_FILE = "QuickBar.txt";

// The one layout, read from QuickBar.txt in the working directory on the
// first call (at most once, also when the file cannot be read) and kept for
// the run.
QuickBarLayout& quick_bar_layout();
// The stored choice for that binding of the key; without one, a skill is
// shown when it has a cooldown at level 1 and an item when it is a potion
// (2000000..2009999). Other types are never shown.
bool quick_bar_shown(int32_t player_id, int32_t key, int32_t type, int32_t action);
// Flips what quick_bar_shown answers and rewrites the file; skills and items
// with an action only.
void toggle_quick_bar(int32_t player_id, int32_t key, int32_t type, int32_t action);
// Stores the choice and rewrites the file; skills and items with an action only.
void set_quick_bar(int32_t player_id, int32_t key, int32_t type, int32_t action, bool shown);
// Writes the whole layout to a temporary file beside QuickBar.txt and renames
// it over the file; on failure the old file stays, a line is logged and false
// is returned.
bool save_quick_bar_layout();

// The entries of a file's text: "player key type action shown" per line,
// any whitespace between the numbers, anything after the fifth ignored; a
// line without five integers is skipped; a later line for the same player
// and key wins.
QuickBarLayout parse_quick_bar_layout(const std::string& text);
// Forgets the layout read, so the next use reads the file again (tests).
void reset_quick_bar_layout();

}  // namespace pq
