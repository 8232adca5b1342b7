/*
 * Puts one OK button on the button row of a plain notice and, when it is pressed, deactivates the
 * notice before passing true to the base's answer.
 */
#include "ui/windows/notice/ui_ok.h"

#include "data/nx/nx_files.h"

#include <memory>
#include <utility>

namespace pq {

UIOk::UIOk(std::string message, std::function<void(bool)> callback)
    : UINotice(message, PLAIN, std::move(callback)) {
    buttons[BT_OK] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtOK4"], Point<int16_t>(197, button_row()));
}

Button::State UIOk::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK) {
        deactivate();
        answer(true);
    }
    return Button::NORMAL;
}

}  // namespace pq
