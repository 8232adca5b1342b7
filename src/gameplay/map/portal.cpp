/*
 * Gives a portal its touch box, notes at each update whether the player is inside it, and draws
 * the shared animation of its type. For a type 10 portal draw reads only the flag that update
 * left, so it stays hidden until an update has found the player in the box.
 */
#include "gameplay/map/portal.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pq {

namespace {

// Callers add in 32 bits and pin the sum here: a portal at x 32760 gets the right edge 32767,
// where a plain 16-bit cast of 32785 would turn negative.
int16_t clamped(int32_t v) {
    return static_cast<int16_t>(
        std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

Portal::Portal(const Animation* animation, int32_t type, std::string name, Point<int16_t> position,
               WarpInfo warp_info)
    : animation_(animation), type_(type), name_(std::move(name)), position_(position),
      warp_info_(std::move(warp_info)) {}

Rectangle<int16_t> Portal::bounds() const {
    const int32_t x = position_.x();
    const int32_t y = position_.y();
    return {Point<int16_t>(clamped(x - 25), clamped(y - 100)), Point<int16_t>(clamped(x + 25), clamped(y + 25))};
}

void Portal::update(Point<int16_t> player_position) {
    if (type_ == 3 || type_ == 10) {
        touched_ = bounds().contains(player_position);
    }
}

void Portal::draw(Point<int16_t> view, float alpha) const {
    if (type_ == 10 && !touched_) {
        return;
    }
    const Point<int16_t> at(clamped(int32_t{position_.x()} + view.x()), clamped(int32_t{position_.y()} + view.y()));
    animation_->draw(DrawParams(at), alpha);
}

}  // namespace pq
