#pragma once

#include "app/core/point.h"
#include "render/animation.h"

#include <array>
#include <cstdint>

namespace pq {

// The game's own mouse cursor, drawn over everything. Its look is the value
// every cursor handler of the UI returns; it hides after a while without
// movement unless the look says the player is busy with it.
class Cursor {
public:
    // One of 74 looks. IDLE from a handler means the event was not taken.
    enum State : int32_t {
        IDLE = 0,
        CANCLICK = 1,
        CANGRAB = 5,       // over an icon or slot whose content can be taken
        VSCROLL = 7,       // over a slider part
        VSCROLL_HELD = 9,  // a press acting on a slider; treated like a held button
        CARRYING = 11,     // carrying a dragged icon
        CLICKING = 12,
        LENGTH = 74
    };

    // Steps without movement after which the cursor is no longer drawn
    // (1875 steps of 8 ms: 15 seconds).
    static constexpr int32_t HIDE_AFTER_STEPS = 1875;

    Cursor();

    // Loads the looks from UI.nx Basic.img/Cursor/0..73.
    void init();

    // A new look restarts its animation and counts as activity; the same look
    // again changes nothing. A value outside 0..73 is taken as IDLE.
    void set_state(State state);
    // Any call counts as movement, even to the same point.
    void set_position(Point<int16_t> position);
    // One 8 ms step.
    void update();
    void draw(float alpha) const;

    State get_state() const { return state_; }
    Point<int16_t> get_position() const { return position_; }
    // False once the cursor has stood still too long.
    bool is_shown() const { return idle_steps_ < HIDE_AFTER_STEPS; }

private:
    std::array<Animation, LENGTH> animations_;
    State state_ = IDLE;
    Point<int16_t> position_;
    int32_t idle_steps_ = 0;
};

}  // namespace pq
