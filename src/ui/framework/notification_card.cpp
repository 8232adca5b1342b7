/*
 * Holds the art and text objects of one notification look and paints any title and text with them.
 * The constructor loads the images and derives the size and text width, on which the layout in
 * draw and the button positions depend.
 */
#include "ui/framework/notification_card.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"

namespace pq {

namespace {

NxNode card_node() {
    return nx_ui["UIWindow.img"]["FadeYesNo"];
}

}  // namespace

NotificationCard::NotificationCard() {
    const NxNode src = card_node();
    background_ = Texture(src["backgrnd"]);
    icon_ = Texture(src["icon0"]);

    const bool has_background = background_.is_valid();
    // Without a background image the default size stands in, so the text width and button places
    // stay usable.
    size_ = has_background ? background_.get_dimensions() : Point<int16_t>(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    const int16_t width = has_background ? background_.width() : DEFAULT_WIDTH;
    const int16_t icon_width = icon_.is_valid() ? icon_.width() : int16_t{0};
    // The text starts 12 pixels after the icon's width and must end 6 before the card's edge. With
    // a width of 218 and an icon of 30 that leaves 170, from 42 to 212.
    text_width_ = static_cast<int16_t>(width - icon_width - 18);

    title_ = Text(Text::BOLD_11, Text::LEFT, Text::WHITE, "", text_width_, true);
    text_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "", text_width_, true);
}

void NotificationCard::draw(Point<int16_t> position, const std::string& title, const std::string& text,
                            float opacity) const {
    if (background_.is_valid())
        background_.draw(DrawParams(position, opacity));
    if (icon_.is_valid())
        icon_.draw(DrawParams(position + Point<int16_t>(6, 6), opacity));

    const int16_t icon_width = icon_.is_valid() ? icon_.width() : int16_t{0};
    const auto x = static_cast<int16_t>(position.x() + icon_width + 12);
    // One pair of text objects serves every notification drawn, so the content is set right before
    // each draw; that is why they are mutable.
    title_.change_text(title);
    title_.draw(DrawParams(Point<int16_t>(x, position.y())));
    text_.change_text(text);
    text_.draw(DrawParams(Point<int16_t>(x, static_cast<int16_t>(position.y() + 16))));
}

// The position is relative to the card, 16 pixels in from its right edge: x is 202 on a card 218
// wide. Cancel sits 14 pixels lower in the same column.
std::unique_ptr<PelkoButton> NotificationCard::make_ok_button() const {
    return std::make_unique<PelkoButton>(card_node()["BtOK"],
                                         Point<int16_t>(static_cast<int16_t>(size_.x() - 16), 6));
}

std::unique_ptr<PelkoButton> NotificationCard::make_cancel_button() const {
    return std::make_unique<PelkoButton>(card_node()["BtCancel"],
                                         Point<int16_t>(static_cast<int16_t>(size_.x() - 16), 20));
}

}  // namespace pq
