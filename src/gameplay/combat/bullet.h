#pragma once

#include "app/core/point.h"
#include "render/animation.h"

#include <cstdint>

namespace pq {

// A projectile in flight: its art and a point that moves by a fixed speed per
// 8 ms step. It starts 30 px in front of the thrower and 26 px above its feet.
class Bullet {
public:
    Bullet() = default;
    Bullet(Animation animation, Point<int16_t> origin, bool to_left);

    // Flies toward p at dx / 32 px per step, kept to 3..6 px; true (and no
    // change) when p lies less than 10 px away horizontally.
    bool set_target(Point<int16_t> p);
    // Flies toward p at 6 px per step; nothing when p lies less than 1 px away.
    void aim(Point<int16_t> p) { aim_fast(p, 6.0); }
    // Flies toward p at speed px per step; nothing when p lies less than 1 px away.
    void aim_fast(Point<int16_t> p, double speed);
    // One step; true once the bullet is less than 10 px short of p's x or past it.
    bool update(Point<int16_t> p);
    void draw(double view_x, double view_y, float alpha) const;

    int16_t get_x() const;
    int16_t get_y() const;
    double get_hspeed() const { return hspeed_; }
    double get_vspeed() const { return vspeed_; }

private:
    Animation animation_;
    double x_ = 0.0;
    double previous_x_ = 0.0;
    double y_ = 0.0;
    double previous_y_ = 0.0;
    double hspeed_ = 0.0;
    double vspeed_ = 0.0;
    bool flip_ = false;  // flying right
};

}  // namespace pq
