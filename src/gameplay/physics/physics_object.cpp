/*
 * Tests points against a barrier dome and turns real positions into pixels for physics and
 * drawing. Real values become integers through round_to_int, which keeps NaN and huge values away
 * from the cast, and the drawing methods all rest on interpolate_axis.
 */
#include "gameplay/physics/physics_object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pq {

namespace {

// Rounded and clamped to the int range; never converts a NaN.
int round_to_int(double value) {
    // std::clamp would pass a NaN through, and casting one to int is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    const double r = std::round(value);
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(r, lo, hi));
}

}  // namespace

// Needs radius_x above 0, as it divides by it. With centre (0, 0), radii 100 and 50 and depth 10,
// x = 60 is inside from y = -40 down to 10, both ends included.
bool PhysicsBarrier::contains(double px, double py) const {
    if (py > center_y + depth || std::abs(px - center_x) > radius_x) {
        return false;
    }
    const double t = (px - center_x) / radius_x;
    return py >= center_y - radius_y * std::sqrt(std::max(0.0, 1.0 - t * t));
}

PhysicsObject::PhysicsObject(Point<int16_t> position)
    : x(position.x()), last_x(position.x()), y(position.y()), last_y(position.y()) {}

// With the speed at 0, next_x() gives nx as well, so a check later in the same step sees the
// stopped place.
void PhysicsObject::limit_x(double nx) {
    last_x = x;
    x = nx;
    hspeed = 0.0;
}

void PhysicsObject::limit_y(double ny) {
    last_y = y;
    y = ny;
    vspeed = 0.0;
}

int16_t round_to_int16(double value) {
    const int r = round_to_int(value);
    return static_cast<int16_t>(
        std::clamp(r, static_cast<int>(std::numeric_limits<int16_t>::min()),
                   static_cast<int>(std::numeric_limits<int16_t>::max())));
}

int16_t PhysicsObject::get_x() const { return round_to_int16(x); }
int16_t PhysicsObject::get_y() const { return round_to_int16(y); }
Point<int16_t> PhysicsObject::get_position() const { return {get_x(), get_y()}; }

double interpolate_value(double current, double last, float alpha) {
    if (current == last || alpha >= 1.0f)
        return current;
    if (alpha <= 0.0f)
        return last;
    return last * (1.0 - alpha) + current * alpha;
}

int interpolate_axis(double current, double last, double view, float alpha) {
    // A resting value loses its fraction before the view is added, so resting things shift by a
    // pixel together as the view scrolls: 10.4 with a view of 0.3 gives 10, not 11.
    const double v = current == last ? std::round(current) : interpolate_value(current, last, alpha);
    return round_to_int(v + view);
}

int PhysicsObject::get_absolute_x(double view_x, float alpha) const {
    return interpolate_axis(x, last_x, view_x, alpha);
}

int PhysicsObject::get_absolute_y(double view_y, float alpha) const {
    return interpolate_axis(y, last_y, view_y, alpha);
}

Point<int16_t> PhysicsObject::get_absolute(double view_x, double view_y, float alpha) const {
    return {round_to_int16(get_absolute_x(view_x, alpha)), round_to_int16(get_absolute_y(view_y, alpha))};
}

}  // namespace pq
