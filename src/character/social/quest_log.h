#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace pq {

class Inventory;

// The state of the player's quests: started (with the server's progress
// text), a further record of progress entries from the character data, and
// completed (with the completion time). Quest ids are 16-bit.
class QuestLog {
public:
    void add_started(int16_t id, const std::string& progress);
    void add_in_progress(int16_t key, int16_t id, const std::string& progress);
    // Moves the quest out of started and in progress into completed.
    void add_completed(int16_t id, int64_t time);
    // Drops the quest from started and in progress; completed stays.
    void forfeit(int16_t id);

    bool is_started(int16_t id) const { return started_.count(id) != 0; }
    // The largest started quest id; 0 when none is started.
    int16_t get_last_started() const;
    const std::map<int16_t, std::string>& get_started() const { return started_; }
    const std::map<int16_t, std::pair<int16_t, std::string>>& get_in_progress() const { return in_progress_; }
    const std::map<int16_t, int64_t>& get_completed() const { return completed_; }

    // Whether a started quest's completion requirements in Quest.nx
    // Check.img are all met by the inventory and the kill counts of the
    // progress text (three digits per monster requirement). False when the
    // requirements name no item or monster.
    bool can_complete(int16_t id, const Inventory& inventory) const;

private:
    std::map<int16_t, std::string> started_;
    std::map<int16_t, std::pair<int16_t, std::string>> in_progress_;
    std::map<int16_t, int64_t> completed_;
};

}  // namespace pq
