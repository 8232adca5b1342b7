/*
 * Moves the player between movement states and turns its statistics into the forces that the state
 * objects apply. Key events enter through send_action, go to the object of the current state and
 * are then stored for the held-key checks. Ladder, seat, respawn and attack changes reach
 * set_state directly or through the null state. While attacking_ is set, set_state refuses
 * everything but DIED, so code that ends an attack must clear it before choosing a state.
 */
#include "character/player/player.h"

#include "character/player/player_packets.h"
#include "character/player/player_state.h"
#include "character/player/skill_pool.h"
#include "gameplay/map/map_info.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/notice/ui_yes_no.h"

namespace pq {
namespace {

// Jumping on a ladder puts the climber on the map's top layer.
constexpr uint8_t CLIMB_LAYER = 7;
// A hit knocks a climber off sideways and a little up.
constexpr double FALL_OFF_HSPEED = 1.5;
constexpr double FALL_OFF_VSPEED = -2.0;

constexpr const char* DEATH_MESSAGE =
    "You have died. OK returns you to the nearest town. Cancel leaves you flying over your grave. "
    "Press Enter later to choose again.";

}  // namespace

void Player::set_state(uint8_t state) {
    // Death comes ahead of the attack check, so a running attack cannot hold it back. DIED has no
    // state object, hence no initialize call.
    if (state == DIED) {
        attacking_ = false;
        attack_pose_held_ = false;
        if (chair_ > 0) {
            set_chair(0);
            leave_chair_packet().dispatch();
        }
        Char::set_state(DIED);
        return;
    }
    if (attacking_)
        return;
    if (state != SIT && chair_ > 0) {
        set_chair(0);
        leave_chair_packet().dispatch();
    }
    Char::set_state(state);
    if (const PlayerState* object = get_player_state(state))
        object->initialize(*this);
}

void Player::send_action(int32_t id, bool pressed) {
    if (is_dead() && pressed && id == KeyAction::RETURN)
        show_death_notice();
    // A stunned player drops presses entirely; releases and RETURN still count.
    if (!buffs_.is_stunned() || !pressed || id == KeyAction::RETURN) {
        if (const PlayerState* object = get_player_state(state_))
            object->send_action(*this, id, pressed);
        // A release during a stun must still land here, or the key would count as held after the
        // stun and the player would walk on by itself.
        keysdown_[id] = pressed;
    }
}

float Player::get_walk_force() const {
    // A SPEED total of 100 gives 0.11 + 0.05 = 0.16; a slow factor of 0.5 halves that to 0.08.
    return (static_cast<float>(stats_.get_total(EquipStat::SPEED)) * 0.11f / 100.0f + 0.05f) * get_slow_factor();
}

float Player::get_jump_force() const {
    return static_cast<float>(stats_.get_total(EquipStat::JUMP)) * 3.5f / 100.0f + 1.0f;
}

float Player::get_climb_speed() const {
    return static_cast<float>(stats_.get_total(EquipStat::SPEED)) / 100.0f * get_slow_factor();
}

float Player::get_fly_force() const { return 0.25f * get_slow_factor(); }

float Player::get_slow_factor() const {
    // A factor of 0 is valid and leaves no walking, climbing or flying force. cancel_buff ends a
    // slow by zeroing slow_end_ alone, so the stored factor may be stale and the time check is
    // what retires it.
    if (slow_factor_ >= 0.0f && slow_factor_ < 1.0f && steady_now_ns() < slow_end_)
        return slow_factor_;
    return 1.0f;
}

void Player::set_ladder(const Ladder* ladder) {
    // Passing null only lets go of the ladder: state and speeds stay as they are and are the
    // caller's job.
    ladder_ = ladder;
    if (!ladder)
        return;
    phobj.x = ladder->get_x();
    phobj.last_x = phobj.x;
    phobj.hspeed = 0.0;
    phobj.vspeed = 0.0;
    phobj.fhlayer = CLIMB_LAYER;
    set_state(ladder->is_ladder() ? LADDER : ROPE);
}

void Player::start_climb_wait() {
    climb_wait_ = CLIMB_WAIT_MS;
}

void Player::fall_off_ladder(bool toward_left) {
    if (!ladder_)
        return;
    ladder_ = nullptr;
    set_state(FALL);
    start_climb_wait();
    phobj.hspeed = toward_left ? -FALL_OFF_HSPEED : FALL_OFF_HSPEED;
    phobj.vspeed = FALL_OFF_VSPEED;
}

void Player::respawn(Point<int16_t> position, bool underwater) {
    set_position(position);
    // The foothold it stood on may lie elsewhere on the map: kept, it would
    // drop the player through the floor at the new place. 0 lets the next
    // step find the floor under the new position.
    phobj.fhid = 0;
    underwater_ = underwater;
    // The null state reads the held keys and the ladder, and set_state refuses during an attack,
    // so all three are reset before it runs. With no key held it picks STAND or FALL.
    keysdown_.clear();
    attacking_ = false;
    ladder_ = nullptr;
    set_chair(0);
    player_null_state.update_state(*this);
}

void Player::sit_on_seat(const Point<int16_t>* seat) {
    if (!seat)
        return;
    set_position(*seat);
    set_state(SIT);
}

void Player::cancel_attack() {
    if (is_dead() || !(attacking_ || attack_pose_held_))
        return;
    attacking_ = false;
    attack_pose_held_ = false;
    player_null_state.update_state(*this);
}

void Player::release_attack() {
    // set_state works again from here on, while Player::update keeps the attack's animation speed
    // and runs the null state once the pose finishes.
    attack_pose_held_ = attacking_;
    attacking_ = false;
}

bool Player::take_air_jump() {
    // Reading consumes the request, so one accepted press yields at most one jump.
    const bool request = air_jump_request_;
    air_jump_request_ = false;
    return request;
}

int32_t Player::get_air_jump_skill() const {
    return air_jump_skill(skillbook_, get_weapon_type());
}

void Player::request_air_jump() {
    // Player::update zeroes the count on the ground, which makes the limit apply to each stay in
    // the air.
    if (phobj.on_ground || air_jumps_ >= MAX_AIR_JUMPS)
        return;
    air_jump_request_ = true;
    ++air_jumps_;
}

void Player::show_death_notice() {
    if (!is_dead())
        return;
    if (const UIElement* open = UI::get().get_state().get(UIElement::NOTICE); open && open->is_active())
        return;
    UI::get().emplace<UIYesNo>(DEATH_MESSAGE, &Player::answer_death_notice);
}

void Player::answer_death_notice(bool ok) {
    // Cancel leaves the player dead until RETURN opens the notice again.
    if (ok)
        revive_packet().dispatch();
}

}  // namespace pq
