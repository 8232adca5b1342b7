/*
 * Stores an absolute end time for each skill id, so nothing has to tick; the queries compare it
 * with now.
 */
#include "character/player/cooldowns.h"

namespace pq {

void Cooldowns::add(int32_t skill_id, int32_t seconds, Clock::time_point now) {
    if (seconds > 0) {
        ends_[skill_id] = now + std::chrono::seconds(seconds);
    } else {
        ends_.erase(skill_id);
    }
}

int32_t Cooldowns::get(int32_t skill_id, Clock::time_point now) const {
    auto it = ends_.find(skill_id);
    if (it == ends_.end()) {
        return 0;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(it->second - now).count();
    // Adding 999 rounds up: 2001 ms left gives 3000 / 1000 = 3, while 2000 ms gives 2.
    return ms > 0 ? static_cast<int32_t>((ms + 999) / 1000) : 0;
}

bool Cooldowns::has(int32_t skill_id, Clock::time_point now) const {
    auto it = ends_.find(skill_id);
    return it != ends_.end() && now < it->second;
}

}  // namespace pq
