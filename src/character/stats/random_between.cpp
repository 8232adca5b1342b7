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

bool random_chance(float p) {
    const double u = static_cast<double>(engine()() >> 8) * 0x1p-24;
    return static_cast<double>(p) > u;
}

double random_real(double lo, double hi) {
    if (lo >= hi) {
        return lo;
    }
    const uint64_t first = engine()();
    const uint64_t second = engine()();
    const double u = static_cast<double>((second << 21) | (first >> 11)) * 0x1p-53;
    return lo + (hi - lo) * u;
}

}  // namespace pq
