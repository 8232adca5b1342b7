#pragma once

// Counts every heap allocation of the benchmark program: linking
// heap_counter.cpp replaces the global operator new and delete.

#include <cstdint>

namespace pq::bench {

// Allocations made through operator new since the program started.
int64_t heap_allocations();

}  // namespace pq::bench
