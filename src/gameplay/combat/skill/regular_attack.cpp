/*
 * Fills the attack record for a single weapon hit from the user's look and afterimage, leaves the
 * prepared damage as it stands, and passes body action and projectile art on to its two helper
 * objects.
 */
#include "gameplay/combat/skill/regular_attack.h"

#include "character/char.h"
#include "character/player/skill_pool.h"
#include "gameplay/combat/attack.h"

namespace pq {

void RegularAttack::apply_action(Char& user, int32_t attack_type) const { action_.apply(user, attack_type); }

void RegularAttack::apply_stats(const Char& user, Attack& attack) const {
    attack.hitcount = 1;
    attack.mobcount = 1;
    attack.damagetype = Attack::WEAPON;
    attack.skill = 0;
    attack.stance = static_cast<uint8_t>(user.get_look().get_stance());
    // Ranged and magic types keep the range already in the record.
    if (attack.type == Attack::CLOSE) {
        attack.range = user.get_afterimage().get_range();
    }
}

Animation RegularAttack::get_bullet(const Char& user, int32_t bullet_id) const { return bullet_.get(user, bullet_id); }

int32_t RegularAttack::can_use(int32_t, int32_t weapon_type, const Job&, int32_t, int32_t, int16_t bullets) const {
    // Weapon type 145 with 0 bullets is refused with NO_ITEM, while a type outside the shooting
    // four passes with none.
    if (shoots_ammunition(weapon_type) && bullets == 0 && !is_custom_class_mode()) {
        return NO_ITEM;
    }
    return USABLE;
}

}  // namespace pq
