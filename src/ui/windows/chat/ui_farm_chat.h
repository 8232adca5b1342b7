#pragma once

#include "app/core/settings.h"
#include "ui/framework/ui_drag_element.h"

namespace pq {

// The farm chat panel: its art with the write, add-friend, visit-farm and
// page buttons, of which only the close button acts yet. Its place lasts
// for the run.
class UIFarmChat : public UIDragElement<PosFARMCHAT> {
public:
    static constexpr Type TYPE = FARMCHAT;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_WRITE = 1,
        BT_ADD_FRIEND = 2,
        BT_VISIT_FARM = 3,
        BT_NEXT = 4,
        BT_PREV = 5,
        NUM_BUTTONS = 6
    };

    UIFarmChat();

    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }
};

}  // namespace pq
