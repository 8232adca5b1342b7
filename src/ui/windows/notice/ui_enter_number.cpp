#include "ui/windows/notice/ui_enter_number.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/notice/ui_ok.h"

#include <limits>
#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr int32_t NUMBER_MAX = std::numeric_limits<int32_t>::max();

void refuse_number(std::string text) {
    UI::get().emplace<UIOk>(std::move(text), [](bool) {});
}

}  // namespace

UIEnterNumber::UIEnterNumber(std::string message, std::function<void(int32_t)> callback, int32_t maximum,
                             int32_t initial)
    : UINotice(message, INPUT, nullptr), number_callback_(std::move(callback)), maximum_(maximum) {
    const NxNode basic = nx_ui["Basic.img"];
    buttons[BT_OK] = std::make_unique<PelkoButton>(basic["BtOK4"], Point<int16_t>(161, input_button_row()));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(basic["BtCancel4"], Point<int16_t>(207, input_button_row()));

    const auto top = input_row_top();
    field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::DARK_GREY,
                       Rectangle<int16_t>(Point<int16_t>(18, static_cast<int16_t>(top + 3)),
                                          Point<int16_t>(241, static_cast<int16_t>(top + 17))),
                       FIELD_LIMIT);
    field_.change_text(std::to_string(initial));
    field_.set_enter_callback([this](std::string text) { handle_string(text); });
    field_.set_key_callback(KeyAction::ESCAPE, [this] { deactivate(); });
    field_.set_state(Textfield::FOCUSED);
}

void UIEnterNumber::draw(float alpha) const {
    draw_notice(true);
    UIElement::draw(alpha);
    field_.draw(get_position());
}

void UIEnterNumber::update() {
    UIElement::update();
    field_.update(get_position());
}

Cursor::State UIEnterNumber::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (field_.get_state() == Textfield::NORMAL) {
        const Cursor::State state = field_.send_cursor(cursor, clicked);
        if (state != Cursor::IDLE)
            return state;
    }
    return UINotice::send_cursor(clicked, cursor);
}

Button::State UIEnterNumber::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK)
        handle_string(field_.get_text());
    else if (buttonid == BT_CANCEL)
        deactivate();
    return Button::NORMAL;
}

void UIEnterNumber::send_key(int32_t keycode, bool, bool escape) {
    // Releases count as well as presses here: the field had the keys until
    // a click took its focus away.
    if (escape) {
        deactivate();
    } else if (keycode == KeyAction::RETURN) {
        handle_string(field_.get_text());
        deactivate();
    }
}

void UIEnterNumber::handle_string(const std::string& text) {
    int64_t value = 0;
    if (!text.empty()) {
        for (char c : text) {
            if (c < '0' || c > '9') {
                refuse_number("Only numbers are allowed.");
                return;
            }
        }
        if (text.size() > FIELD_LIMIT) {
            value = NUMBER_MAX;
        } else {
            for (char c : text)
                value = value * 10 + (c - '0');
            if (value > NUMBER_MAX)
                value = NUMBER_MAX;
        }
    }
    if (text.size() <= FIELD_LIMIT && value < 1) {
        refuse_number("You may only enter a number equal to or higher than 1.");
        return;
    }
    if (value > maximum_) {
        refuse_number("You may only enter a number equal to or lower than " + std::to_string(maximum_) + ".");
        return;
    }
    // The callback may open the next notice, which replaces this one; the
    // prompt stays alive until the next update step.
    if (number_callback_)
        number_callback_(static_cast<int32_t>(value));
    deactivate();
    if (auto it = buttons.find(BT_OK); it != buttons.end() && it->second)
        it->second->set_state(Button::NORMAL);
}

}  // namespace pq
