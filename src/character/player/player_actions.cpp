#include "character/player/player.h"

// Pending: items, chairs, expressions, server changes, stat rebuild.
namespace pq {

void Player::draw(int8_t layer, double view_x, double view_y, float alpha) const {
    if (layer == get_layer())
        Char::draw(view_x, view_y, alpha);
}
bool Player::use_item(int32_t) { return false; }
void Player::set_chair(int32_t chair_id) { chair_ = chair_id; }
void Player::load_chair_art(int32_t) {}
void Player::send_expression(int32_t) {}
void Player::send_expression_key(int32_t) {}
void Player::send_expression_text(const std::string&) {}
void Player::change_equip(int16_t) {}
void Player::change_level(int16_t) {}
void Player::change_job(int16_t) {}
void Player::change_skill(int32_t, int32_t, int32_t, int64_t) {}
bool Player::select_bullet(int32_t) { return false; }
void Player::recalc_stats(bool) {}

}  // namespace pq
