#pragma once

#include <cstdint>
#include <map>

#include "data/nx/nx_node.h"
#include "gameplay/combat/skill/bool_pair.h"
#include "render/animation.h"

namespace pq {

class Mob;
struct AttackUser;

// The animation a skill shows on each mob it hits. Built once from the
// skill's node; the art faces left, so an attacker facing right mirrors it.
class SkillHitEffect {
public:
    // One effect as the archive gives it.
    struct Effect {
        Effect() = default;
        explicit Effect(NxNode node);
        // Shows a copy on the mob: at its head for pos 0, at its feet otherwise.
        void apply(const AttackUser& user, Mob& target) const;

        Animation animation;
        int8_t pos = 0;
        int8_t z = 0;  // below 0 behind the mob
    };

    virtual ~SkillHitEffect() = default;
    virtual void apply(const AttackUser& user, Mob& target) const = 0;
};

// The entry with the greatest key strictly below the level, or the first
// entry when none is below; null for an empty map. A level equal to a key
// takes the entry below that key.
template <typename T>
const T* choose_by_level(const std::map<uint16_t, T>& entries, uint16_t level) {
    if (entries.empty()) {
        return nullptr;
    }
    auto found = entries.lower_bound(level);
    if (found != entries.begin()) {
        --found;
    }
    return &found->second;
}

// Keys of the by-level maps: the child's name as a number, 0 when it is none,
// truncated to 16 bits.
uint16_t level_key(const NxNode& child);

class NoHitEffect : public SkillHitEffect {
public:
    void apply(const AttackUser&, Mob&) const override {}
};

// hit/0.
class SingleHitEffect : public SkillHitEffect {
public:
    explicit SingleHitEffect(NxNode skill);
    void apply(const AttackUser& user, Mob& target) const override;

private:
    Effect effect_;
};

// hit/0 for a two-handed weapon, hit/1 otherwise.
class TwoHandedHitEffect : public SkillHitEffect {
public:
    explicit TwoHandedHitEffect(NxNode skill);
    void apply(const AttackUser& user, Mob& target) const override;

private:
    BoolPair<Effect> effects_;
};

// CharLevel/<level>/hit/0 by the attacker's character level.
class ByLevelHitEffect : public SkillHitEffect {
public:
    explicit ByLevelHitEffect(NxNode skill);
    void apply(const AttackUser& user, Mob& target) const override;

private:
    std::map<uint16_t, Effect> effects_;
};

// CharLevel/<level>/hit/0 or hit/1 by character level and weapon.
class ByLevelTwoHHitEffect : public SkillHitEffect {
public:
    explicit ByLevelTwoHHitEffect(NxNode skill);
    void apply(const AttackUser& user, Mob& target) const override;

private:
    std::map<uint16_t, BoolPair<Effect>> effects_;
};

// level/<skill level>/hit/0 for the exact skill level only.
class BySkillLevelHitEffect : public SkillHitEffect {
public:
    explicit BySkillLevelHitEffect(NxNode skill);
    void apply(const AttackUser& user, Mob& target) const override;

private:
    std::map<int32_t, Effect> effects_;
};

}  // namespace pq
