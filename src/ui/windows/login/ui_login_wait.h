#pragma once

#include "ui/framework/ui_element.h"

#include <cstdint>
#include <functional>

namespace pq {

// The waiting box shown while a request of the login screens is with the
// server: a spinning circle and a cancel button. Whoever handles the answer
// removes or replaces it; cancelling drops the request by connecting to the
// login server afresh.
class UILoginWait : public UIElement {
public:
    static constexpr Type TYPE = LOGINWAIT;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_CANCEL = 0 };

    UILoginWait();
    // The action runs when the player cancels; the answer's handler may hand
    // it on to the windows it opens instead.
    explicit UILoginWait(std::function<void()> action);

    // Cancel: reconnects the session to the configured server, closes the
    // box, then runs the completion action.
    Button::State button_pressed(uint16_t buttonid) override;
    Type get_type() const override { return TYPE; }

    // A copy of the completion action.
    std::function<void()> get_action() const { return action_; }

private:
    std::function<void()> action_;
};

}  // namespace pq
