/*
 * Loads a map reactor's art and sounds, plays the art of the state it leaves and tests attack
 * boxes against it. A transition is stored under the state being left, and update and draw look it
 * up under the current state minus one. Update advances it and sets the ended flag, which makes
 * draw return to the resting art and lets a destroyed reactor hide.
 */
#include "gameplay/mapobjects/reactor.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace pq {

namespace {

// The empty check is needed because all_of is true for an empty range.
bool is_state_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The hit box reaches from 30 px left of the position to 10 px short of its
// width to the right.
constexpr int32_t BOX_LEFT = 30;
constexpr int32_t BOX_RIGHT_INSET = 10;

// Two closed intervals overlap, bounds included.
bool overlaps(int32_t a_low, int32_t a_high, int32_t b_low, int32_t b_high) {
    // The ends of a alone would miss a enclosing b: for 0..100 and 40..60 only the last two tests
    // hold.
    auto inside = [](int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; };
    return inside(a_low, b_low, b_high) || inside(a_high, b_low, b_high) || inside(b_low, a_low, a_high) ||
           inside(b_high, a_low, a_high);
}

}  // namespace

Reactor::Reactor(int32_t oid, int32_t id, int8_t state, Point<int16_t> position)
    : MapObject(oid, position), id_(id), state_(state) {
    const std::string padded = zero_pad(id, 7);
    src_ = nx_reactor[padded + ".img"];
    normal_ = Animation(src_["0"]);
    for (const NxNode child : src_) {
        if (is_state_name(child.name()) && child["event"].exists()) {
            hittable_ = true;
            break;
        }
    }
    const NxNode sounds = nx_sound["Reactor.img"][padded];
    hit_sound_ = Sound(sounds["hit"]);
    break_sound_ = Sound(sounds["break"]);
}

// Must run while state_ still holds the state being left; a repeated transition starts over from a
// fresh Animation.
void Reactor::store_transition() {
    animations_[state_] = Animation(src_[std::to_string(state_)]["hit"]);
    animation_ended_ = false;
}

void Reactor::set_state(int8_t state) {
    hit_sound_.play();
    if (hittable_)
        store_transition();
    // From 0 to 1 the transition stored under 0 is found as 1 - 1; from 0 to 2 the lookup goes to
    // 1 and misses it.
    state_ = state;
}

void Reactor::destroy() {
    break_sound_.play();
    store_transition();
    // One step up, so that get_transition finds the animation just stored.
    state_ = static_cast<int8_t>(state_ + 1);
    dead_ = true;
}

void Reactor::make_active() {
    dead_ = false;
    MapObject::make_active();
}

const Animation* Reactor::get_transition() const {
    const auto it = animations_.find(static_cast<int8_t>(state_ - 1));
    return it == animations_.end() ? nullptr : &it->second;
}

int8_t Reactor::update(const Physics& physics) {
    physics.move_object(phobj);
    if (!animation_ended_) {
        const auto it = animations_.find(static_cast<int8_t>(state_ - 1));
        animation_ended_ = it == animations_.end() || it->second.update();
        if (!animation_ended_)
            return get_layer();
    }
    // Reached only once the transition has ended, so the break animation plays out before the
    // reactor hides.
    if (dead_)
        deactivate();
    return get_layer();
}

void Reactor::draw(double view_x, double view_y, float alpha) const {
    const Point<int16_t> p = phobj.get_absolute(view_x, view_y, alpha);
    const int32_t shift = normal_.get_origin().y();
    const DrawParams at(Point<int16_t>(p.x(), static_cast<int16_t>(std::clamp<int32_t>(p.y() - shift, INT16_MIN,
                                                                                          INT16_MAX))));
    const Animation* transition = animation_ended_ ? nullptr : get_transition();
    if (transition != nullptr)
        transition->draw(at, 1.0f);
    else
        normal_.draw(at, alpha);
}

bool Reactor::inrange(const Rectangle<int16_t>& range) const {
    if (!active)
        return false;
    const Point<int16_t> size = normal_.get_dimensions();
    const Point<int16_t> position = get_position();
    // Art of 100 by 80 at (500, 300) gives 470..590 across and 220..300 down.
    const int32_t left = position.x() - BOX_LEFT;
    const int32_t right = position.x() + size.x() - BOX_RIGHT_INSET;
    const int32_t top = position.y() - size.y();
    const int32_t bottom = position.y();
    return overlaps(left, right, range.left(), range.right()) && overlaps(top, bottom, range.top(), range.bottom());
}

}  // namespace pq
