#include "character/player/player.h"

// Pending: the buff slots' own effects.
namespace pq {

void Player::give_buff(const Buff& buff) { buffs_.set(buff_stat(buff.stat), buff); }
void Player::cancel_buff(BuffStat stat) { buffs_.clear(stat); }
void Player::set_weapon_speed_bonus(int8_t bonus) { weapon_speed_bonus_ = bonus; }

}  // namespace pq
