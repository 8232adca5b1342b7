#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "render/color.h"
#include "render/range.h"

#include <cstdint>

namespace pq {

// Where and how an image or a text lands on the screen. A form that names a
// position but no pivot scales about that position.
class DrawParams {
public:
    using P = Point<int16_t>;

    DrawParams() = default;
    DrawParams(int16_t x, int16_t y) : DrawParams(P(x, y)) {}
    DrawParams(P position) : position_(position), center_(position) {}
    DrawParams(P position, float opacity)
        : position_(position), center_(position), color_(1.0f, 1.0f, 1.0f, opacity) {}
    DrawParams(P position, Color color) : position_(position), center_(position), color_(color) {}
    DrawParams(P position, P stretch) : position_(position), center_(position), stretch_(stretch) {}
    DrawParams(P position, float xscale, float yscale)
        : position_(position), center_(position), xscale_(xscale), yscale_(yscale) {}
    DrawParams(P position, float xscale, float yscale, float opacity)
        : position_(position), center_(position), xscale_(xscale), yscale_(yscale),
          color_(1.0f, 1.0f, 1.0f, opacity) {}
    DrawParams(P position, P center, float xscale, float yscale, float opacity)
        : position_(position), center_(center), xscale_(xscale), yscale_(yscale),
          color_(1.0f, 1.0f, 1.0f, opacity) {}
    DrawParams(P position, P center, P stretch, float xscale, float yscale, float opacity, float angle)
        : position_(position), center_(center), stretch_(stretch), xscale_(xscale), yscale_(yscale),
          angle_(angle), color_(1.0f, 1.0f, 1.0f, opacity) {}
    DrawParams(P position, P center, P stretch, float xscale, float yscale, Color color, float angle)
        : position_(position), center_(center), stretch_(stretch), xscale_(xscale), yscale_(yscale),
          angle_(angle), color_(color) {}
    DrawParams(float xscale, float yscale, float opacity)
        : xscale_(xscale), yscale_(yscale), color_(1.0f, 1.0f, 1.0f, opacity) {}
    explicit DrawParams(bool flip) : xscale_(flip ? -1.0f : 1.0f) {}
    DrawParams(P position, bool flip) : position_(position), center_(position), xscale_(flip ? -1.0f : 1.0f) {}
    DrawParams(P position, bool flip, float opacity)
        : position_(position), center_(position), xscale_(flip ? -1.0f : 1.0f),
          color_(1.0f, 1.0f, 1.0f, opacity) {}
    DrawParams(P position, bool flip, P center)
        : position_(position), center_(center), xscale_(flip ? -1.0f : 1.0f) {}
    DrawParams(float angle, P position, bool flip, float opacity)
        : position_(position), center_(position), xscale_(flip ? -1.0f : 1.0f), angle_(angle),
          color_(1.0f, 1.0f, 1.0f, opacity) {}
    DrawParams(float angle, P position, float opacity)
        : position_(position), center_(position), angle_(angle), color_(1.0f, 1.0f, 1.0f, opacity) {}

    // The screen box of an image with that pivot and natural size. A negative
    // xscale gives a mirrored box whose left edge lies right of its right edge.
    Rectangle<int16_t> get_rect(P origin, P dimensions) const;

    // Lays these parameters over a parent's: positions add, scales and colours multiply.
    DrawParams operator+(const DrawParams& o) const;
    // Shifts the position and the pivot.
    DrawParams operator+(P offset) const;

    P get_position() const { return position_; }
    P get_center() const { return center_; }
    P get_stretch() const { return stretch_; }
    float get_xscale() const { return xscale_; }
    float get_yscale() const { return yscale_; }
    float get_angle() const { return angle_; }
    const Color& get_color() const { return color_; }

private:
    P position_;
    P center_;
    P stretch_;
    float xscale_ = 1.0f;
    float yscale_ = 1.0f;
    float angle_ = 0.0f;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace pq
