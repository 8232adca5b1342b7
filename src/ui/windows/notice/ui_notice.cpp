/*
 * Draws a message box from stacked frame pieces whose middle grows with the wrapped text, and
 * answers it from the keyboard. The constructor loads the pieces, wraps the message to the width
 * its kind allows and derives the size and, for INPUT, the two rows that draw_notice reads later.
 * The text height measured there also decides how tall the middle is drawn. Enter and Escape go
 * through answer before the notice closes.
 */
#include "ui/windows/notice/ui_notice.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>
#include <utility>

namespace pq {

UINotice::UINotice(const std::string& message, Kind kind, std::function<void(bool)> callback,
                   Text::Alignment alignment)
    : kind_(kind), alignment_(alignment), callback_(std::move(callback)) {
    const NxNode frame = nx_ui["Basic.img"]["Notice6"];
    top_ = Texture(frame["t"]);
    center_ = Texture(frame["c"]);
    center_box_ = Texture(frame["c_box"]);
    box_ = Texture(frame["box"]);
    box2_ = Texture(frame["box2"]);
    bottom_space_ = Texture(frame["s"]);
    bottom_box_ = Texture(frame["s_box"]);

    const int16_t top_width = top_.get_dimensions().x();
    switch (kind) {
    case QUESTION:
        message_ = Text(Text::REGULAR_11, alignment, Text::WHITE, message, 200, true, 0);
        break;
    case INPUT:
        message_ = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, message, 228, true, 0);
        break;
    case PLAIN:
        message_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE, message,
                        static_cast<int16_t>(top_width - 6), true, 0);
        break;
    }
    text_height_ = message_.height();
    dimension = {top_width,
                 static_cast<int16_t>(top_.get_dimensions().y() + bottom_space_.get_dimensions().y() + text_height_)};
    if (kind == INPUT) {
        // The field's row starts 18 below the text's height but never above 36: a text 12 high
        // gives 36, one 40 high gives 58.
        input_row_top_ = std::max<int16_t>(static_cast<int16_t>(text_height_ + 18), 36);
        input_button_row_ = static_cast<int16_t>(input_row_top_ + box2_.get_dimensions().y() + 8);
        // Ends where draw_notice ends: the bottom piece starts 12 below the button row.
        dimension = {top_width,
                     static_cast<int16_t>(input_button_row_ + bottom_box_.get_dimensions().y() + 12)};
    }
    drag_area = {top_width, 20};

    if (kind == QUESTION || kind == PLAIN)
        UI::get().host().play_sound(Sound::DlgNotice);
}

int16_t UINotice::button_row_for(int16_t text_height) const {
    // For a text at least 34 high this lies 16 above the lower edge of box_ as draw_notice stacks
    // it. A lower PLAIN text gets 15 more, so one 20 high counts as 35.
    int32_t row = top_.get_dimensions().y() + text_height + center_box_.get_dimensions().y() +
                  box_.get_dimensions().y() - 16;
    if (kind_ == PLAIN && text_height < 34)
        row += 15;
    return static_cast<int16_t>(row);
}

void UINotice::draw_notice(bool with_field) const {
    const Point<int16_t> origin = get_position();
    // Needs the INPUT kind: the constructor computes the two rows used here for no other.
    if (with_field) {
        const auto x = origin.x();
        const auto at = [&origin](int32_t dy) {
            return Point<int16_t>(origin.x(), static_cast<int16_t>(origin.y() + dy));
        };
        top_.draw(DrawParams(at(0)));
        const int32_t top_height = top_.get_dimensions().y();
        center_.draw(DrawParams(at(top_height), Point<int16_t>(0, static_cast<int16_t>(input_row_top_ - top_height))));
        box2_.draw(DrawParams(at(input_row_top_)));
        const int32_t box_top = input_row_top_ + box2_.get_dimensions().y();
        // The button row is 8 below box_top, so this piece is 20 high and meets the bottom piece.
        box_.draw(DrawParams(at(box_top), Point<int16_t>(0, static_cast<int16_t>(input_button_row_ - box_top + 12))));
        message_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x + 16), static_cast<int16_t>(origin.y() + 12))));
        bottom_box_.draw(DrawParams(at(input_button_row_ + 12)));
        return;
    }
    int16_t y = origin.y();
    top_.draw(DrawParams(Point<int16_t>(origin.x(), y)));
    y = static_cast<int16_t>(y + top_.get_dimensions().y());
    // A short text still gets a middle 32 high, while one 50 high gets 50.
    const auto middle = static_cast<int16_t>(std::max<int16_t>(text_height_, 32));
    center_.draw(DrawParams(Point<int16_t>(origin.x(), y), Point<int16_t>(0, middle)));
    y = static_cast<int16_t>(y + middle);
    center_box_.draw(DrawParams(Point<int16_t>(origin.x(), y)));
    y = static_cast<int16_t>(y + center_box_.get_dimensions().y());
    box_.draw(DrawParams(Point<int16_t>(origin.x(), y)));
    y = static_cast<int16_t>(y + box_.get_dimensions().y());
    // Centred text is placed by its middle at 131. A question wraps at 200, so the left edge at 31
    // is where a centred block of full width would begin.
    const int16_t text_x = kind_ == QUESTION && alignment_ == Text::LEFT ? 31 : 131;
    message_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(origin.x() + text_x),
                                            static_cast<int16_t>(origin.y() + 14))));
    bottom_box_.draw(DrawParams(Point<int16_t>(origin.x(), y)));
}

void UINotice::draw(float alpha) const {
    draw_notice();
    UIElement::draw(alpha);
}

void UINotice::answer(bool yes) {
    // A callback that opens the next notice removes this one, which stays
    // alive until the next update, so the callback may run to its end.
    if (callback_)
        callback_(yes);
}

void UINotice::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    // The callback runs before the notice closes. Escape is tested first, so it means no whatever
    // the keycode.
    if (escape) {
        answer(false);
        deactivate();
    } else if (keycode == KeyAction::RETURN) {
        answer(true);
        deactivate();
    }
}

}  // namespace pq
