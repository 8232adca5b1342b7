/*
 * Holds a table from buff statistic id to effect object and dispatches buffs through it. The
 * constructor fills eleven slots; the others stay null, which apply_buff takes as no effect on the
 * statistics.
 */
#include "character/stats/active_buffs.h"

namespace pq {

ActiveBuffs::ActiveBuffs() {
    buffs_[3] = std::make_unique<PelkoWarriorBuff>();
    buffs_[4] = std::make_unique<StanceBuff>();
    buffs_[22] = std::make_unique<SimpleStatBuff<EquipStat::ATTACK>>();
    buffs_[23] = std::make_unique<SimpleStatBuff<EquipStat::DEFENSE>>();
    buffs_[24] = std::make_unique<SimpleStatBuff<EquipStat::MAGIC>>();
    buffs_[25] = std::make_unique<SimpleStatBuff<EquipStat::MAGIC_DEFENSE>>();
    buffs_[30] = std::make_unique<SimpleStatBuff<EquipStat::SPEED>>();
    buffs_[31] = std::make_unique<SimpleStatBuff<EquipStat::JUMP>>();
    buffs_[34] = std::make_unique<BoosterBuff>();
    buffs_[36] = std::make_unique<PercentageStatBuff<EquipStat::MAXHP>>();
    buffs_[37] = std::make_unique<PercentageStatBuff<EquipStat::MAXMP>>();
}

void ActiveBuffs::apply_buff(CharStats& stats, BuffStat id, int16_t value) const {
    // A BuffStat can wrap any 32-bit number, so the range is tested while the index is still
    // signed, before the cast to an unsigned array index.
    const int32_t index = buff_stat_id(id);
    if (index < 0 || index >= static_cast<int32_t>(BUFF_STAT_COUNT)) {
        return;
    }
    if (const auto& buff = buffs_[static_cast<std::size_t>(index)]) {
        buff->apply_to(stats, value);
    }
}

}  // namespace pq
