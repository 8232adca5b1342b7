#pragma once

#include <cstdint>
#include <vector>

#include "app/core/point.h"

namespace pq {

// A dome that holds an object inside it or keeps it out: the upper half of an
// ellipse around a centre, extended downwards by a depth.
struct PhysicsBarrier {
    double center_x = 0.0;
    double center_y = 0.0;
    double radius_x = 0.0;  // an entry with either half axis 0 or less is ignored
    double radius_y = 0.0;
    double depth = 0.0;     // how far below center_y the inside reaches
    bool keep_inside = false;

    bool contains(double px, double py) const;
};

// The movement state of everything that moves on a map. The owner writes the
// forces, the type and the flags; Physics::move_object turns them into one
// fixed 8 ms step. All speeds are pixels per step.
struct PhysicsObject {
    enum Type : int32_t { NORMAL = 0, SWIMMING = 2, FLYING = 3, FIXED = 4 };

    enum Flag : int32_t {
        NO_GRAVITY = 1,
        // The object must not walk off its platform; cleared whenever the
        // physics stops it horizontally, so a walker knows to turn.
        TURN_AT_EDGES = 2,
        // Recompute can_jump_down and ground_below at the next floor update.
        CHECK_BELOW = 4,
    };

    PhysicsObject() = default;
    // At rest at a spawn point.
    explicit PhysicsObject(Point<int16_t> position);

    double x = 0.0;
    double last_x = 0.0;
    double y = 0.0;
    double last_y = 0.0;
    double hspeed = 0.0;
    double vspeed = 0.0;
    int32_t type = NORMAL;
    int32_t flags = 0;
    uint16_t fhid = 0;
    double fhslope = 0.0;
    uint8_t fhlayer = 0;
    double ground_below = 0.0;  // one pixel below the floor: where a jump down starts
    bool on_ground = true;
    bool can_jump_down = false;
    double friction = 1.0;
    double hforce = 0.0;  // consumed by the next step
    double vforce = 0.0;
    double hacc = 0.0;
    double vacc = 0.0;
    std::vector<PhysicsBarrier> barriers;
    bool leash_active = false;
    double leash_x = 0.0;
    double leash_y = 0.0;
    double leash_radius = 0.0;  // half side of the leash box; no effect when 0 or less

    // Hard stops on one axis: the position jumps and the speed on that axis ends.
    void limit_x(double nx);
    void limit_y(double ny);

    void set_flag(Flag f) { flags |= f; }
    void clear_flag(Flag f) { flags &= ~static_cast<int32_t>(f); }
    bool is_flag_set(Flag f) const { return (flags & f) != 0; }

    double next_x() const { return x + hspeed; }
    double next_y() const { return y + vspeed; }

    // x and y rounded to the nearest pixel, clamped to 16 bits.
    int16_t get_x() const;
    int16_t get_y() const;
    Point<int16_t> get_position() const;

    // Where to draw: between the last and the current step by alpha, plus the
    // view offset.
    Point<int16_t> get_absolute(double view_x, double view_y, float alpha) const;
    int get_absolute_x(double view_x, float alpha) const;
    int get_absolute_y(double view_y, float alpha) const;
};

// The single-axis drawing rule shared by everything that keeps a current and
// a last position (backgrounds and obstacles too): the current value rounded
// when it did not move, else last and current mixed by alpha; then the view
// offset is added and the sum rounded. A value that is not a number gives 0.
int interpolate_axis(double current, double last, double view, float alpha);

// Between the last and the current value by alpha; a value that did not
// move is taken as it is.
double interpolate_value(double current, double last, float alpha);

// Nearest integer clamped to the 16-bit range; not-a-number gives 0.
int16_t round_to_int16(double value);

}  // namespace pq
