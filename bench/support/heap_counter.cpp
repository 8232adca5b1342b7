#include "support/heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> allocations{0};

// Kept out of line so the compiler does not pair the replaced operators with
// the C allocator itself.
[[gnu::noinline]] void release(void* p) noexcept {
    std::free(p);
}

}  // namespace

namespace pq::bench {

int64_t heap_allocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace pq::bench

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
