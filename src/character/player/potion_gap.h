#pragma once

#include <cstdint>

namespace pq {

// The least time between two potions, in milliseconds: the integer node
// potionMinGapMs of Etc.nx QuillBalance.img, 500 when it is absent.
// Read at the first call and kept for the run.
int64_t potion_min_gap();
// Forgets the kept gap so the next call reads the archive again (tests).
void reset_potion_min_gap();

}  // namespace pq
