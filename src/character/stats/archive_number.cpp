/*
 * Wraps the throwing node getters so that unreadable content yields the caller's fallback instead
 * of an exception.
 */
#include "character/stats/archive_number.h"

#include <exception>

namespace pq {

int64_t archive_integer(const NxNode& node, int64_t fallback) {
    try {
        // The fallback also goes to the getter, so both ways of failing end in the same value.
        return node.get_integer(fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

int32_t archive_int32(const NxNode& node) { return static_cast<int32_t>(archive_integer(node, 0)); }

double archive_real(const NxNode& node, double fallback) {
    try {
        return node.get_real(fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace pq
