/*
 * Implements the whole state interface without holding any data, so callers can use a state at any
 * time without testing for null. Actions do nothing, and lookups find no window.
 */
#pragma once

#include "ui/framework/ui_state.h"

namespace pq {

// The state before start-up finishes: nothing can be opened, nothing reacts.
class UIStateNull : public UIState {
public:
    void draw(float, Point<int16_t>) const override {}
    void update() override {}
    void doubleclick(Point<int16_t>) override {}
    void rightclick(Point<int16_t>) override {}
    void send_key(KeyType, int32_t, bool, bool) override {}
    // Whatever state comes in, the answer is IDLE, so a click leaves no pressed cursor behind.
    Cursor::State send_cursor(Cursor::State, Point<int16_t>) override { return Cursor::IDLE; }
    void send_scroll(double) override {}
    void send_close() override {}
    void drag_icon(Icon*) override {}
    void clear_tooltip(Tooltip::Parent) override {}
    void show_equip(Tooltip::Parent, int16_t) override {}
    void show_item(Tooltip::Parent, int32_t) override {}
    void show_skill(Tooltip::Parent, int32_t, int32_t, int32_t, int64_t) override {}
    void show_text(Tooltip::Parent, std::string) override {}
    void show_map(Tooltip::Parent, std::string, std::string, int32_t, bool) override {}
    // The empty slot offers no place to build a window in, which agrees with get returning null
    // for every type.
    Slot pre_add(UIElement::Type, bool, bool) override { return {}; }
    void remove(UIElement::Type) override {}
    UIElement* get(UIElement::Type) override { return nullptr; }
    UIElement* get_front(Point<int16_t>) override { return nullptr; }
    UIElement* get_front(std::vector<UIElement::Type>) override { return nullptr; }
};

}  // namespace pq
