#include "character/player/player.h"

// Pending: the per-step update.
namespace pq {

int8_t Player::update(const Physics& physics) {
    physics.move_object(phobj);
    return get_layer();
}
void Player::update_regeneration() {}
void Player::update_auto_potions() {}

}  // namespace pq
