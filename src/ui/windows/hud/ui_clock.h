#pragma once

#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>

namespace pq {

// The clock at the top centre of the screen: the time of day the server set
// (hh:mm:ss) or its countdown (mm:ss, or hh:mm:ss from 100 minutes up), as
// the Stage holds and runs them. Display only; each clock packet builds a
// new one.
class UIClock : public UIElement {
public:
    static constexpr Type TYPE = CLOCK;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t TOP = 32;

    UIClock();

    void draw(float alpha) const override;
    void update_screen(int16_t width, int16_t height) override;
    Type get_type() const override { return TYPE; }

    // The last count digits of value, left to right from position; a
    // negative value draws zeros.
    void draw_number(int32_t value, int32_t count, Point<int16_t> position) const;

private:
    // Two digits of value from gx, then the separator unless it is the last
    // group; the x of the next group.
    int32_t draw_group(int32_t value, int32_t gx, int16_t y, bool last) const;

    Texture background_;
    std::array<Texture, 10> digits_;
    Texture separator_;
    int16_t digit_width_ = 0;
    int16_t separator_width_ = 0;
};

}  // namespace pq
