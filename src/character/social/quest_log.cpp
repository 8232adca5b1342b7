/*
 * Keeps the quest state in three maps and judges completion against Quest.nx. The progress text
 * stored with a started quest is what can_complete later cuts into kill counts, so new kills count
 * only once add_started has replaced that text. Completing and forfeiting share one erase path.
 */
#include "character/social/quest_log.h"

#include <cstdlib>
#include <string>

#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

// The kill count written at position of a progress text: three bytes read
// like strtol (leading blanks and a sign accepted, stopping at the first
// non-digit). False when the text is too short or holds no number there.
bool kill_count(const std::string& progress, std::size_t position, int32_t& count) {
    // Position 2 covers characters 6 to 8: "005012030" yields 30 there, and the text must hold at
    // least 9 characters.
    const std::size_t offset = 3 * position;
    if (progress.size() < offset + 3) {
        return false;
    }
    const std::string digits = progress.substr(offset, 3);
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 10);
    if (end == digits.c_str()) {
        return false;
    }
    count = static_cast<int32_t>(value);
    return true;
}

}  // namespace

void QuestLog::add_started(int16_t id, const std::string& progress) { started_[id] = progress; }

void QuestLog::add_in_progress(int16_t key, int16_t id, const std::string& progress) {
    in_progress_[key] = {id, progress};
}

void QuestLog::add_completed(int16_t id, int64_t time) {
    forfeit(id);
    completed_[id] = time;
}

void QuestLog::forfeit(int16_t id) {
    started_.erase(id);
    in_progress_.erase(id);
}

// The empty test comes first because rbegin of an empty map must not be dereferenced.
int16_t QuestLog::get_last_started() const { return started_.empty() ? 0 : started_.rbegin()->first; }

bool QuestLog::can_complete(int16_t id, const Inventory& inventory) const {
    auto quest = started_.find(id);
    if (quest == started_.end()) {
        return false;
    }
    const NxNode requirements = nx_quest["Check.img"][std::to_string(id)]["1"];
    if (!requirements.exists()) {
        return false;
    }
    bool found = false;
    for (NxNode item : requirements["item"]) {
        const int32_t item_id = item["id"].to_int32();
        const int32_t needed = item["count"].to_int32();
        if (item_id > 0 && needed > 0) {
            // Only a requirement with a positive id and count sets found, so an entry reading as
            // zeros neither blocks completion nor justifies it.
            found = true;
            if (inventory.count_item(item_id) < needed) {
                return false;
            }
        }
    }
    std::size_t position = 0;
    for (NxNode mob : requirements["mob"]) {
        const int32_t mob_id = mob["id"].to_int32();
        const int32_t needed = mob["count"].to_int32();
        if (mob_id > 0 && needed > 0) {
            found = true;
            int32_t killed = 0;
            if (!kill_count(quest->second, position, killed) || killed < needed) {
                return false;
            }
        }
        // Advances for skipped entries too, since the text is laid out by node order: after a
        // skipped first monster, the second still reads characters 3 to 5.
        ++position;
    }
    return found;
}

}  // namespace pq
