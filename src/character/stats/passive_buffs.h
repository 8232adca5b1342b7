#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "character/stats/passive_buff.h"

namespace pq {

// The passive skills that change statistics, by skill id. The stat rebuild
// calls apply_buff once per learned passive skill, in ascending id.
class PassiveBuffs {
public:
    PassiveBuffs();

    // Applies the skill's effect at that level when the skill is registered,
    // belongs to the character's job path and its condition holds.
    void apply_buff(CharStats& stats, int32_t skill_id, int32_t skill_level) const;

private:
    std::unordered_map<int32_t, std::unique_ptr<PassiveBuff>> buffs_;
};

}  // namespace pq
