#include "ui/windows/notice/ui_enter_text.h"

#include <algorithm>
#include <utility>

namespace pq {

UIEnterText::UIEnterText(std::string message, std::function<void(std::string)> callback, int32_t limit)
    : UIEntryNotice(message, static_cast<size_t>(std::max(limit, 0)), "", [this](std::string) { submit(); }),
      callback_(std::move(callback)) {}

void UIEnterText::submit() {
    if (field_.empty())
        return;
    // The callback gets its own copy: it may open the next notice, which
    // replaces this one.
    if (callback_)
        callback_(std::string(field_.get_text()));
    deactivate();
}

Button::State UIEnterText::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK)
        submit();
    else if (buttonid == BT_CANCEL)
        deactivate();
    return Button::NORMAL;
}

void UIEnterText::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
