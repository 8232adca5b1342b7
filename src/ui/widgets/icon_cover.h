#pragma once

#include "app/core/point.h"
#include "render/solid_shapes.h"

#include <cstdint>

namespace pq {

// The dark box that rises over (GROW) or falls from (SHRINK) a 30 x 30 icon
// while a timed effect runs: the buff list's countdowns.
class IconCover {
public:
    enum Type : uint8_t { GROW = 0, SHRINK = 1 };

    // duration in milliseconds; 8 or less completes in one update.
    IconCover(Type type, int32_t duration);

    // One 8 ms step; the fill stops once it has passed its end.
    void update();
    // position: the icon area's top-left corner; alpha: the part of the
    // current step that has passed.
    void draw(Point<int16_t> position, float alpha) const;

    float get_fill() const { return fill_; }

private:
    ColorBox cover_;
    float fill_ = 0.0f;
    float previous_fill_ = 0.0f;
    float step_ = 1.0f;
    Type type_;
};

}  // namespace pq
