/*
 * Draws stretchable three-part bars and dark text plates for the outpost display. Both work out
 * edges in 32 bits and clamp them to 16 only when drawing, so positions near the limits don't
 * wrap.
 */
#include "features/outposts/stretched_bar_art.h"

#include "render/color.h"
#include "render/draw_params.h"
#include "render/solid_shapes.h"
#include "render/text.h"

#include <algorithm>

namespace pq {

namespace {

using P = Point<int16_t>;

int16_t plate_clamp16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

constexpr float TEXT_PLATE_OPACITY = 0.85f;
constexpr int16_t TEXT_PLATE_HEIGHT = 14;
constexpr int16_t TEXT_PLATE_PADDING = 8;

}  // namespace

StretchedBarArt::StretchedBarArt(NxNode source) : left_(source["left"]), mid_(source["mid"]), right_(source["right"]) {}

void StretchedBarArt::draw(P position, int16_t width, int16_t left_width, int16_t right_width, float opacity) const {
    const Color colour(1.0f, 1.0f, 1.0f, opacity);
    left_.draw(DrawParams(position, colour));
    // A width of 100 with caps of 16 leaves 68. At zero or below the middle is skipped, and caps
    // wider than the bar overlap.
    const int32_t middle = static_cast<int32_t>(width) - left_width - right_width;
    if (middle > 0) {
        const P at(plate_clamp16(position.x() + left_width), position.y());
        mid_.draw(DrawParams(at, at, P(plate_clamp16(middle), 0), 1.0f, 1.0f, colour, 0.0f));
    }
    right_.draw(DrawParams(P(plate_clamp16(position.x() + width - right_width), position.y()), colour));
}

void draw_text_plate(const Text& text, int16_t x, int16_t y) {
    const int32_t w = text.width() + TEXT_PLATE_PADDING;
    // The plate is placed by its own width, while the text gets x itself and so must be
    // centre-aligned. A text of 50 gives w 58, from x - 29 to x + 29.
    const int32_t left = x - w / 2;
    ColorBox(plate_clamp16(w), TEXT_PLATE_HEIGHT, Text::BLACK, TEXT_PLATE_OPACITY)
        .draw(DrawParams(plate_clamp16(left), y));
    const ColorBox shoulder(1, TEXT_PLATE_HEIGHT - 2, Text::BLACK, TEXT_PLATE_OPACITY);
    const auto below = plate_clamp16(y + 1);
    shoulder.draw(DrawParams(plate_clamp16(left - 1), below));
    shoulder.draw(DrawParams(plate_clamp16(left + w), below));
    text.draw(DrawParams(x, plate_clamp16(y - 6)));
}

}  // namespace pq
