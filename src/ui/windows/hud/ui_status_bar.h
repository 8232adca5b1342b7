#pragma once

#include "ui/framework/ui_element.h"

#include <cstdint>

namespace pq {

// The status bar at the bottom of the game screen: the part the UI framework
// relies on (its two pop-up menus, the quick-slot panel, the notification
// mark and its top edge). Its art and buttons belong to the HUD windows.
class UIStatusBar : public UIElement {
public:
    static constexpr Type TYPE = STATUSBAR;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    UIStatusBar();

    // Ages the notifications and clears the mark once none is pending.
    void update() override;
    Type get_type() const override { return TYPE; }

    // Either pop-up menu, the main menu or the settings menu, is open.
    bool is_menu_open() const { return menu_open_ || system_open_; }
    // Opens or closes the main menu; opening it closes the settings menu.
    void toggle_menu();
    // Closes both pop-up menus.
    void close_menus() {
        menu_open_ = false;
        system_open_ = false;
    }
    void toggle_quickslots() { quickslots_shown_ = !quickslots_shown_; }
    bool quickslots_shown() const { return quickslots_shown_; }
    // Raises the notification mark.
    void notify() { notice_mark_ = true; }
    bool has_notice_mark() const { return notice_mark_; }
    int16_t get_top() const;

private:
    bool menu_open_ = false;
    bool system_open_ = false;
    bool quickslots_shown_ = false;
    bool notice_mark_ = false;
};

}  // namespace pq
