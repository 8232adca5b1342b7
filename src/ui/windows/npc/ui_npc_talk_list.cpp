// The NPC talk window's list of a selection step (bullets, quest marks, the
// highlight of the item under the cursor, the choice) and the pictures
// inside its text.
#include "ui/windows/npc/ui_npc_talk.h"

#include "data/cache/item_data.h"
#include "render/solid_shapes.h"
#include "ui/widgets/chat_balloon.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

constexpr int16_t NPC_LIST_HIGHLIGHT_WIDTH = 360;
constexpr float NPC_LIST_HIGHLIGHT_OPACITY = 0.3f;

Texture npc_inline_picture(uint8_t kind, int32_t id) {
    // Items show their plain icon here, not the raw one of chat balloons.
    if (kind == 0)
        return ItemData::get(id).get_icon(false);
    return load_inline_icon(kind, id);
}

}  // namespace

// Reads hovered_ as send_cursor_to_list left it. Scroll mode draws the highlight and nothing else;
// otherwise each selection also gets its bullet and its quest mark.
void UINpcTalk::draw_list(Point<int16_t> position) const {
    const ColorBox highlight(NPC_LIST_HIGHLIGHT_WIDTH, ROW_HEIGHT, Text::PALE_SKY_BLUE, NPC_LIST_HIGHLIGHT_OPACITY);
    const int32_t x = position.x();
    const int32_t y = position.y();
    const auto at = [](int32_t px, int32_t py) {
        return Point<int16_t>(static_cast<int16_t>(px), static_cast<int16_t>(py));
    };
    if (scroll_mode_) {
        // Only the highlight, and only while its row shows.
        if (hovered_ < 0 || static_cast<size_t>(hovered_) >= selections_.size())
            return;
        // The scrolled distance comes off here: at scroll_offset_ 2 the row sits two ROW_HEIGHT
        // higher. send_cursor_to_list must subtract the same amount, or highlight and clickable
        // band drift apart.
        const int32_t row_y = y + selections_[static_cast<size_t>(hovered_)].prefix_height + 3 -
                              ROW_HEIGHT * int32_t{scroll_offset_};
        const int32_t top = y + top_.height();
        // An overlap test rather than a containment test, so a row cut by the upper or lower edge
        // is still highlighted.
        if (top - 1 < row_y + ROW_HEIGHT && row_y < top - 19 + content_height_)
            highlight.draw(DrawParams(at(x + 126, row_y)));
        return;
    }
    const ColorBox bullet(4, 4, Text::MEDIUM_GREY, 1.0f);
    for (size_t i = 0; i < selections_.size(); ++i) {
        const Selection& selection = selections_[i];
        const int32_t row_y = y + selection.prefix_height + 32;
        bullet.draw(DrawParams(at(x + 153, row_y + 4)));
        if (selection.mark != SelectionMark::NONE) {
            const Animation& mark = marks_[static_cast<size_t>(selection.mark)];
            if (mark.get_dimensions().x() > 0)
                mark.draw(DrawParams(at(x + 160, row_y + 8)), 1.0f);
        }
        // hovered_ is -1 with no row under the cursor, which matches no index. Drawn after bullet
        // and mark, the translucent bar tints them too.
        if (static_cast<int32_t>(i) == hovered_)
            highlight.draw(DrawParams(at(x + 130, row_y)));
    }
}

// Finds the row under the cursor and, on a click, answers with it. hovered_ is cleared first, so a
// cursor off the list leaves no highlight behind. The first matching band wins.
Cursor::State UINpcTalk::send_cursor_to_list(bool clicked, Point<int16_t> cursor) {
    hovered_ = -1;
    const Point<int16_t> p = get_position();
    const int32_t x = p.x();
    const int32_t y = p.y();
    const int32_t left = scroll_mode_ ? x + 162 : x + 166;
    const int32_t shift = ROW_HEIGHT * int32_t{scroll_offset_};
    // Both modes start the band 4 pixels above the drawn row: -1 against the 3 in draw_list, and
    // 28 against 32. With both ends counted a band is 25 pixels high, from 28 to 52 for example.
    const int32_t top0 = scroll_mode_ ? y - shift - 1 : y + 28;
    const int32_t bottom0 = scroll_mode_ ? y - shift + 23 : y + 52;
    const int32_t rows_top = y + top_.height() - 1;
    const int32_t rows_bottom = y + top_.height() + content_height_ - 19;
    if (cursor.x() < left || cursor.x() > left + TEXT_WIDTH)
        return Cursor::IDLE;
    for (size_t i = 0; i < selections_.size(); ++i) {
        const int32_t band_top = top0 + selections_[i].prefix_height;
        const int32_t band_bottom = bottom0 + selections_[i].prefix_height;
        if (scroll_mode_ && (band_bottom < rows_top || band_top > rows_bottom))
            continue;
        if (cursor.y() < band_top || cursor.y() > band_bottom)
            continue;
        hovered_ = static_cast<int32_t>(i);
        if (!clicked)
            return Cursor::CANCLICK;
        // Copied, not referenced, so the choice stays intact even if answering it clears or
        // refills selections_.
        const Selection chosen = selections_[i];
        answer_selection(chosen);
        return Cursor::IDLE;
    }
    return Cursor::IDLE;
}

void UINpcTalk::draw_inline_icons(Point<int16_t> text_position, Range clip) const {
    for (const TextLayout::Icon& icon : text_.inline_icons()) {
        if (icon.id < 1)
            continue;
        const Texture picture = npc_inline_picture(icon.kind, icon.id);
        const int32_t w = picture.width();
        const int32_t h = picture.height();
        if (w <= 0 || h <= 0)
            continue;
        const int32_t box = icon.size;
        // Pictures shrink but never grow: 64 by 32 in a box of 32 gets scale 0.5 and becomes 32 by
        // 16, then sits 8 pixels down to be centred.
        float scale = 1.0f;
        if (std::max(w, h) > box)
            scale = static_cast<float>(box) / static_cast<float>(std::max(w, h));
        const auto scaled_w = static_cast<int32_t>(static_cast<float>(w) * scale);
        const auto scaled_h = static_cast<int32_t>(static_cast<float>(h) * scale);
        const int32_t top = text_position.y() + icon.position.y() + (box - scaled_h) / 2;
        // A picture is drawn whole or not at all: one that crosses either end of clip is left out
        // rather than cut.
        if (top < clip.first() || top + scaled_h > clip.second())
            continue;
        // The origin is scaled along with the picture, or a shrunken one would land off its box:
        // an origin y of 32 at scale 0.5 adds 16.
        const Point<int16_t> origin = picture.get_origin();
        const auto draw_x = static_cast<int32_t>(static_cast<float>(text_position.x() + icon.position.x() +
                                                                    (box - scaled_w) / 2) +
                                                 static_cast<float>(origin.x()) * scale);
        const auto draw_y = static_cast<int32_t>(static_cast<float>(top) + static_cast<float>(origin.y()) * scale);
        picture.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(draw_x), static_cast<int16_t>(draw_y)), scale,
                                scale));
    }
}

}  // namespace pq
