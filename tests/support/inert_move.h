#pragma once

#include "gameplay/combat/skill/move.h"

namespace pq::test {

// A move whose effects, action, stats and projectile do nothing, for fakes
// that only answer the kind, id and can-use questions.
class InertMove : public SpecialMove {
public:
    void apply_use_effects(Char&) const override {}
    void apply_action(Char&, int32_t) const override {}
    void apply_stats(const Char&, Attack&) const override {}
    void apply_hit_effects(const AttackUser&, Mob&) const override {}
    Animation get_bullet(const Char&, int32_t) const override { return Animation(); }
};

}  // namespace pq::test
