#pragma once

#include <cstdint>
#include <utility>

#include "data/nx/nx_node.h"

namespace pq {

// One straight segment of a map's ground, linked to the segments that
// continue it on either side. A segment with x1 = x2 is a wall. Id 0 is the
// null foothold that lookups of unknown ids give.
class Foothold {
public:
    // The null foothold: every field 0.
    Foothold() = default;
    // From a foothold node: "x1", "y1", "x2", "y2", "prev", "next" (a
    // missing child reads 0).
    Foothold(NxNode src, uint16_t id, uint8_t layer);

    uint16_t id() const { return id_; }
    uint16_t prev() const { return prev_; }
    uint16_t next() const { return next_; }
    uint8_t layer() const { return layer_; }
    int16_t x1() const { return x1_; }
    int16_t x2() const { return x2_; }
    int16_t y1() const { return y1_; }
    int16_t y2() const { return y2_; }

    int16_t left() const;
    int16_t right() const;
    int16_t top() const;
    int16_t bottom() const;

    bool exists() const { return id_ != 0; }
    bool is_wall() const { return id_ != 0 && x1_ == x2_; }
    bool is_floor() const { return id_ != 0 && y1_ == y2_; }
    bool is_left_edge() const { return id_ != 0 && prev_ == 0; }
    bool is_right_edge() const { return id_ != 0 && next_ == 0; }

    // dy/dx; 0 for a wall and for the null foothold.
    double slope() const;
    // The segment's line at x, not clamped to the segment. The null foothold
    // has no ground: not a number, so every comparison with it is false;
    // callers check exists() before using it as a value.
    double ground_below(double x) const;
    // A wall whose vertical span overlaps the range (both ends inclusive).
    bool is_blocking(std::pair<int32_t, int32_t> range) const;

private:
    uint16_t id_ = 0;
    uint16_t prev_ = 0;
    uint16_t next_ = 0;
    uint8_t layer_ = 0;
    int16_t x1_ = 0;
    int16_t x2_ = 0;
    int16_t y1_ = 0;
    int16_t y2_ = 0;
};

}  // namespace pq
