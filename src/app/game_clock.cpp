#include "app/game_clock.h"

#include <chrono>

namespace pq {
namespace {

int64_t steady_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Main thread only, like every reader.
GameClock::Source current_source = steady_ms;

}  // namespace

int64_t GameClock::now_ms() {
    return current_source();
}

void GameClock::set_source(Source source) {
    current_source = source ? source : steady_ms;
}

}  // namespace pq
