#pragma once

#include <cstdint>

#include "character/stats/char_stats.h"
#include "character/stats/equip_stat.h"

namespace pq {

// What a timed buff does to the statistics being rebuilt.
class ActiveBuff {
public:
    virtual ~ActiveBuff() = default;
    virtual void apply_to(CharStats& stats, int16_t value) const = 0;
};

// Adds the value to one total (and to its buff share).
template <EquipStat S>
class SimpleStatBuff : public ActiveBuff {
public:
    void apply_to(CharStats& stats, int16_t value) const override { stats.add_buff(S, value); }
};

// Raises one total by value percent.
template <EquipStat S>
class PercentageStatBuff : public ActiveBuff {
public:
    void apply_to(CharStats& stats, int16_t value) const override {
        stats.add_percent(S, static_cast<float>(value) / 100.0f);
    }
};

// Raises STR, DEX, INT and LUK by value percent.
class PelkoWarriorBuff : public ActiveBuff {
public:
    void apply_to(CharStats& stats, int16_t value) const override;
};

// Sets the attack-speed booster.
class BoosterBuff : public ActiveBuff {
public:
    void apply_to(CharStats& stats, int16_t value) const override;
};

// Sets the chance to resist knock-back to value / 100.
class StanceBuff : public ActiveBuff {
public:
    void apply_to(CharStats& stats, int16_t value) const override;
};

}  // namespace pq
