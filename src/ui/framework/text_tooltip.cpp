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
    const auto c = static_cast<int16_t>(px + w / 2);

    if (f == 18) {
        frame_.draw({c, static_cast<int16_t>(py + f - 7)}, static_cast<int16_t>(w - 19), static_cast<int16_t>(f - 18));
        cover_.draw(at(px - 5, py - 2), Range(0, static_cast<int16_t>(f + 2)));
        shown_.draw(at(px - 1, py - 2));
    } else {
        frame_.draw({c, static_cast<int16_t>(py + f - 6)}, static_cast<int16_t>(w - 19), static_cast<int16_t>(f - 17));
        const DrawParams cover_at = at(px - 5, py - 2);
        if (cover_.height() < f)
            cover_.draw(cover_at);
        else
            cover_.draw(cover_at, Range(0, static_cast<int16_t>(f / 2 - 12)));
        shown_.draw(at(px, py + 1));
    }
}

}  // namespace pq
