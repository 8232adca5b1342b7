#include "app/timer.h"

#include <chrono>

namespace pq {

namespace {

int64_t timer_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Timer::Timer() : clock_(timer_clock_ns), point_ns_(timer_clock_ns()) {}

void Timer::start() {
    point_ns_ = clock_();
}

int64_t Timer::stop() {
    const int64_t now = clock_();
    const int64_t elapsed_us = (now - point_ns_) / 1000;
    point_ns_ = now;
    return elapsed_us;
}

void Timer::set_clock(Clock clock) {
    clock_ = clock ? clock : timer_clock_ns;
    start();
}

}  // namespace pq
