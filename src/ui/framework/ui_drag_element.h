#pragma once

#include "app/core/configuration.h"
#include "ui/framework/ui_element.h"

#include <cstdint>

namespace pq {

// A coordinate of a window placed on a screen of old size, moved to a screen
// of new size so that it keeps its relative place: a window that lay fully on
// the old screen stays fully on the new one, a window pushed partly off the
// screen keeps its relative overhang. A screen no larger than the window
// gives 0.
int16_t rescale_window_coordinate(int16_t p, int16_t size, int16_t old_size, int16_t new_size);

// The shared working of movable windows; see UIDragElement.
class UIDragElementBase : public UIElement {
public:
    using SettingAccess = SettingEntry& (*)();

    ~UIDragElementBase() override;

    void update_screen(int16_t width, int16_t height) override;
    void make_active() override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    // The grab strip at the window's top-left corner: the drag area, or the
    // window's width (300 when it has none) by 20 pixels.
    virtual bool is_in_drag_range(Point<int16_t> cursor) const;

protected:
    UIDragElementBase(SettingAccess setting, Point<int16_t> drag_area);

    // Remembers the current place as the player's choice and stores it in
    // the position setting (written to disk when the settings are saved).
    void save_position();
    // Moves the window for a screen of the given UI-space size.
    void reanchor(int16_t width, int16_t height);

    bool dragged = false;
    Point<int16_t> drag_area;
    Point<int16_t> cursor_offset;
    Point<int16_t> home_position;
    Point<int16_t> placed_screen_size;
    bool placed = false;

private:
    SettingAccess setting_;
};

// A window the player moves by its grab strip. The template argument is its
// position setting (one of the Pos... settings); the place is read from it at
// construction and written to it at the end of every drag. Two window classes
// deriving from the same instance share the setting.
template <typename PositionSetting>
class UIDragElement : public UIDragElementBase {
protected:
    explicit UIDragElement(Point<int16_t> drag_area = {})
        : UIDragElementBase(&UIDragElement::position_setting, drag_area) {}

public:
    ~UIDragElement() override = default;

private:
    static SettingEntry& position_setting() { return Configuration::get<PositionSetting>(); }
};

}  // namespace pq
