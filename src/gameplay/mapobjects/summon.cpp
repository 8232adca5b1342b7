/*
 * Builds a summon from its skill's art and runs it as a small state machine: appearing, standing,
 * attacking and disappearing. The server's calls only set a state, a facing or a glide target;
 * update then advances the state's animation, turns the target into speeds and moves the object,
 * and draw shows the animation of the same state. Appearing and attacking fall back to standing
 * when their animation ends, while disappearing ends in deactivation, after which the next update
 * asks for removal.
 */
#include "gameplay/mapobjects/summon.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pq {

namespace {

// Reach of a summon whose range node gives no radius, and the fixed top,
// back and bottom of a radius range (the summon faces left).
constexpr int64_t SUMMON_DEFAULT_REACH = 200;
constexpr int16_t SUMMON_RANGE_TOP = -120;
constexpr int16_t SUMMON_RANGE_BACK = 30;
constexpr int16_t SUMMON_RANGE_BOTTOM = 60;
// A frame without a delay shows for this many milliseconds.
constexpr int64_t SUMMON_FRAME_DELAY = 100;
// The glide toward the server's move: a share of the distance per step, and
// the fastest step.
constexpr double SUMMON_GLIDE_SHARE = 0.15;
// The cap applies beyond 80 px, where 0.15 of the distance passes 12: 200 px away gives 12, 40 px
// away gives 6.
constexpr double SUMMON_GLIDE_MAX = 12.0;

int16_t summon_clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

}  // namespace

// The art is loaded before the first state is chosen, because a summon without a "summoned" image
// starts out standing. Loading can also clear attacker_, whatever the spawn record said.
Summon::Summon(int32_t oid, int32_t owner, int32_t skill, int8_t level, int8_t stance, Point<int16_t> position,
               int8_t movement, bool attacker)
    : MapObject(oid, position), owner_(owner), skill_(skill), level_(static_cast<uint8_t>(level)),
      movement_(static_cast<uint8_t>(movement)), attacker_(attacker), facing_right_((stance & 1) == 0),
      reported_position_(position) {
    set_position(position);
    load_art();
    phobj.type = PhysicsObject::FIXED;
    if (has_image(summoned_animation_)) {
        set_state(SUMMONED);
    } else {
        state_ = STAND;
    }
}

// Skill 2311006 is looked up in 231.img, and a skill below 10000 in 000.img.
NxNode Summon::skill_art(int32_t skill) {
    const NxNode image = nx_skill[zero_pad(skill / 10000, 3) + ".img"];
    const std::string name = std::to_string(skill);
    if (const NxNode node = image["skill"][name]; node.exists())
        return node;
    return image[name];
}

// Frames are numbered from 0 and the first missing number ends the sum. Delays of 120, none and 90
// give 310; a negative delay counts as 0. Stopping at the maximum keeps the final cast from
// wrapping.
uint16_t Summon::total_delay(NxNode animation) {
    int64_t total = 0;
    for (int32_t frame = 0;; ++frame) {
        const NxNode node = animation[std::to_string(frame)];
        if (!node.exists())
            break;
        total += std::max<int64_t>(0, node["delay"].get_integer(SUMMON_FRAME_DELAY));
        if (total >= UINT16_MAX)
            return UINT16_MAX;
    }
    return static_cast<uint16_t>(total);
}

void Summon::load_art() {
    const NxNode src = skill_art(skill_);
    const NxNode art = src["summon"];
    // Without a "summon" node the skill's effect serves as the standing art, and the summon cannot
    // attack.
    if (!art.exists()) {
        stand_animation_ = Animation(src["effect"]);
        attacker_ = false;
        return;
    }
    NxNode idle = art["stand"];
    if (!idle.exists())
        idle = art["fly"];
    if (!idle.exists())
        idle = art["move"];
    stand_animation_ = Animation(idle);
    summoned_animation_ = Animation(art["summoned"]);
    die_animation_ = Animation(art["die"]);

    const NxNode attack = art["attack1"];
    if (!attack.exists()) {
        attacker_ = false;
        return;
    }
    attack_animation_ = Animation(attack);
    // Set before attack_after_ below, which is clamped to it.
    attack_duration_ = total_delay(attack);
    const NxNode info = attack["info"];
    const NxNode range = info["range"];
    // Both corners are needed; with only one the radius branch is taken.
    if (range["lt"].exists() && range["rb"].exists()) {
        const NxNode lt = range["lt"];
        const NxNode rb = range["rb"];
        range_ = Rectangle<int16_t>(summon_clamp16(lt.x()), summon_clamp16(rb.x()), summon_clamp16(lt.y()),
                                    summon_clamp16(rb.y()));
    } else {
        const NxNode radius = range["r"];
        const int64_t r = radius.exists() ? radius.get_integer() : SUMMON_DEFAULT_REACH;
        // The range is relative to the summon and faces left: a radius of 300 gives -300..30
        // across and -120..60 down.
        range_ = Rectangle<int16_t>(summon_clamp16(-r), SUMMON_RANGE_BACK, SUMMON_RANGE_TOP, SUMMON_RANGE_BOTTOM);
    }
    // At least one mob, and no more than a byte holds: a count of 256 must
    // not wrap to 0 and leave the summon without targets.
    if (const NxNode count = info["mobCount"]; count.exists())
        mob_count_ = static_cast<uint8_t>(std::clamp<int64_t>(count.get_integer(), 1, UINT8_MAX));
    const int64_t after = info["attackAfter"].get_integer();
    // A hit cannot be timed past the end of the animation: with a duration of 600, an attackAfter
    // of 900 becomes 600.
    attack_after_ = static_cast<uint16_t>(std::clamp<int64_t>(after, 0, attack_duration_));
}

