#pragma once

#include "ui/framework/ui_element.h"

#include <cstdint>
#include <functional>

namespace pq {

// A message of the login screens: a picture of the archive chosen by its id
// (UI.nx Login.img/Notice/text/<id>) on a parchment, with an OK button, or
// for the one question among them (id 13) a yes and a no button. It closes
// itself by deactivating after running its action.
class UILoginNotice : public UIElement {
public:
    static constexpr Type TYPE = LOGINNOTICE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_YES = 0, BT_NO = 1 };

    // The one notice that asks a question, with a yes and a no button.
    static constexpr uint16_t QUESTION = 13;

    explicit UILoginNotice(uint16_t id);
    UILoginNotice(uint16_t id, std::function<void()> yes);
    UILoginNotice(uint16_t id, std::function<void()> yes, std::function<void()> no);

    // Yes runs the yes action, no the no action; either way the notice
    // closes and the button goes back to NORMAL.
    Button::State button_pressed(uint16_t buttonid) override;
    // On a press: Escape answers no on the question and yes on any other
    // notice; Enter answers yes. Other keys do nothing.
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    uint16_t get_id() const { return id_; }
    bool has_two_buttons() const { return two_buttons_; }

private:
    std::function<void()> yes_;
    std::function<void()> no_;
    uint16_t id_;
    bool two_buttons_;
};

}  // namespace pq
