/*
 * Moves a drop through its states: falling to its landing point, floating there, and taken, when
 * it fades and asks to be removed. The spawn mode picks the first state, landing turns FALLING
 * into FLOATING inside update, and expire turns any state into TAKEN. Position, angle and opacity
 * each keep their last value beside the current one, so draw can blend between steps. Code that
 * sets a position or angle outright must set both, or the drop would smear across the jump.
 */
#include "gameplay/mapobjects/drop.h"

#include "gameplay/mapobjects/spawn_records.h"

#include <cmath>
#include <limits>

namespace pq {

namespace {

// A fall lasts about 48 steps: the horizontal speed covers the distance in
// that time, and a taken drop fades over as many.
constexpr double FALL_STEPS = 48.0;
constexpr float FADE_STEP = 1.0f / 48.0f;
constexpr double DROP_LIFT = 4.0;
constexpr double FALL_SPEED = -5.0;
constexpr double HOP_SPEED = -4.5;
constexpr float SPIN = 0.2f;
constexpr double BOB_HEIGHT = 2.5;
constexpr double BOB_SPEED = 0.025;
constexpr double BOB_PHASE_LIMIT = 360.0;
// A taken drop chases a point this far left of its looter.
constexpr double LOOTER_OFFSET = 16.0;

// Alpha outside 0 to 1 gives the nearer end, and equal values come back unchanged, free of
// rounding.
float mix(float last, float current, float alpha) {
    if (alpha <= 0.0f)
        return last;
    if (alpha >= 1.0f || last == current)
        return current;
    return last * (1.0f - alpha) + current * alpha;
}

}  // namespace

Drop::Drop(int32_t oid, int32_t owner, Point<int16_t> start, Point<int16_t> dest, int8_t pickup_type, int8_t mode,
           bool player_drop)
    : MapObject(oid, Point<int16_t>(start.x(), 0)),
      owner_(owner),
      pickup_type_(pickup_type),
      player_drop_(player_drop),
      dest_(dest) {
    // The lift in double: a start near the bottom of the 16-bit range must
    // not wrap to the top.
    phobj.y = start.y() - DROP_LIFT;
    phobj.last_y = phobj.y;
    switch (mode) {
    case DropSpawn::FALL:
    case DropSpawn::FALL_AGAIN:
        state_ = FALLING;
        base_y_ = dest.y() - DROP_LIFT;
        phobj.vspeed = FALL_SPEED;
        // A drop from x 100 to x 196 moves 96 / 48 = 2 pixels a step.
        phobj.hspeed = (static_cast<double>(dest.x()) - start.x()) / FALL_STEPS;
        break;
    case DropSpawn::VANISH:
        state_ = TAKEN;
        phobj.vspeed = FALL_SPEED;
        break;
    default:
        // Lying at its point; also an unknown mode, which would otherwise
        // leave the drop in no state at all.
        state_ = FLOATING;
        base_y_ = phobj.y;
        phobj.type = PhysicsObject::FIXED;
        break;
    }
}

int8_t Drop::update(const Physics& physics) {
    physics.move_object(phobj);
    if (state_ == FALLING) {
        // The fall only approximates dest_, so landing snaps the drop onto it, whatever ground it
        // met.
        if (phobj.on_ground) {
            phobj.hspeed = 0.0;
            state_ = FLOATING;
            angle_ = 0.0f;
            last_angle_ = 0.0f;
            phobj.type = PhysicsObject::FIXED;
            phobj.x = dest_.x();
            phobj.last_x = phobj.x;
            phobj.y = dest_.y() - DROP_LIFT;
            phobj.last_y = phobj.y;
        } else {
            // The count stops at its maximum instead of wrapping back to 0.
            if (fall_steps_ < std::numeric_limits<uint16_t>::max())
                ++fall_steps_;
            last_angle_ = angle_;
            angle_ += SPIN;
        }
    }
    // Not an else branch: a drop that has just landed takes its first bob in the same step.
    if (state_ == FLOATING) {
        phobj.last_y = phobj.y;
        // The cosine term runs from 0 to -5, so the drop moves between base_y_ + 5, where phase 0
        // starts it, and base_y_.
        phobj.y = (std::cos(phase_) - 1.0) * BOB_HEIGHT + base_y_ + 5.0;
        phase_ = phase_ < BOB_PHASE_LIMIT ? phase_ + BOB_SPEED : 0.0;
    }
    if (state_ != TAKEN)
        return get_layer();

    // The speed is worked out anew each step from the distance left: 96 pixels to go give 2 a
    // step, plus half the looter's own speed. Until follow_looter has been called, the drop keeps
    // the speed it had.
    if (has_looter_ && looter_seen_)
        phobj.hspeed = (looter_x_ - phobj.x - LOOTER_OFFSET) / FALL_STEPS + looter_hspeed_ * 0.5;
    const float before = opacity_;
    last_opacity_ = opacity_;
    opacity_ -= FADE_STEP;
    // Tests the opacity from before this step, so the step that would reach zero ends the drop.
    // Both opacities go back to 1 as it is deactivated.
    if (before <= FADE_STEP) {
        opacity_ = 1.0f;
        last_opacity_ = 1.0f;
        deactivate();
        return REMOVE;
    }
    return get_layer();
}

void Drop::expire(int8_t mode, Looter looter) {
    switch (mode) {
    case EXPIRE_FADE:
        state_ = TAKEN;
        break;
    case EXPIRE_HIDE:
    case EXPIRE_HIDE_TOO:
        deactivate();
        break;
    case EXPIRE_LOOTED:
        looter_ = looter;
        has_looter_ = true;
        // Forgets positions reported earlier, so follow_looter has to be called after expire for
        // the chase to begin.
        looter_seen_ = false;
        angle_ = 0.0f;
        last_angle_ = 0.0f;
        phobj.vspeed = HOP_SPEED;
        // A lying drop was made FIXED; the hop needs it to move again.
        phobj.type = PhysicsObject::NORMAL;
        state_ = TAKEN;
        break;
    default:
        break;
    }
}

void Drop::follow_looter(const PhysicsObject& looter) {
    looter_seen_ = true;
    looter_x_ = looter.x;
    looter_hspeed_ = looter.hspeed;
}

float Drop::opacity_at(float alpha) const { return mix(last_opacity_, opacity_, alpha); }

void Drop::draw(double view_x, double view_y, float alpha) const {
    if (!active)
        return;
    draw_at(phobj.get_absolute(view_x, view_y, alpha), mix(last_angle_, angle_, alpha), alpha);
}

}  // namespace pq
