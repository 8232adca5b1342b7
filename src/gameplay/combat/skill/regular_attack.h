#pragma once

#include "gameplay/combat/skill/skill_action.h"
#include "gameplay/combat/skill/skill_bullet.h"
#include "gameplay/combat/skill/move.h"

namespace pq {

// The plain weapon attack, move id 0: one hit on one mob with the weapon's
// stance and the ammunition's projectile.
class RegularAttack : public SpecialMove {
public:
    // Bows, crossbows, claws and guns.
    static bool shoots_ammunition(int32_t weapon_type) {
        return weapon_type == 145 || weapon_type == 146 || weapon_type == 147 || weapon_type == 149;
    }

    void apply_use_effects(Char&) const override {}
    void apply_action(Char& user, int32_t attack_type) const override;
    void apply_stats(const Char& user, Attack& attack) const override;
    void apply_hit_effects(const AttackUser&, Mob&) const override {}
    Animation get_bullet(const Char& user, int32_t bullet_id) const override;
    bool is_attack() const override { return true; }
    bool is_skill() const override { return false; }
    int32_t get_id() const override { return 0; }
    // Only a shooting weapon without ammunition is refused, and not while
    // the server runs its own classes.
    int32_t can_use(int32_t level, int32_t weapon_type, const Job& job, int32_t hp, int32_t mp,
                    int16_t bullets) const override;

private:
    RegularAction action_;
    RegularBullet bullet_;
};

}  // namespace pq
