#include "app/crash_probe.h"

#include "app/core/configuration.h"

#include <cstdlib>

namespace pq {

int32_t crash_probe_key(const char* setting) {
    if (setting == nullptr)
        return -1;
    const int32_t key = parse_int_or(setting, -1);
    return key > 0 ? key : -1;
}

bool is_crash_probe_key(int32_t key) {
    static const int32_t probe = crash_probe_key(std::getenv("LARKSPIRE_CRASH_PROBE"));
    return probe > 0 && key == probe;
}

// The pointer is read back from a volatile object, so no optimiser can
// prove it null and drop the store.
__attribute__((noinline)) void crash_probe() {
    volatile int* volatile pointer = nullptr;
    *pointer = 1;
}

}  // namespace pq
