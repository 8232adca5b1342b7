#pragma once

#include <cstdint>

namespace pq {

// The steady clock in milliseconds for game rules that wait on wall time
// rather than on steps (a mob's stun deadline and attack cooldown, Combat's
// and pet looting's timers). One process-wide source that tests replace with
// a fake, so those rules can be stepped without sleeping.
class GameClock {
public:
    using Source = int64_t (*)();

    // Milliseconds of the current source.
    static int64_t now_ms();
    // Replaces the source; null restores the steady clock.
    static void set_source(Source source);
};

}  // namespace pq
