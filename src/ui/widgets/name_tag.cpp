/*
 * Draws a name centred over two caps and a middle piece that takes the text's width.
 * set_selected() recolours the label at once, while the matching art is picked at each draw from
 * the stored flag.
 */
#include "ui/widgets/name_tag.h"

#include "render/draw_params.h"

namespace pq {

NameTag::NameTag(NxNode source, Text::Font font, const std::string& name)
    : label_(font, Text::CENTER, Text::PALE_KHAKI, Text::DARK_BROWN) {
    label_.change_text(name);
    for (int i = 0; i < 3; ++i) {
        selected_art_[static_cast<size_t>(i)] = Texture(source["1"][i]);
        normal_art_[static_cast<size_t>(i)] = Texture(source["0"][i]);
    }
}

void NameTag::set_selected(bool selected) {
    selected_ = selected;
    label_.change_color(selected ? Text::WHITE : Text::PALE_KHAKI);
}

void NameTag::draw(Point<int16_t> position) const {
    const int16_t w = label_.width();
    const std::array<Texture, 3>& art = selected_ ? selected_art_ : normal_art_;
    // The extra pixel matches the label's own x below. With position.x() 100 and a width of 40,
    // the middle starts at 81 and the right cap at 121.
    const auto x = static_cast<int16_t>(position.x() + 1 - w / 2);
    const auto y = static_cast<int16_t>(position.y() + 2);
    art[0].draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x - 6), y)));
    art[1].draw(DrawParams(Point<int16_t>(x, y), Point<int16_t>(w, 0)));
    art[2].draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x + w), y)));
    label_.draw(Point<int16_t>(static_cast<int16_t>(position.x() + 1), y));
}

}  // namespace pq
