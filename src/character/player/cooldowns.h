#pragma once

#include <chrono>
#include <cstdint>
#include <unordered_map>

namespace pq {

// Skill cool-downs as steady-clock end times. Expired entries stay until
// replaced or removed; every query treats them as over.
class Cooldowns {
public:
    using Clock = std::chrono::steady_clock;

    // seconds <= 0 removes the entry.
    void add(int32_t skill_id, int32_t seconds, Clock::time_point now = Clock::now());
    // Whole seconds left, rounded up; 0 when none or over.
    int32_t get(int32_t skill_id, Clock::time_point now = Clock::now()) const;
    // False at the end time itself.
    bool has(int32_t skill_id, Clock::time_point now = Clock::now()) const;

private:
    std::unordered_map<int32_t, Clock::time_point> ends_;
};

}  // namespace pq
