/*
 * Draws a character's name, with its level when known, on either a textured plate or a plain dark
 * one. set_styled loads the plate pieces and an optional text colour; draw picks the plate by
 * whether a piece is valid. The label text is cached with the level it was built for, so draw
 * rebuilds it only when that level changes.
 */
#include "character/char_name_tag.h"

#include "character/level_gap_color.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "render/graphics_gl.h"

#include <algorithm>

namespace pq {

namespace {

Text make_label(const std::string& text) { return Text(Text::REGULAR_13, Text::CENTER, Text::WHITE, text, 0, true); }

// The integer value of a node, or false when it holds none: the getter gives
// its default back for a value it cannot read, so two defaults tell.
bool read_integer(NxNode node, int64_t& value) {
    // A stored 7 comes back as 7 both times, while an unreadable value comes back as 0 and then 1.
    const int64_t a = node.get_integer(0);
    const int64_t b = node.get_integer(1);
    if (a != b) {
        return false;
    }
    value = a;
    return true;
}

}  // namespace

// The label is built from name_ because the parameter has been moved from, so name_ must be
// declared before label_.
CharNameTag::CharNameTag(std::string name) : name_(std::move(name)), label_(make_label(name_)) {}

bool CharNameTag::is_styled() const { return left_.is_valid() || middle_.is_valid() || right_.is_valid(); }

void CharNameTag::set_styled(bool styled) {
    if (!styled) {
        return;
    }
    const NxNode tags = nx_ui["NameTag.img"];
    NxNode style;
    // The names are tried in order of preference, and the first node that has children wins. If
    // none does, the tag stays as it was.
    for (const char* name : {"11", "0", "1", "2", "3", "4", "5", "10"}) {
        const NxNode candidate = tags[name];
        if (candidate.exists() && candidate.size() > 0) {
            style = candidate;
            break;
        }
    }
    if (!style.exists()) {
        return;
    }
    label_ = make_label(name_);
    // The new label holds the bare name, so the remembered level is cleared to make the next draw
    // add a known level again.
    shown_level_ = 0;
    left_ = Texture(style["w"]);
    middle_ = Texture(style["c"]);
    right_ = Texture(style["e"]);
    const NxNode clr = style["clr"];
    int64_t value = 0;
    if (clr.exists() && read_integer(clr, value)) {
        // The colour is packed as alpha, red, green, blue from the top byte down: 0x80FF4000 gives
        // red 255, green 64, blue 0 and alpha 128. An alpha of 0 is taken as opaque, so a plain
        // 0x00FFFFFF stays visible.
        const auto argb = static_cast<uint32_t>(value);
        const auto alpha = static_cast<uint8_t>(argb >> 24);
        style_color_ = Color(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                             static_cast<uint8_t>(argb), alpha == 0 ? uint8_t{255} : alpha);
    }
}

void CharNameTag::draw(Point<int16_t> position, uint16_t level, uint16_t player_level) const {
    if (level != shown_level_) {
        shown_level_ = level;
        label_.change_text(level != 0 ? "Lv " + std::to_string(level) + " " + name_ : name_);
    }
    const int32_t x = position.x();
    const int32_t y = position.y();
    const int32_t w = label_.width();
    const auto at = [](int32_t px, int32_t py) {
        return Point<int16_t>(static_cast<int16_t>(px), static_cast<int16_t>(py));
    };
    Color color = style_color_;
    if (is_styled()) {
        // At least one pixel is used for the middle piece, even when the label is empty. For a
        // width of 60 the left and middle pieces are placed at x - 30 and the right one at x + 30.
        const int32_t m = std::max(w, 1);
        const int32_t h = m / 2;
        left_.draw(DrawParams(at(x - h, y + 1)));
        middle_.draw(DrawParams(at(x - h, y + 1), at(m, 0)));
        right_.draw(DrawParams(at(x + h, y + 1)));
    } else {
        const int32_t h = w / 2;
        constexpr float r = 24.0f / 255.0f;
        constexpr float g = 20.0f / 255.0f;
        constexpr float b = 36.0f / 255.0f;
        GraphicsGL& gl = GraphicsGL::get();
        gl.draw_rectangle(static_cast<int16_t>(x - h - 1), static_cast<int16_t>(y + 2), static_cast<int16_t>(w + 3),
                          15, r, g, b, 0.9f);
        // The side columns are one pixel wide and start one pixel lower and end one higher than
        // the main rectangle, which rounds the corners. The right one is placed from x - h + w, as
        // x + h would be a pixel short for odd widths.
        gl.draw_rectangle(static_cast<int16_t>(x - h - 2), static_cast<int16_t>(y + 3), 1, 13, r, g, b, 0.9f);
        gl.draw_rectangle(static_cast<int16_t>(x - h + w + 2), static_cast<int16_t>(y + 3), 1, 13, r, g, b, 0.9f);
        // An unknown level on either side counts as no gap. Two 16-bit levels can differ by up to
        // 65535, hence the 32-bit subtraction and the clamp before narrowing.
        const int32_t gap = level != 0 && player_level != 0 ? int32_t{level} - int32_t{player_level} : 0;
        color = level_gap_color(static_cast<int16_t>(std::clamp(gap, -32768, 32767)), 1.0f);
    }
    label_.draw(DrawParams(at(x, y - 4), color));
}

}  // namespace pq
