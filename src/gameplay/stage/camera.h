#pragma once

#include "app/core/point.h"

#include <cstdint>
#include <utility>

namespace pq {

// The view of the map: the offset at which the map's origin shows on the
// screen (a map point p is drawn at p + offset), eased toward a followed
// position, kept inside the map's walls and borders, interpolated between the
// last two steps, plus a decaying screen shake.
class Camera {
public:
    // Every number 0; the view size from the current screen and UI scale.
    Camera();

    // Centres the view on position at once, without easing or bounds (the
    // next update applies them).
    void set_position(Point<int16_t> position);
    // The map's walls (left, right) and borders (top, bottom).
    void set_view(std::pair<int16_t, int16_t> walls, std::pair<int16_t, int16_t> borders);
    // One 8 ms step following position.
    void update(Point<int16_t> position);

    // The offset rounded, without shake and interpolation.
    Point<int16_t> get_position() const;
    // The interpolated offset rounded per axis, plus the shake.
    Point<int16_t> get_interpolated(float alpha) const;
    // The interpolated offset unrounded, plus the shake.
    std::pair<double, double> get_interpolated_real(float alpha) const;

    // Replaces any running shake; a duration of 0 never shows.
    void shake(int16_t strength, uint16_t duration, uint16_t delay);
    // The shake's offset now; (0, 0) while it waits or after it ended.
    Point<int16_t> shake_offset() const;
    int16_t get_shake_strength() const { return shake_strength_; }
    // Milliseconds of shaking left after the delay.
    int32_t get_shake_remaining() const { return shake_remaining_; }

    int16_t view_width() const { return view_width_; }
    int16_t view_height() const { return view_height_; }

private:
    void refresh_view();

    int16_t shake_strength_ = 0;
    int32_t shake_delay_ = 0;
    int32_t shake_remaining_ = 0;
    int32_t shake_total_ = 1;
    double x_ = 0.0;
    double last_x_ = 0.0;
    double y_ = 0.0;
    double last_y_ = 0.0;
    // Negated walls and borders; 32 bits so that negating -32768 and the
    // spans between them cannot overflow.
    int32_t hbound_first_ = 0;
    int32_t hbound_second_ = 0;
    int32_t vbound_first_ = 0;
    int32_t vbound_second_ = 0;
    int16_t view_width_ = 0;
    int16_t view_height_ = 0;
};

}  // namespace pq
