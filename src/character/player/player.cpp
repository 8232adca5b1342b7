/*
 * Holds the player's construction, its simple state queries and the direct changes of facing and
 * position. Queries combine the player's own state with the buff slots, the skill book or the Char
 * base. Turning has two paths: set_direction obeys the locks, while face_direction goes past them
 * and starts a new one.
 */
#include "character/player/player.h"

#include "app/core/configuration.h"
#include "net/handlers/login/login_records.h"

#include <chrono>

namespace pq {

int64_t steady_now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Player::Player() : Char(0, CharLook(), "") {}

Player::Player(const CharEntry& entry)
    : Char(entry.id, CharLook(entry.look), entry.stats.name), stats_(entry.stats) {
    set_state(STAND);
    set_direction(true);
    if (Configuration::get().get_account_flag())
        set_name_tag_styled(true);
    refresh_equip_effects();
}

bool Player::is_invincible() const {
    return state_ == DIED || buffs_.value(buff_stat(33)) > 0 || Char::is_invincible();
}

bool Player::is_invisible() const {
    return Char::is_invisible();
}

bool Player::has_shadow_copy() const {
    return buffs_.value(buff_stat(50)) > 0;
}

uint16_t Player::get_level() const {
    return static_cast<uint16_t>(stats_.get_stat(BasicStat::LEVEL));
}

int32_t Player::get_skill_level(int32_t skill_id) const {
    return skillbook_.get_level(skill_id);
}

void Player::set_direction(bool facing_right) {
    if (attacking_ || turn_lock_ > 0)
        return;
    Char::set_direction(facing_right);
}

bool Player::is_key_down(int32_t id) const {
    const auto it = keysdown_.find(id);
    return it != keysdown_.end() && it->second;
}

bool Player::is_attack_locked() const {
    return attacking_ || (attack_pose_held_ && look_.in_attack_pose());
}

bool Player::has_buff(BuffStat stat) const {
    const int32_t id = buff_stat_id(stat);
    // The id is checked first because a BuffStat can be cast from any number; one outside the
    // table counts as not active.
    return id >= 0 && id < static_cast<int32_t>(BUFF_STAT_COUNT) && buffs_.has_buff(stat);
}

bool Player::has_buff_from_skill(int32_t skill_id) const {
    return buffs_.has_buff_from_skill(skill_id);
}

void Player::face_direction(bool right) {
    // Calls the base version directly, since the player's own set_direction would refuse during an
    // attack or a running turn lock.
    Char::set_direction(right);
    turn_lock_ = TURN_LOCK_STEPS;
}

void Player::teleport(double x, double y) {
    phobj.x = x;
    // The last position must equal the new one, or drawing between steps would sweep across the
    // gap.
    phobj.last_x = x;
    phobj.y = y;
    phobj.last_y = y;
    phobj.hspeed = 0.0;
    phobj.vspeed = 0.0;
    phobj.hforce = 0.0;
    phobj.vforce = 0.0;
    phobj.fhid = 0;
}

}  // namespace pq
