#pragma once

#include <cstdint>

namespace pq {

// Every draw comes from one Mersenne twister per thread, seeded once from
// the random device.

// A uniform integer in [lower, upper); lower when lower is not below upper.
int32_t random_between(int32_t lower, int32_t upper);

// True with probability p: p is compared with a uniform value in [0, 1) on
// 24 bits, so p <= 0 never and p >= 1 always succeeds.
bool random_chance(float p);

// A uniform value in [lo, hi) on 53 bits; lo when lo is not below hi.
double random_real(double lo, double hi);

}  // namespace pq
