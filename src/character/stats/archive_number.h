#pragma once

#include <cstdint>

#include "data/nx/nx_node.h"

namespace pq {

// Numbers read from archive nodes that may hold anything: a text that is not
// a number (which the node getters reject with an exception) reads as the
// fallback, like a missing node.
int64_t archive_integer(const NxNode& node, int64_t fallback = 0);
int32_t archive_int32(const NxNode& node);
double archive_real(const NxNode& node, double fallback = 0);

}  // namespace pq
