#include "ui/widgets/cursor.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"

namespace pq {

namespace {

bool keeps_cursor_shown(Cursor::State state) {
    switch (static_cast<int32_t>(state)) {
        case 1:   // over a button
        case 4:
        case 5:   // over a grabbable icon
        case 11:  // carrying an icon
        case 12:  // button held
            return true;
        default:
            return false;
    }
}

}  // namespace

Cursor::Cursor() = default;

void Cursor::init() {
    const NxNode looks = nx_ui["Basic.img"]["Cursor"];
    for (int32_t i = 0; i < LENGTH; ++i) {
        animations_[static_cast<size_t>(i)] = Animation(looks[i]);
    }
}

void Cursor::set_state(State state) {
    // A look beyond the table would index past the animations.
    if (state < 0 || state >= LENGTH) {
        state = IDLE;
    }
    if (state == state_) {
        return;
    }
    state_ = state;
    animations_[static_cast<size_t>(state_)].reset();
    idle_steps_ = 0;
}

void Cursor::set_position(Point<int16_t> position) {
    position_ = position;
    idle_steps_ = 0;
}

void Cursor::update() {
    animations_[static_cast<size_t>(state_)].update();
    if (keeps_cursor_shown(state_)) {
        idle_steps_ = 0;
    } else if (idle_steps_ < HIDE_AFTER_STEPS) {
        // Stops counting once hidden, so a long idle time cannot overflow.
        ++idle_steps_;
    }
}

void Cursor::draw(float alpha) const {
    if (is_shown()) {
        animations_[static_cast<size_t>(state_)].draw(DrawParams(position_), alpha);
    }
}

}  // namespace pq
