/*
 * Moves a projectile step by step toward a point and reports when it arrives. An aiming call fixes
 * the speeds, update adds them to the position and tests the remaining distance, and draw blends
 * the last two positions.
 */
#include "gameplay/combat/bullet.h"

#include "gameplay/physics/physics_object.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

constexpr double ARRIVAL_DISTANCE = 10.0;

}  // namespace

// The previous position starts equal to the current one, so the first frame does not blend in from
// 0,0.
Bullet::Bullet(Animation animation, Point<int16_t> origin, bool to_left)
    : animation_(std::move(animation)), x_(origin.x() + (to_left ? -30.0 : 30.0)), previous_x_(x_),
      y_(origin.y() - 26.0), previous_y_(y_) {}

bool Bullet::set_target(Point<int16_t> p) {
    const double dx = p.x() - x_;
    if (std::abs(dx) < ARRIVAL_DISTANCE)
        return true;
    // With dx 160 the speed is 160 / 32 = 5 px; if p lies 40 px lower, vspeed_ becomes 40 * 5 /
    // 160 = 1.25, so both axes arrive together. The distance test above also keeps dx from being 0
    // in that division.
    const double speed = std::clamp(std::abs(dx) / 32.0, 3.0, 6.0);
    hspeed_ = dx > 0 ? speed : -speed;
    flip_ = dx > 0;
    vspeed_ = (p.y() - y_) * hspeed_ / dx;
    return false;
}

void Bullet::aim_fast(Point<int16_t> p, double speed) {
    const double dx = p.x() - x_;
    if (std::abs(dx) < 1.0)
        return;
    hspeed_ = dx > 0 ? speed : -speed;
    flip_ = dx > 0;
    vspeed_ = (p.y() - y_) * hspeed_ / dx;
}

bool Bullet::update(Point<int16_t> p) {
    animation_.update();
    previous_x_ = x_;
    previous_y_ = y_;
    x_ += hspeed_;
    y_ += vspeed_;
    // In 16 bits as the target is: a bullet that flew off the map still ends.
    const auto d = static_cast<int16_t>(p.x() - round_to_int16(x_));
    // A bullet with no horizontal speed takes the leftward test below.
    if (hspeed_ > 0)
        return d < ARRIVAL_DISTANCE;
    return d > -ARRIVAL_DISTANCE;
}

void Bullet::draw(double view_x, double view_y, float alpha) const {
    const double x = interpolate_value(x_, previous_x_, alpha) + view_x;
    const double y = interpolate_value(y_, previous_y_, alpha) + view_y;
    animation_.draw(DrawParams(Point<int16_t>(round_to_int16(x), round_to_int16(y)), flip_), alpha);
}

int16_t Bullet::get_x() const {
    return round_to_int16(x_);
}

int16_t Bullet::get_y() const {
    return round_to_int16(y_);
}

}  // namespace pq
