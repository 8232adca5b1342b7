#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/animation.h"

#include <cstdint>

namespace pq {

// One picture or animation of a map layer, from Map.nx "Obj".
class Obj {
public:
    explicit Obj(NxNode src);

    void draw(Point<int16_t> view, float alpha) const;
    // One fixed 8 ms step of the animation.
    void update() { animation_.update(); }

    uint8_t z() const { return z_; }
    Point<int16_t> position() const { return position_; }
    bool flipped() const { return flipped_; }
    const Animation& animation() const { return animation_; }

private:
    Animation animation_;
    Point<int16_t> position_;
    uint8_t z_ = 0;
    bool flipped_ = false;
};

}  // namespace pq
