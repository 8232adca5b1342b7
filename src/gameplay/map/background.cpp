#include "gameplay/map/background.h"

#include "app/core/constants.h"
#include "data/nx/nx_files.h"
#include "gameplay/map/tile_stretch.h"
#include "render/graphics_gl.h"

#include <cmath>
#include <limits>
#include <string>

namespace pq {

namespace {

double interpolated(double previous, double current, float alpha) {
    if (alpha <= 0.0f) {
        return previous;
    }
    if (alpha >= 1.0f || previous == current) {
        return current;
    }
    return previous * (1.0 - alpha) + current * alpha;
}

// The axis anchor: a still axis scrolls with parallax around the view's
// middle; a drifting one follows the camera plus its own drift.
int32_t axis_anchor(double speed, double half, double view, double rate, double value) {
    const double shift = speed == 0.0 ? (half - view) * rate / 100.0 + half : view;
    const double sum = std::round(value + shift);
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(sum < low ? low : sum > high ? high : sum);
}

// Wraps a tiled axis into [-spacing, 0] as the one-copy-at-a-time loops
// would, without looping.
int32_t wrap_tiled(int32_t v, int32_t spacing) {
    if (v > 0) {
        v -= static_cast<int32_t>((static_cast<int64_t>(v) + spacing - 1) / spacing * spacing);
    }
    if (v < -spacing) {
        v += static_cast<int32_t>((static_cast<int64_t>(-spacing) - v + spacing - 1) / spacing * spacing);
    }
    return v;
}

// Keeps a drifting axis within one tile spacing; both step values move by
// the same whole spacings, so the wrapped draw shows the same picture.
void wrap_drift(double& value, double& last, int16_t spacing) {
    if (spacing <= 0 || (value >= 0.0 && value < spacing)) {
        return;
    }
    const double shift = std::floor(value / spacing) * spacing;
    value -= shift;
    last -= shift;
}

}  // namespace

Background::Background(NxNode src, bool read_blend) {
    const Constants& constants = Constants::get();
    view_width_ = constants.get_uiwidth();
    view_height_ = constants.get_uiheight();
    half_width_ = static_cast<int16_t>(view_width_ / 2);
    half_height_ = static_cast<int16_t>(view_height_ / 2);

    animated_ = src["ani"].get_bool();
    const NxNode sprite =
        nx_map["Back"][src["bS"] + ".img"][animated_ ? "ani" : "back"][src["no"]];
    animation_ = Animation(sprite);
    const Point<int16_t> size = animation_.get_dimensions();
    empty_ = size.x() <= 0 || size.y() <= 0;

    opacity_ = src["a"].to_float();
    if (read_blend) {
        additive_ = sprite["blend"].get_bool() || sprite["0"]["blend"].get_bool();
    }
    flipped_ = src["f"].get_bool();
    cx_ = src["cx"].to_int16();
    cy_ = src["cy"].to_int16();
    rx_ = src["rx"].to_double();
    ry_ = src["ry"].to_double();
    x_ = last_x_ = src["x"].to_double();
    y_ = last_y_ = src["y"].to_double();
    int32_t type = src["type"].to_int32();
    if (type < PLAIN || type > TILE_HV_MOVE_V) {
        type = PLAIN;
    }

    // A negative spacing counts as none, so the wrap always ends.
    if (cx_ <= 0) {
        cx_ = std::max<int16_t>(size.x(), 1);
    }
    if (cy_ <= 0) {
        cy_ = std::max<int16_t>(size.y(), 1);
    }

    const auto across = static_cast<int16_t>(view_width_ / cx_ + 3);
    const auto down = static_cast<int16_t>(view_height_ / cy_ + 3);
    switch (type) {
        case TILE_H:
            htile_ = across;
            break;
        case TILE_V:
            vtile_ = down;
            break;
        case TILE_HV:
            htile_ = across;
            vtile_ = down;
            break;
        case TILE_H_MOVE_H:
            htile_ = across;
            hspeed_ = rx_ * 0.0625;
            break;
        case TILE_V_MOVE_V:
            vtile_ = down;
            vspeed_ = ry_ * 0.0625;
            break;
        case TILE_HV_MOVE_H:
            htile_ = across;
            vtile_ = down;
            hspeed_ = rx_ * 0.0625;
            break;
        case TILE_HV_MOVE_V:
            htile_ = across;
            vtile_ = down;
            vspeed_ = ry_ * 0.0625;
            break;
        default:
            break;
    }
    // A tiled axis with a tiny spacing steps in a whole multiple of it, the
    // picture stretched alike.
    if (htile_ > 1) {
        stretch_x_ = tile_stretch(cx_);
        cx_ = static_cast<int16_t>(cx_ * stretch_x_);
        htile_ = static_cast<int16_t>(view_width_ / cx_ + 3);
    }
    if (vtile_ > 1) {
        stretch_y_ = tile_stretch(cy_);
        cy_ = static_cast<int16_t>(cy_ * stretch_y_);
        vtile_ = static_cast<int16_t>(view_height_ / cy_ + 3);
    }
}

Background::Anchor Background::anchor(double view_x, double view_y, float alpha) const {
    return {axis_anchor(hspeed_, half_width_, view_x, rx_, interpolated(last_x_, x_, alpha)),
            axis_anchor(vspeed_, half_height_, view_y, ry_, interpolated(last_y_, y_, alpha))};
}

void Background::draw(double view_x, double view_y, float alpha) const {
    if (empty_) {
        return;
    }
    Anchor at = anchor(view_x, view_y, alpha);
    if (htile_ > 1) {
        at.x = wrap_tiled(at.x, cx_);
    }
    if (vtile_ > 1) {
        at.y = wrap_tiled(at.y, cy_);
    }

    GraphicsGL& gl = GraphicsGL::get();
    if (additive_) {
        gl.set_additive(true);
    }
    // Positions are worked out wide: a copy beyond the 16-bit range is off
    // every screen, and wrapping it would bring it back on.
    constexpr int32_t limit = std::numeric_limits<int16_t>::max();
    const float xscale = static_cast<float>(flipped_ ? -stretch_x_ : stretch_x_);
    const auto yscale = static_cast<float>(stretch_y_);
    for (int32_t column = 0; column < htile_; ++column) {
        const int32_t x = at.x + column * cx_;
        if (x > limit || x < -limit) {
            break;
        }
        for (int32_t row = 0; row < vtile_; ++row) {
            const int32_t y = at.y + row * cy_;
            if (y > limit || y < -limit) {
                break;
            }
            const Point<int16_t> position(static_cast<int16_t>(x), static_cast<int16_t>(y));
            animation_.draw(DrawParams(position, position, Point<int16_t>(), xscale, yscale, opacity_ / 255.0f, 0.0f),
                            alpha);
        }
    }
    if (additive_) {
        gl.set_additive(false);
    }
}

void Background::update() {
    last_x_ = x_;
    last_y_ = y_;
    x_ += hspeed_;
    y_ += vspeed_;
    // The moving axis is always tiled, so drift beyond one spacing changes
    // nothing on screen; keeping it small keeps the draw in range forever.
    if (hspeed_ != 0.0) {
        wrap_drift(x_, last_x_, cx_);
    }
    if (vspeed_ != 0.0) {
        wrap_drift(y_, last_y_, cy_);
    }
    animation_.update();
}

}  // namespace pq
