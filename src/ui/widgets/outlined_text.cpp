/*
 * Builds an outline by drawing the same string four times, each copy shifted by one pixel, under
 * the real text. All five texts share font and alignment and change their string together, so the
 * copies stay lined up.
 */
#include "ui/widgets/outlined_text.h"

#include "render/draw_params.h"

namespace pq {

OutlinedText::OutlinedText(Text::Font font, Text::Alignment alignment, Text::Color inner, Text::Color outline)
    : inner_(font, alignment, inner, "", 0, true, 0),
      outline_{Text(font, alignment, outline, "", 0, true, 0), Text(font, alignment, outline, "", 0, true, 0),
               Text(font, alignment, outline, "", 0, true, 0), Text(font, alignment, outline, "", 0, true, 0)} {}

void OutlinedText::change_text(const std::string& text) {
    inner_.change_text(text);
    for (Text& copy : outline_) {
        copy.change_text(text);
    }
}

void OutlinedText::change_color(Text::Color color) { inner_.change_color(color); }

void OutlinedText::draw(Point<int16_t> position) const {
    const int16_t x = position.x();
    const int16_t y = position.y();
    // The copies go first, since a later one would paint over the inner text. At (50, 20) they
    // land on (49, 20), (51, 20), (50, 19) and (50, 21).
    outline_[0].draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x - 1), y)));
    outline_[1].draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x + 1), y)));
    outline_[2].draw(DrawParams(Point<int16_t>(x, static_cast<int16_t>(y - 1))));
    outline_[3].draw(DrawParams(Point<int16_t>(x, static_cast<int16_t>(y + 1))));
    inner_.draw(DrawParams(position));
}

}  // namespace pq
