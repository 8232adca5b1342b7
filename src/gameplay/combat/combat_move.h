#pragma once

#include <cstdint>

#include "character/stats/job.h"

namespace pq {

// A move of the attack and skill keys: the plain weapon attack or one skill,
// with its kind, its id and whether the player can use it now.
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

    virtual bool is_attack() const = 0;
    virtual bool is_skill() const = 0;
    // 0 for the regular attack.
    virtual int32_t get_id() const = 0;
    virtual int32_t can_use(int32_t level, int32_t weapon_type, const Job& job, int32_t hp, int32_t mp,
                            int16_t bullets) const = 0;
};

}  // namespace pq
