#pragma once

#include <cstdint>

namespace pq {

// A pair of 16-bit values. For textures: rows cut away at the top (first) and
// at the bottom (second). For texts: a window of visible screen rows.
class Range {
public:
    constexpr Range() = default;
    constexpr Range(int16_t first, int16_t second) : first_(first), second_(second) {}

    constexpr int16_t first() const { return first_; }
    constexpr int16_t second() const { return second_; }

    constexpr bool operator==(const Range&) const = default;

private:
    int16_t first_ = 0;
    int16_t second_ = 0;
};

}  // namespace pq
