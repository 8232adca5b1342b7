/*
 * Shows the oldest entry of the shared Notifications list on one card and lets OK or Cancel answer
 * it. The entries live in Notifications, not in the window, so drawing and cursor input first set
 * the buttons from the list as it is then. An answer takes the front entry away, which brings the
 * next one up at the following draw. Once the list is empty, the status bar's notice is cleared
 * and the window deactivates.
 */
#include "ui/windows/notice/ui_notification_list.h"

#include "app/core/rectangle.h"
#include "render/draw_params.h"
#include "ui/framework/notifications.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <vector>

namespace pq {

namespace {

// The card's right edge stands this far beyond the anchor.
constexpr int16_t LIST_ANCHOR_OVERHANG = 20;
// The empty list's text stands this far above the card's middle.
constexpr int16_t LIST_EMPTY_RAISE = 6;

}  // namespace

// The base starts with no place and no size. The size comes from the card, and update_layout runs
// last because it reads the card and sets the buttons made here.
UINotificationList::UINotificationList(Point<int16_t> anchor)
    : UIElement({0, 0}, {0, 0}, true), anchor_(anchor) {
    dimension = card_.get_size();
    buttons[BT_OK] = card_.make_ok_button();
    buttons[BT_CANCEL] = card_.make_cancel_button();
    empty_text_ = Text(Text::REGULAR_11, Text::CENTER, Text::MEDIUM_GREY, EMPTY_TEXT, 0);
    update_layout();
}

void UINotificationList::update_layout() {
    const Point<int16_t> size = card_.get_size();
    // With the anchor at x 500 and a card 200 wide, the left edge is 500 - 200 + 20 = 320 and the
    // right edge 520. The card's bottom edge rests on the anchor's y.
    position = {static_cast<int16_t>(anchor_.x() - size.x() + LIST_ANCHOR_OVERHANG),
                static_cast<int16_t>(anchor_.y() - size.y())};
    refresh_buttons();
}

// Const so that draw can call it: the map itself is only read, and the change is made in the
// buttons it points to.
void UINotificationList::refresh_buttons() const {
    const bool pending = !Notifications::get().empty();
    for (const auto& [id, button] : buttons)
        if (button && (id == BT_OK || id == BT_CANCEL))
            button->set_active(pending);
}

void UINotificationList::draw(float alpha) const {
    // The place is fixed from the constructor on; only the buttons follow.
    refresh_buttons();
    const Point<int16_t> origin = get_position();
    const std::vector<Notification>& entries = Notifications::get().get_entries();
    if (entries.empty()) {
        card_.draw(origin, "", "", 1.0f);
        const Point<int16_t> size = card_.get_size();
        empty_text_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(origin.x() + size.x() / 2),
                                                   static_cast<int16_t>(origin.y() + size.y() / 2 - LIST_EMPTY_RAISE))));
    } else {
        const Notification& oldest = entries.front();
        card_.draw(origin, oldest.title, oldest.text, 1.0f);
    }
    UIElement::draw(alpha);
}

void UINotificationList::answer(bool accept) {
    Notifications& list = Notifications::get();
    // front() on an empty vector is undefined, so an answer that finds no entry left stops here.
    if (list.empty())
        return;
    // Taken out of the list before its callback runs.
    list.remove(list.get_entries().front().id, accept);
    // Looked at again after the removal: with entries left, the window stays open for the next
    // one.
    if (!list.empty())
        return;
    if (auto* statusbar = UI::get().get_element<UIStatusBar>())
        statusbar->clear_notice();
    deactivate();
}

Button::State UINotificationList::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_OK:
        answer(true);
        return Button::NORMAL;
    case BT_CANCEL:
        answer(false);
        return Button::NORMAL;
    default:
        return Button::DISABLED;
    }
}

Cursor::State UINotificationList::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The list may have changed since the last draw, so the buttons are brought up to date before
    // the base tests the click against them.
    refresh_buttons();
    const Cursor::State state = UIElement::send_cursor(clicked, cursor);
    if (state != Cursor::IDLE)
        return state;
    if (clicked) {
        const Point<int16_t> origin = get_position();
        // A window without a size has no inside, so a click at any point then closes it.
        const bool inside = (dimension.x() != 0 || dimension.y() != 0) &&
                            Rectangle<int16_t>(origin, origin + dimension).contains(cursor);
        if (!inside)
            deactivate();
    }
    return Cursor::IDLE;
}

void UINotificationList::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
