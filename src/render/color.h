#pragma once

#include <cstdint>

namespace pq {

// A tint and opacity that multiplies whatever is drawn; (1, 1, 1, 1) leaves an
// image unchanged and a is the opacity.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r_(r), g_(g), b_(b), a_(a) {}
    constexpr Color(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
        : r_(r / 255.0f), g_(g / 255.0f), b_(b / 255.0f), a_(a / 255.0f) {}
    // Red in the highest byte, alpha in the lowest.
    constexpr explicit Color(uint32_t rgba)
        : Color(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)) {}

    constexpr float r() const { return r_; }
    constexpr float g() const { return g_; }
    constexpr float b() const { return b_; }
    constexpr float a() const { return a_; }

    constexpr Color operator*(const Color& o) const {
        return {r_ * o.r_, g_ * o.g_, b_ * o.b_, a_ * o.a_};
    }

    constexpr bool operator==(const Color&) const = default;

private:
    float r_ = 0.0f;
    float g_ = 0.0f;
    float b_ = 0.0f;
    float a_ = 0.0f;
};

}  // namespace pq
