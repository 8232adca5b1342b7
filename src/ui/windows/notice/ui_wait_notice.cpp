/*
 * Builds a plain notice without callback or buttons and makes button and key input do nothing.
 */
#include "ui/windows/notice/ui_wait_notice.h"

namespace pq {

UIWaitNotice::UIWaitNotice(std::string message) : UINotice(message, PLAIN, nullptr) {}

Button::State UIWaitNotice::button_pressed(uint16_t) {
    return Button::NORMAL;
}

void UIWaitNotice::send_key(int32_t, bool, bool) {}

}  // namespace pq
