#include "ui/widgets/button_protocol.h"

#include "ui/widgets/button_sound.h"

namespace pq {

Cursor::State send_cursor_to_buttons(ButtonMap& buttons, Point<int16_t> parent, bool clicked,
                                     Point<int16_t> cursor, const ButtonPressedHandler& button_pressed) {
    uint16_t hit_id = 0;
    Button* hit = nullptr;
    for (auto& [id, button] : buttons) {
        if (!button || !button->is_active()) {
            continue;
        }
        Rectangle<int16_t> box = button->bounds(parent);
        if (!box.empty() && box.contains(cursor)) {
            hit_id = id;
            hit = button.get();
            break;
        }
    }

    for (auto& [id, button] : buttons) {
        if (button && button.get() != hit && button->get_state() == Button::MOUSEOVER) {
            button->set_state(Button::NORMAL);
        }
    }

    if (hit == nullptr) {
        return clicked ? Cursor::CLICKING : Cursor::IDLE;
    }

    if (clicked) {
        play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
        Button::State answer = button_pressed ? button_pressed(hit_id) : Button::DISABLED;
        // The window may have rebuilt its buttons while answering.
        auto it = buttons.find(hit_id);
        if (it != buttons.end() && it->second) {
            it->second->set_state(answer == Button::NORMAL ? Button::MOUSEOVER : answer);
        }
        return Cursor::IDLE;
    }

    if (hit->get_state() == Button::NORMAL) {
        play_widget_sound(WidgetSound::BT_MOUSE_OVER);
    }
    hit->set_state(Button::MOUSEOVER);
    return Cursor::CANCLICK;
}

void remove_cursor_from_buttons(ButtonMap& buttons) {
    for (auto& [id, button] : buttons) {
        if (button && button->get_state() == Button::MOUSEOVER) {
            button->set_state(Button::NORMAL);
        }
    }
}

}  // namespace pq
