#pragma once

#include "data/nx/nx_node.h"
#include "render/animation.h"

#include <cstdint>

namespace pq {

// One background picture of a map: tiled, scrolled with parallax or drifting
// by itself. Map obstacles use the same picture without blending.
class Background {
public:
    // The "type" of the node: which axes tile and which one drifts.
    enum Type : int32_t {
        PLAIN,
        TILE_H,
        TILE_V,
        TILE_HV,
        TILE_H_MOVE_H,
        TILE_V_MOVE_V,
        TILE_HV_MOVE_H,
        TILE_HV_MOVE_V
    };

    // The anchor of one axis at a frame, before tiling wraps it.
    struct Anchor {
        int32_t x = 0;
        int32_t y = 0;
    };

    Background() = default;
    // read_blend false: the additive flag of the sprite is not read (obstacles).
    explicit Background(NxNode src, bool read_blend = true);

    void draw(double view_x, double view_y, float alpha) const;
    // One fixed 8 ms step.
    void update();
    // Back to the first frame of the animation.
    void reset_animation() { animation_.reset(); }

    // Where the picture's first copy lies at this frame, before wrapping.
    Anchor anchor(double view_x, double view_y, float alpha) const;

    bool is_empty() const { return empty_; }
    bool is_additive() const { return additive_; }
    bool is_animated() const { return animated_; }
    // The spacing of the copies, stretched when tiled below MIN_TILE_STEP.
    int16_t cx() const { return cx_; }
    int16_t cy() const { return cy_; }
    int16_t htile() const { return htile_; }
    int16_t vtile() const { return vtile_; }
    float opacity() const { return opacity_; }
    double x() const { return x_; }
    double y() const { return y_; }
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    const Animation& animation() const { return animation_; }

private:
    int16_t view_width_ = 0;
    int16_t view_height_ = 0;
    int16_t half_width_ = 0;
    int16_t half_height_ = 0;
    Animation animation_;
    bool animated_ = false;
    // No picture at all: nothing to draw, so the tiling loops are skipped.
    bool empty_ = true;
    int16_t cx_ = 1;
    int16_t cy_ = 1;
    double rx_ = 0.0;
    double ry_ = 0.0;
    int16_t htile_ = 1;
    int16_t vtile_ = 1;
    // How many times a tiled axis stretches a picture with a tiny spacing.
    int16_t stretch_x_ = 1;
    int16_t stretch_y_ = 1;
    float opacity_ = 0.0f;
    bool flipped_ = false;
    bool additive_ = false;
    double x_ = 0.0;
    double y_ = 0.0;
    double last_x_ = 0.0;
    double last_y_ = 0.0;
    double hspeed_ = 0.0;
    double vspeed_ = 0.0;
};

}  // namespace pq
