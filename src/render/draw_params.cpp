/*
 * Computes the screen box of an image from its position, pivot, stretch and scale, and combines
 * one set of parameters with another or with an offset. The box maths cuts intermediate results
 * back to 16 bits, so large coordinates wrap rather than clamp.
 */
#include "render/draw_params.h"

namespace pq {

namespace {

// Product in 32-bit float, truncated toward zero, then cut to 16 bits.
int16_t scaled(int16_t value, float scale) {
    const float product = static_cast<float>(value) * scale;
    // The negated form also sends NaN here, since NaN fails both comparisons; converting it or an
    // out-of-range float to int32_t would be undefined.
    if (!(product > -2147483648.0f && product < 2147483648.0f)) {
        return 0;
    }
    return static_cast<int16_t>(static_cast<int32_t>(product));
}

int16_t add16(int32_t a, int32_t b) {
    return static_cast<int16_t>(a + b);
}

}  // namespace

Rectangle<int16_t> DrawParams::get_rect(P origin, P dimensions) const {
    const int16_t w = stretch_.x() != 0 ? stretch_.x() : dimensions.x();
    const int16_t h = stretch_.y() != 0 ? stretch_.y() : dimensions.y();
    const int16_t cx = center_.x();
    const int16_t cy = center_.y();
    const int16_t dx = static_cast<int16_t>(position_.x() - cx - origin.x());
    const int16_t dy = static_cast<int16_t>(position_.y() - origin.y() - cy);
    // Edges are scaled as distances from the pivot. With position and pivot at 100, origin 10,
    // width 40 and xscale -1, dx is -10, so left is 110 and right is 70.
    const int16_t left = add16(cx, scaled(dx, xscale_));
    const int16_t top = add16(cy, scaled(dy, yscale_));
    const int16_t right = add16(cx, scaled(add16(dx, w), xscale_));
    const int16_t bottom = add16(cy, scaled(add16(dy, h), yscale_));
    return Rectangle<int16_t>(left, right, top, bottom);
}

DrawParams DrawParams::operator+(const DrawParams& o) const {
    DrawParams r = *this;
    r.position_ = position_ + o.position_;
    r.center_ = center_ + o.center_;
    r.stretch_ = stretch_ + o.stretch_;
    r.xscale_ = xscale_ * o.xscale_;
    r.yscale_ = yscale_ * o.yscale_;
    r.angle_ = angle_ + o.angle_;
    r.color_ = color_ * o.color_;
    return r;
}

DrawParams DrawParams::operator+(P offset) const {
    DrawParams r = *this;
    r.position_ = position_ + offset;
    r.center_ = center_ + offset;
    return r;
}

}  // namespace pq
