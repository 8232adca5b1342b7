/*
 * Turns held keys and key presses into forces, speeds and state changes for the player. In each
 * step Player::update calls the current object's update, moves the body, then calls update_state
 * on that same object, even if update already switched the state. Since the objects hold no data,
 * everything they need is read from the Player and its physics object. Changes go through
 * Player::set_state, which ignores them during an attack, so the states mostly just push the body
 * while one plays.
 */
#include "character/player/player_state.h"

#include "audio/sound.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "gameplay/map/map_info.h"
#include "gameplay/physics/physics_object.h"
#include "ui/widgets/key_mapping.h"

#include <algorithm>

namespace pq {

// Constant initialization makes it usable from any other static initializer, whatever the order.
constinit const PlayerNullState player_null_state;

namespace {

// Steering in the air: a step per update up to a top speed.
constexpr double AIR_STEER = 0.03;
constexpr double AIR_STEER_MAX = 0.45;
// Jumping off a ladder: sideways by eight walk forces, up by two thirds of a jump.
constexpr double LADDER_JUMP_SIDEWAYS = 8.0;
constexpr double LADDER_JUMP_UP_DIVISOR = 1.5;

bool left(const Player& p) { return p.is_key_down(KeyAction::LEFT); }
bool right(const Player& p) { return p.is_key_down(KeyAction::RIGHT); }
bool up(const Player& p) { return p.is_key_down(KeyAction::UP); }
bool down(const Player& p) { return p.is_key_down(KeyAction::DOWN); }

void play_jump_sound() { Sound(Sound::Jump).play(); }

// Walks by the held arrows without turning (while an attack plays).
void push_by_keys(Player& player) {
    PhysicsObject& ph = player.get_physics_object();
    if (right(player) && !left(player))
        ph.hforce += player.get_walk_force();
    else if (left(player) && !right(player))
        ph.hforce -= player.get_walk_force();
}

// Ground states ask the physics whether the floor allows jumping down.
void check_below(Player& player) {
    PhysicsObject& ph = player.get_physics_object();
    // The request is repeated at each update until the physics reports that a drop is possible.
    if (!ph.can_jump_down)
        ph.set_flag(PhysicsObject::CHECK_BELOW);
}

// Drops through the floor to the one beneath.
void jump_down(Player& player) {
    // Both callers test can_jump_down first, because ground_below is taken here as it stands.
    PhysicsObject& ph = player.get_physics_object();
    ph.last_y = ph.y;
    ph.y = ph.ground_below;
    player.set_state(Char::FALL);
}

// A ground state chosen by the arrows: walk, prone or stand.
uint8_t ground_state_by_keys(Player& player) {
    // Left is tested first, so with both arrows held the result is a walk facing left. Prone needs
    // down without either arrow.
    if (left(player)) {
        player.set_direction(false);
        return Char::WALK;
    }
    if (right(player)) {
        player.set_direction(true);
        return Char::WALK;
    }
    return down(player) ? Char::PRONE : Char::STAND;
}

bool may_air_jump(const Player& player) {
    // Any one of the three is enough: a level in either skill, or an air jump skill that fits the
    // current weapon.
    const SkillBook& skills = player.get_skills();
    return skills.get_level(AIR_JUMP_SKILL) > 0 || skills.get_level(AIR_JUMP_SKILL_KNIGHT) > 0 ||
           air_jump_skill(skills, player.get_weapon_type()) != 0;
}

}  // namespace

void PlayerNullState::update_state(Player& player) const {
    PhysicsObject& ph = player.get_physics_object();
    // FALL stands unless the body is on the ground or holds a ladder. The ladder counts only off
    // the ground, so a grounded body gets a ground state even if one is still set.
    uint8_t state = Char::FALL;
    if (!ph.on_ground) {
        if (const Ladder* ladder = player.get_ladder())
            state = ladder->is_ladder() ? Char::LADDER : Char::ROPE;
    } else {
        state = ground_state_by_keys(player);
    }
    // Drops every flag, among them the TURN_AT_EDGES of a dash, which would otherwise outlast the
    // attack. A lost CHECK_BELOW is asked for again by the next ground update.
    ph.flags = 0;
    player.set_state(state);
}

void PlayerStandState::initialize(Player& player) const { player.get_physics_object().type = PhysicsObject::NORMAL; }

void PlayerStandState::send_action(Player& player, int32_t id, bool pressed) const {
    if (pressed && id == KeyAction::JUMP) {
        play_jump_sound();
        // Negative is up. The state is left alone: once the move takes the body off the ground,
        // update_state switches to FALL.
        player.get_physics_object().vforce = -player.get_jump_force();
    }
}

void PlayerStandState::update(Player& player) const {
    check_below(player);
    // The facing stays fixed during an attack, and set_state would be refused anyway.
    if (player.is_attacking()) {
        push_by_keys(player);
        return;
    }
    // Both arrows together cancel out, so the player stays standing.
    if (right(player) && !left(player)) {
        player.set_direction(true);
        player.set_state(Char::WALK);
    } else if (left(player) && !right(player)) {
        player.set_direction(false);
        player.set_state(Char::WALK);
    }
    if (down(player) && !up(player) && !left(player) && !right(player))
        player.set_state(Char::PRONE);
}

void PlayerStandState::update_state(Player& player) const {
    if (!player.get_physics_object().on_ground)
        player.set_state(Char::FALL);
}

void PlayerWalkState::initialize(Player& player) const { player.get_physics_object().type = PhysicsObject::NORMAL; }

void PlayerWalkState::send_action(Player& player, int32_t id, bool pressed) const {
    if (!pressed || id != KeyAction::JUMP)
        return;
    PhysicsObject& ph = player.get_physics_object();
    play_jump_sound();
    ph.vforce = -player.get_jump_force();
    // Down plus jump drops through the floor, but only where the physics has found one below;
    // elsewhere it remains an ordinary jump.
    if (down(player) && ph.can_jump_down) {
        play_jump_sound();
        jump_down(player);
    }
}

void PlayerWalkState::update(Player& player) const {
    check_below(player);
    if (player.is_attacking()) {
        push_by_keys(player);
        return;
    }
    PhysicsObject& ph = player.get_physics_object();
    const bool l = left(player);
    const bool r = right(player);
    if (r && !l) {
        player.set_direction(true);
        ph.hforce += player.get_walk_force();
    } else if (l && !r) {
        player.set_direction(false);
        ph.hforce -= player.get_walk_force();
    } else if (!l && !r && down(player)) {
        player.set_state(Char::PRONE);
    }
}

void PlayerWalkState::update_state(Player& player) const {
    const PhysicsObject& ph = player.get_physics_object();
    if (!ph.on_ground) {
        player.set_state(Char::FALL);
        return;
    }
    const bool l = left(player);
    const bool r = right(player);
    // One arrow held keeps the walk even when a wall stops it: standing
    // there, the stand state would walk again next step, and the state
    // (and a movement packet) would change every step.
    if (l != r || ((l || r) && ph.hspeed != 0.0))
        return;
    player.set_state(Char::STAND);
}

void PlayerFallState::initialize(Player& player) const { player.get_physics_object().type = PhysicsObject::NORMAL; }

void PlayerFallState::send_action(Player& player, int32_t id, bool pressed) const {
    // Only a fresh press: the key map still holds the jump key's last state.
    if (pressed && id == KeyAction::JUMP && !player.is_key_down(KeyAction::JUMP) && may_air_jump(player))
        player.request_air_jump();
}

void PlayerFallState::update(Player& player) const {
    PhysicsObject& ph = player.get_physics_object();
    // An attack in the air falls through to the steering below, which moves the body but leaves
    // the facing alone.
    if (player.is_attacking() && ph.on_ground) {
        push_by_keys(player);
        return;
    }
    // A speed already past the steering limit (a knock-back) is kept.
    if (right(player)) {
        if (left(player))
            return;
        // From 0.44 a step right gives min(0.47, 0.45) = 0.45. A knock-back of 1.5 to the right is
        // untouched by the right arrow, while the left arrow wears it down to 1.47, then 1.44 and
        // so on.
        if (ph.hspeed < AIR_STEER_MAX)
            ph.hspeed = std::min(ph.hspeed + AIR_STEER, AIR_STEER_MAX);
        if (!player.is_attacking())
            player.set_direction(true);
    } else if (left(player)) {
        if (ph.hspeed > -AIR_STEER_MAX)
            ph.hspeed = std::max(ph.hspeed - AIR_STEER, -AIR_STEER_MAX);
        if (!player.is_attacking())
            player.set_direction(false);
    }
}

void PlayerFallState::update_state(Player& player) const {
    if (player.get_physics_object().on_ground) {
        // Landing with an arrow held gives STAND first; the stand state's update turns that into
        // WALK on the next step.
        const bool prone = down(player) && !left(player) && !right(player);
        player.set_state(prone ? Char::PRONE : Char::STAND);
    } else if (player.is_underwater()) {
        player.set_state(Char::SWIM);
    }
}

void PlayerProneState::send_action(Player& player, int32_t id, bool pressed) const {
    // Prone has no ordinary jump: without a floor below, the press does nothing.
    if (pressed && id == KeyAction::JUMP && player.get_physics_object().can_jump_down && down(player)) {
        play_jump_sound();
        jump_down(player);
    }
}

void PlayerProneState::update(Player& player) const {
    check_below(player);
    // Several of these changes can run in one update, and the last one wins. Releasing down with
    // left held passes through STAND to WALK; with both arrows held the player ends up walking
    // right.
    if (up(player) || !down(player))
        player.set_state(Char::STAND);
    if (left(player)) {
        player.set_direction(false);
        player.set_state(Char::WALK);
    }
    if (right(player)) {
        player.set_direction(true);
        player.set_state(Char::WALK);
    }
}

void PlayerSitState::send_action(Player& player, int32_t id, bool pressed) const {
    if (!pressed)
        return;
    switch (id) {
    // Jump only stands the player up, with no upward force. Leaving SIT by any of these keys also
    // makes set_state give up a chair item and tell the server.
    case KeyAction::JUMP:
        player.set_state(Char::STAND);
        break;
    case KeyAction::LEFT:
        player.set_direction(false);
        player.set_state(Char::WALK);
        break;
    case KeyAction::RIGHT:
        player.set_direction(true);
        player.set_state(Char::WALK);
        break;
    default:
        break;
    }
}

void PlayerFlyState::initialize(Player& player) const {
    player.get_physics_object().type = player.is_underwater() ? PhysicsObject::SWIMMING : PhysicsObject::FLYING;
}

void PlayerFlyState::send_action(Player& player, int32_t id, bool pressed) const {
    if (!pressed)
        return;
    if (id == KeyAction::LEFT)
        player.set_direction(false);
    else if (id == KeyAction::RIGHT)
        player.set_direction(true);
}

void PlayerFlyState::update(Player& player) const {
    if (player.is_attacking())
        return;
    PhysicsObject& ph = player.get_physics_object();
    const double force = player.get_fly_force();
    // The force is assigned, not added as in walking, so it does not build up between updates.
    // Left wins over right and up over down when both are held.
    if (left(player))
        ph.hforce = -force;
    else if (right(player))
        ph.hforce = force;
    if (up(player))
        ph.vforce = -force;
    else if (down(player))
        ph.vforce = force;
}

void PlayerFlyState::update_state(Player& player) const {
    // Only a swimmer changes state on touching the floor; a flyer stays in this state. Leaving the
    // floor again leads through FALL back to SWIM while underwater.
    if (player.get_physics_object().on_ground && player.is_underwater())
        player.set_state(ground_state_by_keys(player));
}

void PlayerClimbState::initialize(Player& player) const { player.get_physics_object().type = PhysicsObject::FIXED; }

void PlayerClimbState::update(Player& player) const {
    PhysicsObject& ph = player.get_physics_object();
    // Both speeds are rewritten at each update, so the climber stops as soon as the keys are
    // released or up and down cancel out.
    ph.hspeed = 0.0;
    const bool u = up(player);
    const bool d = down(player);
    if (u && !d)
        ph.vspeed = -player.get_climb_speed();
    else if (d && !u)
        ph.vspeed = player.get_climb_speed();
    else
        ph.vspeed = 0.0;

    const bool l = left(player);
    const bool r = right(player);
    // This tests the held key, not a fresh press, so holding jump and then pressing an arrow also
    // leaves the ladder. Jump without an arrow does nothing.
    if (player.is_key_down(KeyAction::JUMP) && (l || r)) {
        play_jump_sound();
        // Both arrows held: the face turns right while the body leaves leftwards.
        player.set_direction(r);
        // With SPEED and JUMP totals of 100 and no slow, sideways is 0.16 * 8 = 1.28 and the
        // upward speed is 4.5 / 1.5 = 3.0.
        const double sideways = player.get_walk_force() * LADDER_JUMP_SIDEWAYS;
        ph.hspeed = l ? -sideways : sideways;
        ph.vspeed = -player.get_jump_force() / LADDER_JUMP_UP_DIVISOR;
        player.set_state(Char::FALL);
        // A ladder left in place would make the null state pick climbing again after the next
        // interruption in the air.
        player.set_ladder(nullptr);
        player.start_climb_wait();
    }
}

void PlayerClimbState::update_state(Player& player) const {
    const Ladder* ladder = player.get_ladder();
    // Checked after the move, with the new height and whether down is held. The change must happen
    // here, because Player::update compares climbing before and after to decide whether to settle
    // the body on a floor.
    if (ladder && ladder->fell_off(round_to_int16(player.get_physics_object().y), down(player))) {
        player.set_state(Char::FALL);
        player.set_ladder(nullptr);
        player.start_climb_wait();
    }
}

const PlayerState* get_player_state(uint8_t state) {
    // One shared object per class, created on the first call. Adding a field to any of them would
    // share it between all players.
    static const PlayerWalkState walk;
    static const PlayerStandState stand;
    static const PlayerFallState fall;
    static const PlayerProneState prone;
    static const PlayerFlyState fly;
    static const PlayerClimbState climb;
    static const PlayerSitState sit;
    switch (state) {
    case Char::WALK:
        return &walk;
    case Char::STAND:
        return &stand;
    case Char::FALL:
        return &fall;
    case Char::PRONE:
        return &prone;
    case Char::SWIM:
        return &fly;
    case Char::LADDER:
    case Char::ROPE:
        return &climb;
    case Char::SIT:
        return &sit;
    default:
        return nullptr;
    }
}

}  // namespace pq
