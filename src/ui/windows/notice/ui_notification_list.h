#pragma once

#include "render/text.h"
#include "ui/framework/notification_card.h"
#include "ui/framework/ui_element.h"

#include <cstdint>

namespace pq {

// The pending notifications (invitations that waited too long on their
// card, requests other parts of the game posted), one at a time: the oldest
// on a notification card with OK and Cancel, which answer it and bring up
// the next. It hangs above the status bar's notification button, which shows
// and hides it.
class UINotificationList : public UIElement {
public:
    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };

    static constexpr Type TYPE = NOTIFICATIONLIST;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr const char* EMPTY_TEXT = "No new notifications.";

    // anchor: the screen point the card stands on, its right edge 20 pixels
    // beyond it.
    explicit UINotificationList(Point<int16_t> anchor);

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    // A click that answered through a button closes the window when the
    // cursor has left it meanwhile; any other answer is passed on.
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    // Escape closes the window.
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Places the card above the anchor; the buttons answer only while a
    // notification is pending.
    void update_layout();
    // Answers the oldest notification; with none left the status bar's mark
    // goes down and the window closes.
    void answer(bool accept);

    Point<int16_t> get_anchor() const { return anchor_; }

private:
    // The buttons follow the list, which may change between two steps.
    void refresh_buttons() const;

    NotificationCard card_;
    Point<int16_t> anchor_;
    Text empty_text_;
};

}  // namespace pq
