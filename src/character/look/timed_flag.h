#pragma once

#include <cstdint>

namespace pq {

// A flag that turns itself off after a time, counted down by 8 milliseconds
// per update call whatever the look's timestep is.
class TimedFlag {
public:
    void set_for(int64_t milliseconds) {
        duration_ = milliseconds;
        remaining_ = milliseconds;
        on_ = true;
    }

    void update() {
        if (!on_) return;
        if (remaining_ > STEP) {
            remaining_ -= STEP;
        } else {
            on_ = false;
            remaining_ = 0;
        }
    }

    bool is_on() const { return on_; }
    explicit operator bool() const { return on_; }
    int64_t get_duration() const { return duration_; }
    int64_t get_remaining() const { return remaining_; }

private:
    static constexpr int64_t STEP = 8;

    int64_t duration_ = 0;
    int64_t remaining_ = 0;
    bool on_ = false;
};

}  // namespace pq
