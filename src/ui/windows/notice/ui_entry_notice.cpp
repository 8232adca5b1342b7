#include "ui/windows/notice/ui_entry_notice.h"

#include "data/nx/nx_files.h"
#include "ui/widgets/key_mapping.h"

#include <memory>
#include <utility>

namespace pq {

UIEntryNotice::UIEntryNotice(const std::string& message, size_t limit, const std::string& initial,
                             std::function<void(std::string)> on_enter)
    : UINotice(message, INPUT, nullptr) {
    const NxNode basic = nx_ui["Basic.img"];
    buttons[BT_OK] = std::make_unique<PelkoButton>(basic["BtOK4"], Point<int16_t>(161, input_button_row()));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(basic["BtCancel4"], Point<int16_t>(207, input_button_row()));

    const auto top = input_row_top();
    field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::DARK_GREY,
                       Rectangle<int16_t>(Point<int16_t>(18, static_cast<int16_t>(top + 3)),
                                          Point<int16_t>(241, static_cast<int16_t>(top + 17))),
                       limit);
    // The initial value stays until the player types: the first character
    // replaces it rather than adding to it.
    field_.offer_text(initial);
    field_.set_enter_callback(std::move(on_enter));
    field_.set_key_callback(KeyAction::ESCAPE, [this] { close_entry(); });
    // The prompt takes every click and key while it is open, so its field
    // keeps the keyboard from the moment it opens: a click beside it (such as
    // the last one of the double-click that opened it) would only lose the
    // letters typed next.
    field_.keep_focus_on_outside_press(true);
    field_.set_state(Textfield::FOCUSED);
}

void UIEntryNotice::close_entry() {
    deactivate();
    if (field_.get_state() == Textfield::FOCUSED)
        field_.set_state(Textfield::NORMAL);
}

void UIEntryNotice::draw(float alpha) const {
    draw_notice(true);
    UIElement::draw(alpha);
    field_.draw(get_position());
}

void UIEntryNotice::update() {
    UIElement::update();
    field_.update(get_position());
}

Cursor::State UIEntryNotice::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (field_.get_state() == Textfield::NORMAL) {
        const Cursor::State state = field_.send_cursor(cursor, clicked);
        if (state != Cursor::IDLE)
            return state;
    }
    return UINotice::send_cursor(clicked, cursor);
}

}  // namespace pq
