#include "ui/windows/notice/ui_yes_no.h"

#include "data/nx/nx_files.h"
#include "ui/widgets/key_mapping.h"

#include <memory>
#include <utility>

namespace pq {

UIYesNo::UIYesNo(std::string message, std::function<void(bool)> callback)
    : UIYesNo(std::move(message), std::move(callback), Text::CENTER, 0, 0) {}

UIYesNo::UIYesNo(std::string message, std::function<void(bool)> callback, Text::Alignment alignment, int16_t dx,
                 int16_t dy)
    : UINotice(message, QUESTION, alignment), callback_(std::move(callback)) {
    const NxNode basic = nx_ui["Basic.img"];
    const auto row = static_cast<int16_t>(button_row() + dy);
    buttons[BT_OK] = std::make_unique<PelkoButton>(basic["BtOK4"], Point<int16_t>(static_cast<int16_t>(156 + dx), row));
    buttons[BT_CANCEL] =
        std::make_unique<PelkoButton>(basic["BtCancel4"], Point<int16_t>(static_cast<int16_t>(198 + dx), row));
}

void UIYesNo::draw(float alpha) const {
    draw_notice();
    UIElement::draw(alpha);
}

void UIYesNo::answer(bool yes) {
    // A callback that opens the next notice removes this one, which stays
    // alive until the next update, so the callback may run to its end.
    if (callback_)
        callback_(yes);
}

Button::State UIYesNo::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK || buttonid == BT_CANCEL) {
        deactivate();
        answer(buttonid == BT_OK);
    }
    return Button::PRESSED;
}

void UIYesNo::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        answer(false);
        deactivate();
    } else if (keycode == KeyAction::RETURN) {
        answer(true);
        deactivate();
    }
}

}  // namespace pq
