#pragma once

#include "app/core/point.h"

namespace pq {

// Axis-aligned box given by its left, top, right and bottom edges.
template <typename T>
class Rectangle {
public:
    constexpr Rectangle() = default;
    constexpr Rectangle(T left, T right, T top, T bottom)
        : left_top_(left, top), right_bottom_(right, bottom) {}
    constexpr Rectangle(Point<T> left_top, Point<T> right_bottom)
        : left_top_(left_top), right_bottom_(right_bottom) {}

    constexpr T left() const { return left_top_.x(); }
    constexpr T top() const { return left_top_.y(); }
    constexpr T right() const { return right_bottom_.x(); }
    constexpr T bottom() const { return right_bottom_.y(); }
    constexpr T width() const { return static_cast<T>(right() - left()); }
    constexpr T height() const { return static_cast<T>(bottom() - top()); }
    constexpr Point<T> get_left_top() const { return left_top_; }
    constexpr Point<T> get_right_bottom() const { return right_bottom_; }

    constexpr bool empty() const { return left() == right() && top() == bottom(); }

    // Edges are inclusive on both axes.
    constexpr bool contains(Point<T> p) const {
        return p.x() >= left() && p.x() <= right() && p.y() >= top() && p.y() <= bottom();
    }

    // True when the closed boxes meet; touching at an edge or a corner counts.
    constexpr bool overlaps(const Rectangle& o) const {
        return left() <= o.right() && o.left() <= right() && top() <= o.bottom() && o.top() <= bottom();
    }

    constexpr void shift(Point<T> p) { left_top_ += p; right_bottom_ += p; }

    constexpr bool operator==(const Rectangle&) const = default;

private:
    Point<T> left_top_;
    Point<T> right_bottom_;
};

}  // namespace pq
