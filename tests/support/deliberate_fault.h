#pragma once

// A write through a null pointer that an optimiser cannot see through: the
// pointer is read back from a volatile object, so nothing proves it null and
// the volatile store stays. A plain null write is undefined behaviour that an
// optimised build may drop or turn into something else.

namespace pq::test {

__attribute__((no_sanitize("undefined", "address"), noinline)) inline void write_through_null() {
    volatile int* volatile pointer = nullptr;
    *pointer = 1;
}

}  // namespace pq::test
