#include "character/stats/random_between.h"

#include <random>

namespace pq {

namespace {

// Seeding a Mersenne twister from the random device costs far more than a
// draw, so one engine per thread is seeded once and kept.
std::mt19937& engine() {
    thread_local std::mt19937 kept{std::random_device{}()};
    return kept;
}

}  // namespace

int32_t random_between(int32_t lower, int32_t upper) {
    if (lower >= upper) {
        return lower;
    }
    std::uniform_int_distribution<int32_t> distribution(lower, upper - 1);
    return distribution(engine());
}

}  // namespace pq
