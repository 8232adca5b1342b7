#pragma once

#include <cstdint>

namespace pq {

// A 2D point or size; positions, sizes and offsets use Point<int16_t>.
template <typename T>
class Point {
public:
    constexpr Point() : a_(0), b_(0) {}
    constexpr Point(T x, T y) : a_(x), b_(y) {}

    template <typename U>
    constexpr explicit Point(const Point<U>& other)
        : a_(static_cast<T>(other.x())), b_(static_cast<T>(other.y())) {}

    constexpr T x() const { return a_; }
    constexpr T y() const { return b_; }
    constexpr void set_x(T v) { a_ = v; }
    constexpr void set_y(T v) { b_ = v; }
    constexpr void shift_x(T v) { a_ = static_cast<T>(a_ + v); }
    constexpr void shift_y(T v) { b_ = static_cast<T>(b_ + v); }
    constexpr void shift(T dx, T dy) { shift_x(dx); shift_y(dy); }

    constexpr bool operator==(const Point&) const = default;

    constexpr Point operator-() const { return {static_cast<T>(-a_), static_cast<T>(-b_)}; }
    constexpr Point operator+(const Point& o) const { return {static_cast<T>(a_ + o.a_), static_cast<T>(b_ + o.b_)}; }
    constexpr Point operator-(const Point& o) const { return {static_cast<T>(a_ - o.a_), static_cast<T>(b_ - o.b_)}; }
    constexpr Point operator*(T f) const { return {static_cast<T>(a_ * f), static_cast<T>(b_ * f)}; }
    constexpr Point operator/(T d) const { return {static_cast<T>(a_ / d), static_cast<T>(b_ / d)}; }
    constexpr Point& operator+=(const Point& o) { *this = *this + o; return *this; }
    constexpr Point& operator-=(const Point& o) { *this = *this - o; return *this; }

private:
    T a_;
    T b_;
};

}  // namespace pq
