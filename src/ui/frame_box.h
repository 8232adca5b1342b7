#pragma once

#include "render/draw_params.h"
#include "render/text.h"

#include <cstdint>

namespace pq {

// A flat rectangle in one of the named text colours: the covers, highlights,
// list backgrounds and separator lines of the widgets. The top-left corner
// is the params' position; a non-zero stretch replaces the natural size,
// the scales multiply it, and the opacity multiplies the params' alpha.
class FlatBox {
public:
    FlatBox() = default;
    FlatBox(int16_t width, int16_t height, Text::Color color, float opacity)
        : width_(width), height_(height), color_(color), opacity_(opacity) {}

    // A one-pixel line of a length, across or down.
    static FlatBox line(int16_t length, Text::Color color, float opacity, bool vertical) {
        return vertical ? FlatBox(1, length, color, opacity) : FlatBox(length, 1, color, opacity);
    }

    void draw(const DrawParams& params) const;

    void set_width(int16_t width) { width_ = width; }
    int16_t width() const { return width_; }
    int16_t height() const { return height_; }

private:
    int16_t width_ = 0;
    int16_t height_ = 0;
    Text::Color color_ = Text::BLACK;
    float opacity_ = 0.0f;
};

}  // namespace pq
