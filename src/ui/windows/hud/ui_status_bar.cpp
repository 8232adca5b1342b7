#include "ui/windows/hud/ui_status_bar.h"

#include "ui/framework/notifications.h"

namespace pq {

namespace {

// Height of the bar above the bottom of the UI area.
constexpr int16_t BAR_HEIGHT = 84;

}  // namespace

UIStatusBar::UIStatusBar() : UIElement({}, {}) {}

void UIStatusBar::update() {
    UIElement::update();
    Notifications::get().update();
    if (Notifications::get().empty())
        notice_mark_ = false;
}

void UIStatusBar::toggle_menu() {
    menu_open_ = !menu_open_;
    if (menu_open_)
        system_open_ = false;
}

int16_t UIStatusBar::get_top() const {
    return static_cast<int16_t>(ui_screen_size().y() - BAR_HEIGHT);
}

}  // namespace pq
