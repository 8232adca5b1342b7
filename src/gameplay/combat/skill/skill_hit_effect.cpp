/*
 * Shows a skill's hit animation on a struck mob. Each strategy reads its effects from the skill's
 * node when built; apply then selects one by the attacker's weapon, character level or skill level
 * and passes it to the mob through Effect::apply. The two CharLevel variants share level_key for
 * their keys and choose_by_level for the lookup.
 */
#include "gameplay/combat/skill/skill_hit_effect.h"

#include "app/core/configuration.h"
#include "gameplay/combat/attack_result.h"
#include "gameplay/mapobjects/mob.h"

namespace pq {

// Both numbers are cut to 8 bits, so an archive value of 130 would arrive as -126.
SkillHitEffect::Effect::Effect(NxNode node)
    : animation(node), pos(static_cast<int8_t>(node["pos"].get_integer())), z(static_cast<int8_t>(node["z"].get_integer())) {}

void SkillHitEffect::Effect::apply(const AttackUser& user, Mob& target) const {
    target.show_effect(animation, pos != 0, z, user.facing_right);
}

uint16_t level_key(const NxNode& child) { return static_cast<uint16_t>(parse_int_or(child.name(), 0)); }

SingleHitEffect::SingleHitEffect(NxNode skill) : effect_(skill["hit"]["0"]) {}

void SingleHitEffect::apply(const AttackUser& user, Mob& target) const { effect_.apply(user, target); }

TwoHandedHitEffect::TwoHandedHitEffect(NxNode skill)
    : effects_{Effect(skill["hit"]["0"]), Effect(skill["hit"]["1"])} {}

void TwoHandedHitEffect::apply(const AttackUser& user, Mob& target) const {
    effects_[user.two_handed].apply(user, target);
}

ByLevelHitEffect::ByLevelHitEffect(NxNode skill) {
    // emplace keeps the first child of a repeated key.
    for (const NxNode level : skill["CharLevel"]) {
        effects_.emplace(level_key(level), Effect(level["hit"]["0"]));
    }
}

// With keys 10, 20 and 30, level 25 takes the entry of 20, level 20 the entry of 10, and level 5
// falls back to the first, 10.
void ByLevelHitEffect::apply(const AttackUser& user, Mob& target) const {
    if (const Effect* effect = choose_by_level(effects_, static_cast<uint16_t>(user.level))) {
        effect->apply(user, target);
    }
}

// Both weapon variants are built for each level, and a repeated key keeps its first pair.
ByLevelTwoHHitEffect::ByLevelTwoHHitEffect(NxNode skill) {
    for (const NxNode level : skill["CharLevel"]) {
        effects_.emplace(level_key(level), BoolPair<Effect>{Effect(level["hit"]["0"]), Effect(level["hit"]["1"])});
    }
}

void ByLevelTwoHHitEffect::apply(const AttackUser& user, Mob& target) const {
    if (const BoolPair<Effect>* pair = choose_by_level(effects_, static_cast<uint16_t>(user.level))) {
        (*pair)[user.two_handed].apply(user, target);
    }
}

BySkillLevelHitEffect::BySkillLevelHitEffect(NxNode skill) {
    for (const NxNode level : skill["level"]) {
        effects_.emplace(parse_int_or(level.name(), 0), Effect(level["hit"]["0"]));
    }
}

void BySkillLevelHitEffect::apply(const AttackUser& user, Mob& target) const {
    const auto found = effects_.find(user.skill_level);
    if (found != effects_.end()) {
        found->second.apply(user, target);
    }
}

}  // namespace pq
