#pragma once

#include "render/solid_shapes.h"
#include "render/text.h"
#include "ui/framework/ui_element.h"

#include <cstdint>

namespace pq {

// The player's combo count in a dark box on the right under "COMBO": shown
// while the count is above 0 and for 3 seconds after every change, so a
// drop to 0 shows 0 for 3 seconds. Display only; opened on the first
// positive count and kept for the rest of the game. It stands clear of the
// panels at the top right (the map features' pills and the open boss's
// fight panel, the quest tracker), which show during the fights that count.
class UIComboCounter : public UIElement {
public:
    static constexpr Type TYPE = COMBOCOUNTER;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    // Milliseconds the box stays after a change.
    static constexpr int64_t SHOW_TIME = 3000;
    static constexpr int16_t RIGHT_MARGIN = 160;
    static constexpr int16_t TOP = 150;
    static constexpr int16_t BOX_WIDTH = 140;
    static constexpr int16_t BOX_HEIGHT = 44;
    // The room kept to the panels it stands clear of.
    static constexpr int16_t PANEL_GAP = 6;

    UIComboCounter();

    void draw(float alpha) const override;
    // The count, then the place (the panels come and go while it shows).
    void update() override;
    void update_screen(int16_t width, int16_t height) override;
    Type get_type() const override { return TYPE; }

    int32_t get_shown_count() const { return shown_count_; }

private:
    void refresh_text();
    // (width - 160, 150) unless a panel of the top right is there: below the
    // map features' panels, as the quest tracker stands, and left of a shown
    // tracker that reaches its place.
    void place(int16_t width);

    Text count_text_;
    Text count_shadow_;
    Text label_;
    Text label_shadow_;
    ColorBox box_;
    int32_t shown_count_ = 0;
    int64_t show_time_ = 0;
};

}  // namespace pq
