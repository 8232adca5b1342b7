/*
 * Combines the box and the draw parameters into one flat rectangle, skipping invisible ones.
 */
#include "ui/frame_box.h"

#include "render/graphics_gl.h"

namespace pq {

void FlatBox::draw(const DrawParams& params) const {
    const Point<int16_t> stretch = params.get_stretch();
    // Each axis falls back on its own, so a stretch of (200, 0) keeps height_.
    const int16_t w = stretch.x() != 0 ? stretch.x() : width_;
    const int16_t h = stretch.y() != 0 ? stretch.y() : height_;
    // The cast truncates: 3 at scale 0.25 becomes 0 and nothing is drawn.
    const auto sw = static_cast<int16_t>(w * params.get_xscale());
    const auto sh = static_cast<int16_t>(h * params.get_yscale());
    const float alpha = opacity_ * params.get_color().a();
    if (sw == 0 || sh == 0 || alpha <= 0.0f) {
        return;
    }
    const Text::Rgb& rgb = Text::rgb(color_);
    const Point<int16_t> at = params.get_position();
    GraphicsGL::get().draw_rectangle(at.x(), at.y(), sw, sh, rgb.r, rgb.g, rgb.b, alpha);
}

}  // namespace pq
