#pragma once

#include "gameplay/combat/attack.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pq {

// One damage line: the damage (0 is a miss) and whether it was critical.
using DamageLine = std::pair<int32_t, bool>;

// One resolved attack with its damage lines per target mob: the player's own
// (rolled by the mob container) or another character's (read from its
// packet). A plain value.
struct AttackResult {
    AttackResult() = default;
    // The figures of the player's own attack; targets and counts start empty.
    explicit AttackResult(const Attack& attack)
        : type(attack.type), hit_count(attack.hitcount), skill(attack.skill), bullet(attack.bullet),
          stance(attack.stance), speed(attack.speed), to_left(attack.toleft) {}

    int32_t type = Attack::CLOSE;
    int32_t attacker = 0;  // the attacking character's oid
    uint8_t mob_count = 0;  // targets resolved so far
    uint8_t hit_count = 0;
    int32_t skill = 0;
    int32_t charge = 0;
    int32_t bullet = 0;
    uint8_t level = 0;  // skill level; only other characters' packets carry it
    uint8_t extra = 0;
    uint8_t stance = 0;
    uint8_t speed = 0;
    bool to_left = false;
    std::unordered_map<int32_t, std::vector<DamageLine>> targets;
    int32_t first_target = 0;
    int32_t last_target = 0;
};

// The attacker as every single hit sees it.
struct AttackUser {
    int32_t skill_level = 0;
    int16_t level = 0;
    bool two_handed = false;
    bool facing_right = false;
};

}  // namespace pq
