/*
 * Turns boxes, lines and the health bar into solid rectangles sent to the shared GraphicsGL. Boxes
 * and lines go through the DrawParams overload, which works out size and opacity, then through the
 * plain overload, which drops invisible shapes and looks up the colour. The health bar bypasses
 * both with fixed pixel offsets and literal colours.
 */
#include "render/solid_shapes.h"

#include "render/graphics_gl.h"

#include <algorithm>

namespace pq {

namespace {

// Product truncated toward zero to 16 bits; 0 when it does not fit.
int16_t scaled(int16_t value, float scale) {
    const float product = static_cast<float>(value) * scale;
    // The negated form also catches NaN, which fails both comparisons.
    if (!(product > -32769.0f && product < 32768.0f)) {
        return 0;
    }
    return static_cast<int16_t>(product);
}

void rectangle(int32_t x, int32_t y, int32_t width, int32_t height, float r, float g, float b, float a) {
    GraphicsGL::get().draw_rectangle(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(width),
                                     static_cast<int16_t>(height), r, g, b, a);
}

}  // namespace

void Geometry::draw(int16_t x, int16_t y, int16_t width, int16_t height, Text::Color color, float opacity) {
    if (width == 0 || height == 0 || !(opacity > 0.0f)) {
        return;
    }
    const Text::Rgb& rgb = Text::rgb(color);
    GraphicsGL::get().draw_rectangle(x, y, width, height, rgb.r, rgb.g, rgb.b, opacity);
}

void Geometry::draw(const DrawParams& params, int16_t width, int16_t height, Text::Color color, float opacity) {
    const Point<int16_t> stretch = params.get_stretch();
    // Each axis is chosen alone: width 100 with stretch (0, 8) and scales (-0.5, 1) gives -50 by
    // 8.
    const int16_t w = stretch.x() != 0 ? stretch.x() : width;
    const int16_t h = stretch.y() != 0 ? stretch.y() : height;
    const int16_t scaled_width = scaled(w, params.get_xscale());
    if (scaled_width == 0) {
        return;
    }
    const int16_t scaled_height = scaled(h, params.get_yscale());
    if (scaled_height == 0) {
        return;
    }
    const float alpha = opacity * params.get_color().a();
    if (!(alpha > 0.0f)) {
        return;
    }
    const Point<int16_t> position = params.get_position();
    draw(position.x(), position.y(), scaled_width, scaled_height, color, alpha);
}

void ColorBox::draw(const DrawParams& params) const {
    Geometry::draw(params, width_, height_, color_, opacity_);
}

void ColorLine::draw(const DrawParams& params) const {
    // The thickness 1 is scaled too: a y scale of 0.5 truncates a horizontal line to height 0, so
    // nothing is drawn.
    if (vertical_) {
        Geometry::draw(params, 1, width_, color_, opacity_);
    } else {
        Geometry::draw(params, width_, 1, color_, opacity_);
    }
}

void MobHpBar::draw(Point<int16_t> position, int16_t percent) const {
    const int32_t x = position.x();
    const int32_t y = position.y();
    // Box, frame and fill are issued back to front; one black pixel stays between frame and fill
    // on each side.
    rectangle(x - 25, y - 30, 50, 10, 0.0f, 0.0f, 0.0f, 1.0f);
    rectangle(x - 24, y - 29, 48, 1, 1.0f, 1.0f, 1.0f, 1.0f);
    rectangle(x - 24, y - 22, 48, 1, 1.0f, 1.0f, 1.0f, 1.0f);
    rectangle(x - 24, y - 28, 1, 6, 1.0f, 1.0f, 1.0f, 1.0f);
    rectangle(x + 23, y - 28, 1, 6, 1.0f, 1.0f, 1.0f, 1.0f);

    const int16_t bounded = std::clamp<int16_t>(percent, 0, 100);
    // Truncates: 50 percent gives 22 pixels, 2 percent gives 0.88 and so no fill.
    const auto fill = static_cast<int16_t>(static_cast<float>(bounded) * 44.0f / 100.0f);
    if (fill != 0) {
        rectangle(x - 22, y - 27, fill, 3, 0.0f, 1.0f, 0.0f, 1.0f);
        rectangle(x - 22, y - 24, fill, 1, 0.0f, 0.5f, 0.0f, 1.0f);
    }
}

}  // namespace pq
