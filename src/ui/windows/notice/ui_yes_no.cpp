/*
 * Adds an OK and a Cancel button to a question notice and turns the pressed one into the answer
 * true or false, deactivating the notice first. The short constructor delegates to the long one
 * with centred text and unshifted buttons.
 */
#include "ui/windows/notice/ui_yes_no.h"

#include "data/nx/nx_files.h"

#include <memory>
#include <utility>

namespace pq {

UIYesNo::UIYesNo(std::string message, std::function<void(bool)> callback)
    : UIYesNo(std::move(message), std::move(callback), Text::CENTER, 0, 0) {}

UIYesNo::UIYesNo(std::string message, std::function<void(bool)> callback, Text::Alignment alignment, int16_t dx,
                 int16_t dy)
    : UINotice(message, QUESTION, std::move(callback), alignment) {
    const NxNode basic = nx_ui["Basic.img"];
    // dx and dy move both buttons together: a dx of 10 puts them at x 166 and 208.
    const auto row = static_cast<int16_t>(button_row() + dy);
    buttons[BT_OK] = std::make_unique<PelkoButton>(basic["BtOK4"], Point<int16_t>(static_cast<int16_t>(156 + dx), row));
    buttons[BT_CANCEL] =
        std::make_unique<PelkoButton>(basic["BtCancel4"], Point<int16_t>(static_cast<int16_t>(198 + dx), row));
}

Button::State UIYesNo::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK || buttonid == BT_CANCEL) {
        deactivate();
        answer(buttonid == BT_OK);
    }
    return Button::PRESSED;
}

}  // namespace pq
