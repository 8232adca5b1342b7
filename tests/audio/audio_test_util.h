#pragma once

#include "../support/process_state.h"

#include <chrono>
#include <functional>
#include <thread>

namespace pq::test {

// Waits for a condition that the audio thread brings about (a sound ending),
// giving up after a generous bound.
inline bool wait_until(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

}  // namespace pq::test
