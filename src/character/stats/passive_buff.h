#pragma once

#include <cstdint>

#include "character/stats/char_stats.h"
#include "data/nx/nx_node.h"

namespace pq {

// What a learned passive skill does to the statistics being rebuilt, read
// from the skill's level node.
class PassiveBuff {
public:
    virtual ~PassiveBuff() = default;
    virtual bool is_applicable(const CharStats& stats, const NxNode& level) const = 0;
    virtual void apply_to(CharStats& stats, const NxNode& level) const = 0;
};

// A passive effect that always applies.
class ConditionlessBuff : public PassiveBuff {
public:
    bool is_applicable(const CharStats& stats, const NxNode& level) const override;
};

// Attack Power += x, Magic Attack += y, Accuracy and Avoid += z.
class AngelBlessingBuff : public ConditionlessBuff {
public:
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// Accuracy += x.
class AccuracyBuff : public ConditionlessBuff {
public:
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// Accuracy += x, Avoid += y.
class NimbleBodyBuff : public ConditionlessBuff {
public:
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// Speed += speed.
class ThrustBuff : public ConditionlessBuff {
public:
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// Stores the damage reduction x / 1000 (no damage figure reads it).
class AchillesBuff : public ConditionlessBuff {
public:
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// A damage bonus while HP is at most x percent of MaxHP.
class BerserkBuff : public PassiveBuff {
public:
    bool is_applicable(const CharStats& stats, const NxNode& level) const override;
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// Raises the mastery to (5 x mastery + 10) / 100 unless it is already higher.
void raise_mastery(CharStats& stats, const NxNode& level);

// Mastery and Accuracy += x with one of the listed weapon types.
template <int32_t... WeaponTypes>
class WeaponMasteryBuff : public PassiveBuff {
public:
    bool is_applicable(const CharStats& stats, const NxNode&) const override {
        const int32_t type = stats.get_weapon_type();
        return ((type == WeaponTypes) || ...);
    }
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// Mastery and Attack Power += x with the weapon type.
template <int32_t WeaponType>
class ExpertBuff : public PassiveBuff {
public:
    bool is_applicable(const CharStats& stats, const NxNode&) const override {
        return stats.get_weapon_type() == WeaponType;
    }
    void apply_to(CharStats& stats, const NxNode& level) const override;
};

// Integer and real keys of a level node; missing or unreadable keys read 0.
int32_t level_int(const NxNode& level, const char* key);
float level_real(const NxNode& level, const char* key);

template <int32_t... WeaponTypes>
void WeaponMasteryBuff<WeaponTypes...>::apply_to(CharStats& stats, const NxNode& level) const {
    raise_mastery(stats, level);
    stats.add_value(EquipStat::ACCURACY, level_int(level, "x"));
}

template <int32_t WeaponType>
void ExpertBuff<WeaponType>::apply_to(CharStats& stats, const NxNode& level) const {
    raise_mastery(stats, level);
    stats.add_value(EquipStat::ATTACK, level_int(level, "x"));
}

}  // namespace pq
