#include "ui/windows/notice/ui_ok.h"

#include "data/nx/nx_files.h"
#include "ui/widgets/key_mapping.h"

#include <memory>
#include <utility>

namespace pq {

UIOk::UIOk(std::string message, std::function<void(bool)> callback)
    : UINotice(message, PLAIN), callback_(std::move(callback)) {
    buttons[BT_OK] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtOK4"], Point<int16_t>(197, button_row()));
}

void UIOk::draw(float alpha) const {
    draw_notice();
    UIElement::draw(alpha);
}

void UIOk::answer(bool ok) {
    // A callback that opens the next notice removes this one, which stays
    // alive until the next update, so the callback may run to its end.
    if (callback_)
        callback_(ok);
}

Button::State UIOk::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK) {
        deactivate();
        answer(true);
    }
    return Button::NORMAL;
}

void UIOk::send_key(int32_t keycode, bool pressed, bool escape) {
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
