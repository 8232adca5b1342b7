#pragma once

#include "ui/framework/ui_element.h"

#include <cstdint>

namespace pq {

// The question whether to leave the program, shown on the login screens when
// the game window is asked to close away from the login window. It shares
// the notices' slot, so opening it replaces a shown notice.
class UIQuitConfirm : public UIElement {
public:
    static constexpr Type TYPE = LOGINNOTICE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_YES = 0, BT_NO = 1 };

    // The archive's picture of the question.
    static constexpr uint16_t MESSAGE = 53;

    UIQuitConfirm();

    // Yes ends the program (the main loop stops); either button closes the
    // question.
    Button::State button_pressed(uint16_t buttonid) override;
    // On a press: Escape closes the question, Enter quits.
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }
};

}  // namespace pq
