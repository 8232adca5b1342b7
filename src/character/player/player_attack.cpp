#include "character/player/player.h"

// Pending: the attack figures and damage taken.
namespace pq {

int8_t Player::get_attack_speed() const { return 0; }
float Player::get_attack_bonus() const { return 0.0f; }
AttackerView Player::attacker_view() const { return AttackerView{stats_, inventory_, skillbook_, buffs_}; }
Attack Player::prepare_attack(bool) const { return Attack{}; }
void Player::get_critical(float& chance, float& damage) const {
    chance = 0.0f;
    damage = 1.5f;
}
bool Player::can_attack() const { return false; }
int32_t Player::can_use_move(const SpecialMove&) const { return 6; }
void Player::dash_to(double) {}
MobAttackResult Player::take_touch_damage(const MobAttack&) { return MobAttackResult{}; }
void Player::check_ladder_knockback(bool) {}

}  // namespace pq
