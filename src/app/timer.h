#pragma once

#include "app/core/singleton.h"

#include <cstdint>

namespace pq {

// The lap clock of the main loop: stop() gives the time since the previous
// start() or stop() and begins a new lap. Code that has just done long work
// (a map change, the return to the login screen) calls start(), so that the
// fixed-step loop does not try to catch that time up.
class Timer : public Singleton<Timer> {
public:
    // Nanoseconds of a steady clock; tests give their own.
    using Clock = int64_t (*)();

    Timer();

    void start();
    // Whole microseconds since the lap began, truncated; begins a new lap.
    int64_t stop();

    // Replaces the clock (null restores the steady clock) and begins a lap.
    void set_clock(Clock clock);

private:
    Clock clock_;
    int64_t point_ns_ = 0;
};

}  // namespace pq
