/*
 * Turns bounty records and second counts into the phrases shown to the player, and compares names
 * without regard to case. Sighting ages are taken from the bounty state, because the value in the
 * entry is right only when the list arrives.
 */
#include "features/bounty/bounty_texts.h"

#include "app/map_names.h"
#include "app/string_utils.h"
#include "character/quill_bounty_state.h"

#include <algorithm>

namespace pq {

std::string map_display_name(int32_t map_id) {
    if (map_id <= 0)
        return "Unknown";
    std::string name = load_map_strings(map_id).name;
    return name.empty() ? "Map " + std::to_string(map_id) : name;
}

std::string last_seen_text(const BountyEntry& entry) {
    if (entry.last_seen_map <= 0)
        return "Last seen: Unknown";
    std::string text = "Last seen: " + map_display_name(entry.last_seen_map);
    const int32_t age = QuillBountyState::get().last_seen_age_now(entry);
    // The sent age decides between sighting and hint; the current age must be usable too.
    if (entry.last_seen_age >= 0 && age >= 0)
        return text + " (" + time_ago_text(age) + ")";
    return text + " (poster's hint)";
}

int64_t minutes_rounded_up(int64_t seconds) {
    // 61 seconds give 120 / 60 = 2 minutes; 0 seconds give 0, raised to 1.
    return std::max<int64_t>(1, (seconds + 59) / 60);
}

std::string time_left_text(int32_t seconds) {
    if (seconds < 3600)
        return std::to_string(minutes_rounded_up(seconds)) + " min left";
    if (seconds < 86400)
        return std::to_string(seconds / 3600) + " h left";
    // 90,000 seconds give 1 d and 3,600 / 3,600 = 1 h.
    return std::to_string(seconds / 86400) + " d " + std::to_string((seconds % 86400) / 3600) + " h left";
}

bool equals_ignore_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && to_lower(a) == to_lower(b);
}

}  // namespace pq
