#include "ui/framework/text_tooltip.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "render/range.h"
#include "ui/framework/ui_element.h"

#include <algorithm>
#include <utility>

namespace pq {

namespace {

DrawParams at(int32_t x, int32_t y) {
    return DrawParams(Point<int16_t>(static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// Where the glyphs of the tooltip's 12-pixel font lie around the text's
// box: the first line's accents and inline icons reach 3 pixels below its
// top, the last line's descenders 4 pixels below its height. The frame
// keeps a pixel of room beyond them on every side.
constexpr int32_t INK_TOP = 3;
constexpr int32_t INK_BELOW = 4;
constexpr int32_t ROOM = 1;

}  // namespace

TextTooltip::TextTooltip() {
    const NxNode frame = nx_ui["UIToolTip.img"]["Item"]["Frame2"];
    frame_ = NineFrame(frame);
    cover_ = Texture(frame["cover"]);
}

bool TextTooltip::set_text(std::string text, int16_t maxwidth, bool formatted, int16_t line_adjust) {
    if (text == text_)
        return false;
    text_ = std::move(text);
    if (text_.empty())
        return false;
    shown_ = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, text_, maxwidth, formatted, line_adjust);
    return true;
}

void TextTooltip::draw(Point<int16_t> position) const {
    if (shown_.empty())
        return;

    const int16_t w = shown_.width();
    const int16_t h = shown_.height();
    const int16_t f = std::max<int16_t>(h, 18);

    // Keep the box inside the UI area; it is only ever moved left or up.
    const Point<int16_t> screen = ui_screen_size();
    int32_t x = position.x();
    int32_t y = position.y();
    const int32_t over_x = x + w + 21 - screen.x();
    if (over_x > 0)
        x -= over_x;
    const int32_t over_y = y + f + 40 - screen.y();
    if (over_y > 0)
        y -= over_y;
    const auto px = static_cast<int16_t>(x);
    const auto py = static_cast<int16_t>(y);

    // The text sits by the number of lines; the frame is placed from the
    // text's real extent, not from its height rounded to whole tiles, so
    // every line stands inside it whatever the art's tile size.
    const bool one_line = f == 18;
    const int32_t tx = one_line ? px - 1 : px;
    const int32_t ty = one_line ? py - 2 : py + 1;
    frame_.draw_around(Rectangle<int16_t>(clamp16(tx - ROOM), clamp16(tx + w + ROOM), clamp16(ty + INK_TOP - ROOM),
                                          clamp16(ty + h + INK_BELOW + ROOM)));

    const DrawParams cover_at = at(px - 5, py - 2);
    if (one_line)
        cover_.draw(cover_at, Range(0, static_cast<int16_t>(f + 2)));
    else if (cover_.height() < f)
        cover_.draw(cover_at);
    else
        cover_.draw(cover_at, Range(0, static_cast<int16_t>(f / 2 - 12)));
    shown_.draw(at(tx, ty));
}

}  // namespace pq
