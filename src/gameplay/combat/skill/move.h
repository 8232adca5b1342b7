#pragma once

#include <cstdint>

#include "character/stats/job.h"
#include "render/animation.h"

namespace pq {

class Char;
class Mob;
struct Attack;
struct AttackUser;

// A move of the attack and skill keys: the plain weapon attack (id 0) or one
// skill. Combat and the player's checks drive every move through this
// interface without knowing which it is.
class SpecialMove {
public:
    // Why a move cannot be used now; 0 means it can.
    enum Refusal : int32_t {
        USABLE = 0,
        WRONG_WEAPON = 1,
        NO_HP = 2,
        NO_MP = 3,
        NO_ITEM = 4,
        COOLDOWN = 5,
        NOT_NOW = 6,
    };

    virtual ~SpecialMove() = default;

    // Art and sounds shown on the user when the move is used.
    virtual void apply_use_effects(Char& user) const = 0;
    // The user's body action; attack type 0 close, 1 ranged, 2 magic.
    virtual void apply_action(Char& user, int32_t attack_type) const = 0;
    // Writes what the move brings to the prepared attack record.
    virtual void apply_stats(const Char& user, Attack& attack) const = 0;
    // Effect and sound on one target the move hit.
    virtual void apply_hit_effects(const AttackUser& user, Mob& target) const = 0;
    // Projectile art of a ranged use.
    virtual Animation get_bullet(const Char& user, int32_t bullet_id) const = 0;
    virtual bool is_attack() const = 0;
    virtual bool is_skill() const = 0;
    // 0 for the regular attack.
    virtual int32_t get_id() const = 0;
    virtual int32_t can_use(int32_t level, int32_t weapon_type, const Job& job, int32_t hp, int32_t mp,
                            int16_t bullets) const = 0;
};

}  // namespace pq
