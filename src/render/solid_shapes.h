#pragma once

#include "app/core/point.h"
#include "render/draw_params.h"
#include "render/text.h"

#include <cstdint>

namespace pq {

// Untextured rectangles in one of the named text colours. Every shape ends
// in one solid quad of the renderer per rectangle.
class Geometry {
public:
    virtual ~Geometry() = default;

protected:
    Geometry() = default;
    Geometry(const Geometry&) = default;
    Geometry& operator=(const Geometry&) = default;

    // Nothing for a zero width or height or an opacity of 0 or less.
    static void draw(int16_t x, int16_t y, int16_t width, int16_t height, Text::Color color, float opacity);
    // A natural size laid out by the parameters: a non-zero stretch replaces
    // the size, the scales multiply it (a negative scale gives a negative
    // size), the colour's opacity multiplies the opacity. The position is the
    // top-left corner; the pivot, angle and tint play no part.
    static void draw(const DrawParams& params, int16_t width, int16_t height, Text::Color color, float opacity);
};

// A filled box: window backgrounds, selection highlights, cooldown covers.
class ColorBox : public Geometry {
public:
    ColorBox() = default;
    ColorBox(int16_t width, int16_t height, Text::Color color, float opacity)
        : width_(width), height_(height), color_(color), opacity_(opacity) {}

    void draw(const DrawParams& params) const;

    void set_width(int16_t width) { width_ = width; }
    void set_height(int16_t height) { height_ = height; }
    void set_color(Text::Color color) { color_ = color; }
    void set_opacity(float opacity) { opacity_ = opacity; }

private:
    int16_t width_ = 0;
    int16_t height_ = 0;
    Text::Color color_ = Text::BLACK;
    float opacity_ = 0.0f;
};

// A line one pixel thick and width pixels long, horizontal or vertical:
// text-field cursors, tooltip lines.
class ColorLine : public Geometry {
public:
    ColorLine() = default;
    ColorLine(int16_t width, Text::Color color, float opacity, bool vertical)
        : width_(width), color_(color), opacity_(opacity), vertical_(vertical) {}

    void draw(const DrawParams& params) const;

    void set_width(int16_t width) { width_ = width; }
    void set_color(Text::Color color) { color_ = color; }
    void set_opacity(float opacity) { opacity_ = opacity; }

private:
    int16_t width_ = 0;
    Text::Color color_ = Text::BLACK;
    float opacity_ = 0.0f;
    bool vertical_ = false;
};

// The small health bar above monsters and characters: a black box with a
// white frame and a green fill of 44 pixels at full health.
class MobHpBar : public Geometry {
public:
    // position: the point the bar hangs above; percent: health left, 0 to
    // 100 (values outside are taken as the nearest bound).
    void draw(Point<int16_t> position, int16_t percent) const;
};

}  // namespace pq
