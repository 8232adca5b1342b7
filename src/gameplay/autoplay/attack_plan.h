#pragma once

#include <cstdint>
#include <string>

namespace pq {

// What auto-play means to do about the monsters (or the character) in
// reach: the move to use (-1 none, 0 the regular attack), where to face,
// the nearest mob that move hits and the PvP target (0 for monsters).
struct AttackPlan {
    int32_t move = -1;
    bool facing_right = true;
    int32_t first_mob = 0;
    int32_t pvp_target = 0;
    std::string pvp_name;

    bool is_pvp() const { return pvp_target != 0; }
};

}  // namespace pq