void Summon::set_state(State state) {
    state_ = state;
    switch (state) {
    case SUMMONED: summoned_animation_.reset(); break;
    case ATTACK: attack_animation_.reset(); break;
    case DIE: die_animation_.reset(); break;
    case STAND: break;
    }
}

// An attack cuts short the appearing animation and restarts one already playing. Without an attack
// image the summon still turns but keeps its state.
void Summon::attack(bool facing_left) {
    if (!active || state_ == DIE)
        return;
    facing_right_ = !facing_left;
    if (has_image(attack_animation_))
        set_state(ATTACK);
}

void Summon::remove(bool animated) {
    if (animated && has_image(die_animation_)) {
        // Stays active while the die animation plays; update deactivates the summon when it ends.
        set_state(DIE);
    } else {
        deactivate();
    }
}

void Summon::move_to(const std::vector<Movement>& movements) {
    // Only fragments that carry map coordinates say where the summon ends;
    // a list without one must not send it to the map's origin.
    const MovementTarget target = movement_target(movements);
    if (target.stance)
        facing_right_ = (*target.stance & 1) == 0;
    if (target.position) {
        // Replaces the target of a glide still under way; update works out new speeds from the
        // current position.
        move_target_ = *target.position;
        moving_ = true;
    }
}

int8_t Summon::update(const Physics& physics) {
    if (!active)
        return REMOVE;
    ++steps_;
    switch (state_) {
    case SUMMONED:
        if (summoned_animation_.update())
            state_ = STAND;
        break;
    case ATTACK:
        if (attack_animation_.update())
            state_ = STAND;
        break;
    case DIE:
        if (die_animation_.update())
            deactivate();
        break;
    case STAND: stand_animation_.update(); break;
    }
    // The glide runs in every state, so a summon can attack or disappear while moving.
    if (moving_) {
        const double dx = move_target_.x() - phobj.x;
        const double dy = move_target_.y() - phobj.y;
        // Each speed is a share of what is left, so the distance shrinks without reaching zero;
        // under 1 px on both axes counts as arrived. The position is not snapped to the target,
        // and clearing the speeds leaves none behind in phobj.
        if (std::abs(dx) < 1.0 && std::abs(dy) < 1.0) {
            phobj.hspeed = 0.0;
            phobj.vspeed = 0.0;
            moving_ = false;
        } else {
            phobj.hspeed = std::clamp(SUMMON_GLIDE_SHARE * dx, -SUMMON_GLIDE_MAX, SUMMON_GLIDE_MAX);
            phobj.vspeed = std::clamp(SUMMON_GLIDE_SHARE * dy, -SUMMON_GLIDE_MAX, SUMMON_GLIDE_MAX);
        }
    }
    physics.move_object(phobj);
    return get_layer();
}

void Summon::draw(double view_x, double view_y, float alpha) const {
    if (!active)
        return;
    const Point<int16_t> at = phobj.get_absolute(view_x, view_y, alpha);
    const Animation* animation = &stand_animation_;
    // Must pick the same animation that update advances for the state.
    switch (state_) {
    case SUMMONED: animation = &summoned_animation_; break;
    case ATTACK: animation = &attack_animation_; break;
    case DIE: animation = &die_animation_; break;
    case STAND: break;
    }
    animation->draw(DrawParams(at, facing_right_), alpha);
}

}  // namespace pq
