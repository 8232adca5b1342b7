#pragma once

#include <cstdint>

namespace pq {

// A server duration in milliseconds as 8-millisecond steps: none for 0 or
// less, else truncated and at least one step.
constexpr int32_t skill_ticks(int32_t milliseconds) {
    if (milliseconds <= 0)
        return 0;
    return milliseconds < 8 ? 1 : milliseconds / 8;
}

}  // namespace pq
