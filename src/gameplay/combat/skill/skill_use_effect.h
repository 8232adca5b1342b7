#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/nx/nx_node.h"
#include "gameplay/combat/skill/bool_pair.h"
#include "render/animation.h"

namespace pq {

class Char;

// The animation a skill shows on the character that uses it. Built once from
// the skill's node.
class SkillUseEffect {
public:
    // One effect as the archive gives it.
    struct Effect {
        Effect() = default;
        explicit Effect(NxNode node);
        Effect(NxNode node, int8_t fixed_z) : animation(node), z(fixed_z) {}
        void apply(Char& user) const;

        Animation animation;
        int8_t z = 0;  // below 0 behind the character
    };

    virtual ~SkillUseEffect() = default;
    virtual void apply(Char& user) const = 0;
};

class NoUseEffect : public SkillUseEffect {
public:
    void apply(Char&) const override {}
};

// The effect node itself.
class SingleUseEffect : public SkillUseEffect {
public:
    explicit SingleUseEffect(NxNode skill);
    void apply(Char& user) const override;

private:
    Effect effect_;
};

// effect/0 for a two-handed weapon, effect/1 otherwise.
class TwoHandedUseEffect : public SkillUseEffect {
public:
    explicit TwoHandedUseEffect(NxNode skill);
    void apply(Char& user) const override;

private:
    BoolPair<Effect> effects_;
};

// effect, then effect0, effect1... up to the first missing name, all at once.
class MultiUseEffect : public SkillUseEffect {
public:
    explicit MultiUseEffect(NxNode skill);
    void apply(Char& user) const override;

    std::size_t size() const { return effects_.size(); }

private:
    std::vector<Effect> effects_;
};

// CharLevel/<level>/effect by the user's character level.
class ByLevelUseEffect : public SkillUseEffect {
public:
    explicit ByLevelUseEffect(NxNode skill);
    void apply(Char& user) const override;

private:
    std::map<uint16_t, Effect> effects_;
};

// No animation: the character's iron-body flash.
class IronBodyUseEffect : public SkillUseEffect {
public:
    void apply(Char& user) const override;
};

// An effect of Effect.nx that the skill borrows, shown behind the character.
class BorrowedUseEffect : public SkillUseEffect {
public:
    explicit BorrowedUseEffect(Effect effect) : effect_(std::move(effect)) {}
    void apply(Char& user) const override;

    const Effect& effect() const { return effect_; }

private:
    Effect effect_;
};

}  // namespace pq
