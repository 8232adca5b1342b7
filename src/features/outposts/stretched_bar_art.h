#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"

#include <cstdint>

namespace pq {

class Text;

// A bar of three pictures, the children "left", "mid" and "right" of one
// node, whose middle stretches to any width: ground rings, label boxes and
// screen pills.
class StretchedBarArt {
public:
    StretchedBarArt() = default;
    explicit StretchedBarArt(NxNode source);

    // "left" at the position, "right" ending at x + width, and "mid" between
    // them stretched to what is left over (none when nothing is). Missing
    // pictures draw nothing.
    void draw(Point<int16_t> position, int16_t width, int16_t left_width, int16_t right_width, float opacity) const;

private:
    Texture left_;
    Texture mid_;
    Texture right_;
};

// A text centred on x on a dark plate of the text's width plus 8 and 14
// pixels high, top at y, with a one-pixel shoulder on either side.
void draw_text_plate(const Text& text, int16_t x, int16_t y);

}  // namespace pq
