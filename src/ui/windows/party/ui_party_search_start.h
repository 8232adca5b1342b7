#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/frame.h"

#include <cstdint>

namespace pq {

// The popup in which the player types the level range for the party
// search. It opens with ten levels either side of the player's own, cuts a
// range wider than 30 levels to 30, and closes once the range is sent.
class UIPartySearchStart : public UIDragElement<PosPARTYSETTINGS> {
public:
    static constexpr Type TYPE = PARTYSEARCHSTART;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_SAVE, BT_CANCEL };
    static constexpr int32_t MAX_RANGE = 30;

    UIPartySearchStart();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Sends the typed range and closes; an empty field, a number below 1 or
    // a maximum below the minimum sends nothing and keeps the popup open.
    void save();

    Textfield& get_min_field() { return min_field_; }
    Textfield& get_max_field() { return max_field_; }

private:
    PartySearchTitle title_;
    Textfield min_field_;
    Textfield max_field_;
    Text min_label_;
    Text max_label_;
    Text hint_text_;
};

}  // namespace pq
