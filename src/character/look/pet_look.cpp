/*
 * Moves, animates and draws a pet that follows its owner. Each update() measures the distance to
 * the owner, lets the current stance set forces and flags on the body, hands the body to the
 * physics and then steps the one animation that is shown. react() and show_stance() start a hold
 * counter that suspends this following until it runs out or the owner is too far away.
 */
#include "character/look/pet_look.h"

#include <cmath>
#include <cstdlib>

#include "data/nx/nx_files.h"
#include "render/draw_params.h"

namespace pq {

namespace {

// Indexes must equal the PetStance values; WARP isn't listed because its animation comes from
// another archive.
constexpr std::array<const char*, PET_STANCE_COUNT - 1> STANCE_NODES = {"move", "stand0", "jump", "alert",
                                                                        "prone", "fly",    "hang"};

constexpr double WALK_FORCE = 0.35;
constexpr double FLY_FORCE = 0.2;
constexpr double JUMP_SPEED = -5.5;
constexpr int32_t LEASH = 150;
constexpr int32_t LOOT_LEASH = 500;
constexpr int32_t FLY_LEASH = 250;

NxNode balloon_style(NxNode pet) {
    const NxNode styles = nx_ui["ChatBalloon.img"]["pet"];
    const NxNode own = styles[std::to_string(pet["info"]["chatBalloon"].to_int32())];
    return own.exists() ? own : styles["0"];
}

}  // namespace

// Two bytes share a stance, the low bit being the facing: 4 and 5 both give stance 2. From 16 up
// the result is STAND.
PetStance pet_stance_by_byte(uint8_t stance_byte) {
    return stance_byte < 16 ? static_cast<PetStance>(stance_byte / 2) : PetStance::STAND;
}

bool pet_faces_right(uint8_t stance_byte) {
    return (stance_byte & 1) != 0;
}

// The FLY and HANG cases in update() never change the stance, so the default case here is what
// brings the pet back to STAND when the owner stops flying or climbing.
PetStance pet_stance_for_owner(uint8_t owner_state, PetStance current) {
    switch (owner_state & 0xFE) {
        case 12: return PetStance::FLY;
        case 14:
        case 16: return PetStance::HANG;
        default: return current == PetStance::FLY || current == PetStance::HANG ? PetStance::STAND : current;
    }
}

PetLook::PetLook() = default;

// The balloon's style is read from node_, so node_ has to be declared before balloon_ in the
// class.
PetLook::PetLook(int32_t item_id, const std::string& name, int32_t unique_id, Point<int16_t> position,
                 uint8_t stance_byte)
    : item_id_(item_id),
      name_(name),
      unique_id_(unique_id),
      stance_(pet_stance_by_byte(stance_byte)),
      facing_right_(pet_faces_right(stance_byte)),
      node_(nx_item["Pet"][std::to_string(item_id) + ".img"]),
      body_(position),
      name_tag_(Text::REGULAR_13, Text::CENTER, Text::WHITE, Text::NAMETAG, name),
      balloon_(balloon_style(node_)) {
    for (std::size_t stance = 0; stance < STANCE_NODES.size(); ++stance) {
        animations_[stance] = Animation(node_[STANCE_NODES[stance]]);
    }
    animations_[static_cast<std::size_t>(PetStance::WARP)] =
        Animation(nx_effect["PetEff.img"][std::to_string(item_id)]["warp"]);
}

// Sets the last position along with the current one, so that nothing is left to interpolate
// between and the pet doesn't slide across the screen. Speeds are kept.
void PetLook::teleport(Point<int16_t> to) {
    body_.x = body_.last_x = to.x();
    body_.y = body_.last_y = to.y();
}

// Inside the dead zone the force drops to zero and the facing stays: with a zone of 50, a dx of 50
// stops the push and 51 walks the pet right.
void PetLook::walk(int32_t dx, int32_t dead_zone, double force) {
    if (dx > dead_zone) {
        facing_right_ = true;
        body_.hforce = force;
    } else if (dx < -dead_zone) {
        facing_right_ = false;
        body_.hforce = -force;
    } else {
        body_.hforce = 0.0;
    }
}

void PetLook::update(const Physics& physics, Point<int16_t> owner) {
    const Point<int16_t> pos = body_.get_position();
    const double ex = static_cast<double>(owner.x()) - pos.x();
    const double ey = static_cast<double>(owner.y()) - pos.y();
    const auto distance = static_cast<int32_t>(std::sqrt(ex * ex + ey * ey));

    balloon_.update();

    if (hold_ > 0) {
        --hold_;
        body_.hforce = 0.0;
        body_.type = PhysicsObject::NORMAL;
        body_.clear_flag(PhysicsObject::NO_GRAVITY);
        // A far owner ends the hold early; the STAND case can then teleport the pet on the next
        // update.
        if (hold_ == 0 || distance > LEASH) {
            hold_ = 0;
            reacting_ = false;
            set_stance(PetStance::STAND);
        }
    } else {
        switch (stance_) {
            case PetStance::MOVE:
            case PetStance::STAND: {
                // The leash is measured to the owner even while looting, so a far loot target
                // alone doesn't trigger the teleport.
                const int32_t leash = looting_ ? LOOT_LEASH : LEASH;
                if (distance > leash) {
                    teleport(owner);
                    looting_ = false;
                } else {
                    const Point<int16_t> target = looting_ ? loot_target_ : owner;
                    const int32_t dx = target.x() - pos.x();
                    walk(dx, looting_ ? 8 : 50, WALK_FORCE);
                    set_stance(body_.hforce != 0.0 ? PetStance::MOVE : PetStance::STAND);
                    if (body_.on_ground) {
                        // The target stands more than 40 pixels higher and close by: jump up to it.
                        if (pos.y() - target.y() > 40 && std::abs(dx) < 70) {
                            body_.vspeed = JUMP_SPEED;
                        }
                    } else {
                        set_stance(PetStance::JUMP);
                    }
                }
                body_.type = PhysicsObject::NORMAL;
                body_.clear_flag(PhysicsObject::NO_GRAVITY);
                break;
            }
            case PetStance::JUMP:
                if (body_.on_ground) {
                    set_stance(PetStance::STAND);
                } else if (distance > LEASH) {
                    teleport(owner);
                } else {
                    walk(owner.x() - pos.x(), 50, WALK_FORCE);
                }
                body_.type = PhysicsObject::NORMAL;
                body_.clear_flag(PhysicsObject::NO_GRAVITY);
                break;
            case PetStance::FLY:
                if (distance > FLY_LEASH) {
                    teleport(owner);
                } else {
                    walk(owner.x() - pos.x(), 50, FLY_FORCE);
                    const int32_t dy = owner.y() - pos.y();
                    body_.vforce = dy > 50 ? FLY_FORCE : dy < -50 ? -FLY_FORCE : 0.0;
                }
                body_.type = PhysicsObject::FLYING;
                body_.clear_flag(PhysicsObject::NO_GRAVITY);
                break;
            // The pet is put on the owner at each step, so gravity is turned off here; the other
            // moving stances clear the flag again.
            case PetStance::HANG:
                body_.set_flag(PhysicsObject::NO_GRAVITY);
                teleport(owner);
                break;
            case PetStance::ALERT:
            case PetStance::PRONE:
            case PetStance::WARP:
                break;
        }
    }

    physics.move_object(body_);

    if (reacting_) {
        reaction_.update();
    } else {
        animations_[static_cast<std::size_t>(stance_)].update();
    }
}

const Animation& PetLook::current() const {
    return reacting_ ? reaction_ : animations_[static_cast<std::size_t>(stance_)];
}

void PetLook::draw(double view_x, double view_y, float alpha) const {
    const Point<int16_t> at = body_.get_absolute(view_x, view_y, alpha);
    current().draw(DrawParams(at, facing_right_), alpha);
    name_tag_.draw(DrawParams(at));
    balloon_.draw({at.x(), static_cast<int16_t>(at.y() - 42)});
}

// A missing outcome borrows the opposite one, and its "act" text names the node to play. On false
// nothing has changed, so the pet carries on as before.
bool PetLook::react(bool food, uint8_t interaction, bool success) {
    const NxNode base = food ? node_["food"]["0"] : node_["interact"][std::to_string(interaction)];
    NxNode result = base[success ? "success" : "fail"];
    if (!result.exists()) {
        result = base[success ? "fail" : "success"];
    }
    const std::string act = result["0"]["act"].to_string();
    const NxNode animation = act.empty() ? NxNode() : node_[act];
    if (!animation.exists()) {
        return false;
    }
    reaction_ = Animation(animation);
    reacting_ = true;
    hold_ = HOLD_STEPS;
    return true;
}

// Clears a running reaction first, because current() prefers it to the stance.
void PetLook::show_stance(PetStance stance) {
    reacting_ = false;
    set_stance(stance);
    hold_ = HOLD_STEPS;
}

// Resets only on a change: update() calls this repeatedly with the same stance, and a reset every
// time would hold the animation on its first frame.
void PetLook::set_stance(PetStance stance) {
    if (stance != stance_) {
        stance_ = stance;
        animations_[static_cast<std::size_t>(stance)].reset();
    }
}

// Assigns the stance directly, so the animation isn't rewound and a running hold or reaction goes
// on.
void PetLook::set_stance_byte(uint8_t stance_byte) {
    facing_right_ = pet_faces_right(stance_byte);
    stance_ = pet_stance_by_byte(stance_byte);
}

void PetLook::set_position(int16_t x, int16_t y) {
    teleport({x, y});
}

void PetLook::set_position(Point<int16_t> position) {
    teleport(position);
}

void PetLook::set_name(const std::string& name) {
    name_ = name;
    name_tag_.change_text(name);
}

void PetLook::say(const std::string& text) {
    balloon_.change_text(text);
}

// The target stays until clear_loot_target() or a teleport from more than 500 away; reaching it
// doesn't end the looting.
void PetLook::set_loot_target(Point<int16_t> target) {
    looting_ = true;
    loot_target_ = target;
}

void PetLook::clear_loot_target() {
    looting_ = false;
}

}  // namespace pq
