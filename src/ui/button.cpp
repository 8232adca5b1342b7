/*
 * Gives the base button's default answers and a button whose bounds are an offset rectangle
 * measured from the parent's position.
 */
#include "ui/button.h"

namespace pq {

bool Button::in_combobox(Point<int16_t>) { return false; }

uint16_t Button::get_selected() const { return 0; }

void Button::set_state(State state) {
    // IDENTITY leaves the current state alone.
    if (state != IDENTITY) {
        state_ = state;
    }
}

AreaButton::AreaButton(Point<int16_t> position, Point<int16_t> dimension)
    : Button(position), dimension_(dimension) {}

Rectangle<int16_t> AreaButton::bounds(Point<int16_t> parent) const {
    Point<int16_t> left_top = parent + position_;
    return {left_top, left_top + dimension_};
}

}  // namespace pq
