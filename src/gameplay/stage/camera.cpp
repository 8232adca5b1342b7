/*
 * Follows a position with an eased offset that update keeps within the map's bounds. The offset is
 * half the view minus the map position, so it grows as the camera moves left or up. set_position
 * jumps, update takes one step, and the interpolated getters blend the last two offsets and add
 * the shake.
 */
#include "gameplay/stage/camera.h"

#include "app/core/constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pq {

namespace {

// Steps of 8 ms; the camera closes 12 / view of the gap per step.
constexpr int32_t STEP_MS = 8;
constexpr double EASE = 12.0;
// A gap under 5 pixels is left alone, so small movements of the target don't scroll the map.
constexpr double MIN_GAP = 5.0;

int16_t round16(double v) {
    return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}

double interpolate(double previous, double current, float alpha) {
    if (alpha <= 0.0f)
        return previous;
    if (alpha >= 1.0f)
        return current;
    if (previous == current)
        return previous;
    const float rest = 1.0f - alpha;
    return previous * static_cast<double>(rest) + static_cast<double>(alpha) * current;
}

// One axis of the eased step; a view of 0 pixels has nothing to ease over,
// so the camera goes straight to the target instead of dividing by 0.
double ease(double now, int32_t target, int16_t view) {
    const double gap = target - now;
    if (std::abs(gap) < MIN_GAP)
        return now;
    if (view <= 0)
        return target;
    // With a view of 800 and a gap of 100 the step is 12 / 800 * 100 = 1.5 pixels, and it shrinks
    // as the gap closes.
    return now + (EASE / view) * gap;
}

}  // namespace

Camera::Camera() {
    refresh_view();
}

void Camera::refresh_view() {
    const Constants& constants = Constants::get();
    view_width_ = constants.get_uiwidth();
    view_height_ = constants.get_uiheight();
}

void Camera::set_position(Point<int16_t> position) {
    refresh_view();
    // Last and current are set together, so the next draw doesn't sweep over from the old place.
    x_ = last_x_ = view_width_ / 2 - position.x();
    y_ = last_y_ = view_height_ / 2 - position.y();
}

void Camera::set_view(std::pair<int16_t, int16_t> walls, std::pair<int16_t, int16_t> borders) {
    hbound_first_ = -static_cast<int32_t>(walls.first);
    hbound_second_ = -static_cast<int32_t>(walls.second);
    vbound_first_ = -static_cast<int32_t>(borders.first);
    vbound_second_ = -static_cast<int32_t>(borders.second);
}

void Camera::update(Point<int16_t> position) {
    refresh_view();
    const int32_t w = view_width_;
    const int32_t h = view_height_;
    const int32_t tx = w / 2 - position.x();
    const int32_t ty = h / 2 - position.y();
    double nx = ease(x_, tx, view_width_);
    double ny = ease(y_, ty, view_height_);

    const int32_t a = hbound_first_;
    const int32_t b = hbound_second_;
    // The offset may run from w + b, with the right wall at the right screen edge, up to a, with
    // the left wall at the left edge. Walls -500 and 700 with a view of 800 allow 100 to 500; a
    // narrower map is pinned to its left wall.
    if (nx > a || std::abs(a - b) < w)
        nx = a;
    else
        nx = std::max(nx, static_cast<double>(w + b));

    const int32_t c = vbound_first_;
    const int32_t d = vbound_second_;
    // A map lower than the view is pinned to its bottom border.
    if (std::abs(c - d) < h)
        ny = h + d;
    else if (ny > c)
        ny = c;
    else
        ny = std::max(ny, static_cast<double>(h + d));

    last_x_ = x_;
    last_y_ = y_;
    x_ = nx;
    y_ = ny;

    // The duration starts to count only once the delay has run out. Either counter can end below
    // 0, as 10 goes to 2 and then -6, which shake_offset treats like 0.
    if (shake_delay_ > 0)
        shake_delay_ -= STEP_MS;
    else if (shake_remaining_ > 0)
        shake_remaining_ -= STEP_MS;
}

Point<int16_t> Camera::get_position() const {
    return {round16(x_), round16(y_)};
}

Point<int16_t> Camera::get_interpolated(float alpha) const {
    const Point<int16_t> shake = shake_offset();
    return {static_cast<int16_t>(round16(interpolate(last_x_, x_, alpha)) + shake.x()),
            static_cast<int16_t>(round16(interpolate(last_y_, y_, alpha)) + shake.y())};
}

std::pair<double, double> Camera::get_interpolated_real(float alpha) const {
    const Point<int16_t> shake = shake_offset();
    return {interpolate(last_x_, x_, alpha) + shake.x(), interpolate(last_y_, y_, alpha) + shake.y()};
}

void Camera::shake(int16_t strength, uint16_t duration, uint16_t delay) {
    shake_strength_ = strength;
    shake_delay_ = delay;
    shake_remaining_ = duration;
    shake_total_ = std::max<int32_t>(duration, 1);
}

Point<int16_t> Camera::shake_offset() const {
    if (shake_delay_ > 0 || shake_remaining_ <= 0 || shake_strength_ <= 0)
        return {};
    // t follows the elapsed time, one sideways swing per 60 ms, while f fades from 1 towards 0.
    // Strength 10 starts at (0, 5).
    const double t = (shake_total_ - shake_remaining_) * 6.2831853 / 60.0;
    const double f = static_cast<double>(shake_remaining_) / shake_total_;
    return {round16(std::sin(t) * shake_strength_ * f), round16(std::cos(1.3 * t) * shake_strength_ * 0.5 * f)};
}

}  // namespace pq
