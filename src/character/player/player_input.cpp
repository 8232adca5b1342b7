#include "character/player/player.h"

// Pending: the movement state machine and key input.
namespace pq {

void Player::set_state(uint8_t state) { Char::set_state(state); }
void Player::send_action(int32_t id, bool pressed) { keysdown_[id] = pressed; }
float Player::get_walk_force() const { return 0.0f; }
float Player::get_jump_force() const { return 0.0f; }
float Player::get_climb_speed() const { return 0.0f; }
float Player::get_fly_force() const { return 0.0f; }
float Player::get_slow_factor() const { return 1.0f; }
void Player::set_ladder(const Ladder* ladder) { ladder_ = ladder; }
void Player::start_climb_wait() {}
void Player::fall_off_ladder(bool) {}
void Player::respawn(Point<int16_t> position, bool underwater) {
    set_position(position);
    underwater_ = underwater;
}
void Player::sit_on_seat(const Point<int16_t>*) {}
void Player::cancel_attack() {}
void Player::release_attack() {}
bool Player::take_air_jump() { return false; }
void Player::request_air_jump() {}
void Player::show_death_notice() {}
void Player::answer_death_notice(bool) {}

}  // namespace pq
