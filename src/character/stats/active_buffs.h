#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "character/stats/active_buff.h"
#include "character/stats/buff_stat.h"

namespace pq {

// The effects of the timed buffs that change statistics, by buff statistic.
// The stat rebuild calls apply_buff once per buff slot.
class ActiveBuffs {
public:
    ActiveBuffs();

    // Applies the buff's effect; ids without one (or out of range) do nothing.
    void apply_buff(CharStats& stats, BuffStat id, int16_t value) const;

private:
    std::array<std::unique_ptr<ActiveBuff>, BUFF_STAT_COUNT> buffs_;
};

}  // namespace pq
