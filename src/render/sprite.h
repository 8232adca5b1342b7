#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/animation.h"
#include "render/draw_params.h"

#include <cstdint>

namespace pq {

// An animation with its own draw parameters: a picture placed relative to
// its owner (the offset in the parameters' position, the pivot in their
// centre). A plain value.
class Sprite {
public:
    // One empty frame, default parameters.
    Sprite() = default;
    explicit Sprite(NxNode src) : animation_(src) {}
    Sprite(NxNode src, const DrawParams& params) : animation_(src), params_(params) {}
    // Continues from where the given animation stands.
    Sprite(const Animation& animation, const DrawParams& params) : animation_(animation), params_(params) {}

    // Draws with the parameters shifted by the owner's position.
    void draw(Point<int16_t> parent, float alpha) const;
    // One fixed step; true when the animation's sequence ended.
    bool update() { return animation_.update(); }
    bool update(uint16_t timestep) { return animation_.update(timestep); }

    Point<int16_t> get_dimensions() const { return animation_.get_dimensions(); }
    Point<int16_t> get_origin() const { return animation_.get_origin(); }
    int16_t width() const { return get_dimensions().x(); }
    int16_t height() const { return get_dimensions().y(); }

    const Animation& get_animation() const { return animation_; }
    const DrawParams& get_params() const { return params_; }

private:
    Animation animation_;
    DrawParams params_;
};

}  // namespace pq
