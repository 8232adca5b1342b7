#pragma once

#include <cstdint>

namespace pq {

// A uniform integer in [lower, upper); lower when lower is not below upper.
int32_t random_between(int32_t lower, int32_t upper);

}  // namespace pq
