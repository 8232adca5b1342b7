#include "gameplay/physics/foothold.h"

#include <algorithm>
#include <limits>

namespace pq {

Foothold::Foothold(NxNode src, uint16_t id, uint8_t layer) : id_(id), layer_(layer) {
    static const NxChildNames names{"prev", "next", "x1", "x2", "y1", "y2"};
    const auto values = src.find_children(names);
    prev_ = values[0].to_uint16();
    next_ = values[1].to_uint16();
    x1_ = values[2].to_int16();
    x2_ = values[3].to_int16();
    y1_ = values[4].to_int16();
    y2_ = values[5].to_int16();
}

int16_t Foothold::left() const { return std::min(x1_, x2_); }
int16_t Foothold::right() const { return std::max(x1_, x2_); }
int16_t Foothold::top() const { return std::min(y1_, y2_); }
int16_t Foothold::bottom() const { return std::max(y1_, y2_); }

double Foothold::slope() const {
    if (id_ == 0 || x1_ == x2_) {
        return 0.0;
    }
    // Taken wider than 16 bits: a segment longer than 32767 px keeps its sign.
    const int32_t dy = y2_ - y1_;
    const int32_t dx = x2_ - x1_;
    return static_cast<double>(dy) / dx;
}

double Foothold::ground_below(double x) const {
    if (id_ == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (y1_ == y2_ || x1_ == x2_) {
        return y1_;
    }
    return y1_ + slope() * (x - x1_);
}

bool Foothold::is_blocking(std::pair<int32_t, int32_t> range) const {
    if (!is_wall()) {
        return false;
    }
    // The wall's span as top..bottom: a wall stored from its lower end up
    // blocks as much as one stored downwards.
    const int32_t a = top();
    const int32_t b = bottom();
    const auto in = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
    return in(range.first, a, b) || in(range.second, a, b) || in(a, range.first, range.second) ||
           in(b, range.first, range.second);
}

}  // namespace pq
