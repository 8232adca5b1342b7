#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>

namespace pq {

// The party search window the server opens: registers the player for the
// server's party search with a range of ten levels around the player's own,
// and switches between a searching and a stopped look. It shows no results
// (the server sends none), only its status line.
class UIPartySearch : public UIDragElement<PosPARTYSEARCH> {
public:
    static constexpr Type TYPE = PARTYSEARCH;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE, BT_START, BT_STOP, BT_REGISTER, BT_CANCEL, BT_PAUSE };

    UIPartySearch();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t id) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    void set_searching(bool searching);

    const Text& get_status() const { return status_text_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }

private:
    Text status_text_;
};

}  // namespace pq
