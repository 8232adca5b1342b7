/*
 * Shows a skill's animation on the character using it. Effects are read from the skill's node when
 * built, except the borrowed one, which is handed over ready made; apply passes the chosen ones to
 * the Char.
 */
#include "gameplay/combat/skill/skill_use_effect.h"

#include <string>

#include "character/char.h"
#include "gameplay/combat/skill/skill_hit_effect.h"

namespace pq {

SkillUseEffect::Effect::Effect(NxNode node) : animation(node), z(static_cast<int8_t>(node["z"].get_integer())) {}

void SkillUseEffect::Effect::apply(Char& user) const { user.show_attack_effect(animation, z); }

SingleUseEffect::SingleUseEffect(NxNode skill) : effect_(skill["effect"]) {}

void SingleUseEffect::apply(Char& user) const { effect_.apply(user); }

TwoHandedUseEffect::TwoHandedUseEffect(NxNode skill)
    : effects_{Effect(skill["effect"]["0"]), Effect(skill["effect"]["1"])} {}

// The weapon is asked at each use, so a change of weapon takes effect at once.
void TwoHandedUseEffect::apply(Char& user) const { effects_[user.is_two_handed()].apply(user); }

MultiUseEffect::MultiUseEffect(NxNode skill) {
    // The numbered names follow "effect" without a gap, effect0 to effect127.
    NxNode node = skill["effect"];
    // Counter -1 stands for plain "effect", without which nothing loads at all. With effect,
    // effect0 and effect2 present, the gap at effect1 ends the loop after two entries.
    for (int32_t counter = -1; node.exists() && counter <= 127; ++counter) {
        effects_.emplace_back(node);
        node = skill["effect" + std::to_string(counter + 1)];
    }
}

void MultiUseEffect::apply(Char& user) const {
    for (const Effect& effect : effects_) {
        effect.apply(user);
    }
}

ByLevelUseEffect::ByLevelUseEffect(NxNode skill) {
    for (const NxNode level : skill["CharLevel"]) {
        effects_.emplace(level_key(level), Effect(level["effect"]));
    }
}

void ByLevelUseEffect::apply(Char& user) const {
    // The lookup is the one hit effects use: with keys 10 and 120, level 120 still shows the
    // effect of 10 and level 121 the next.
    if (const Effect* effect = choose_by_level(effects_, user.get_level())) {
        effect->apply(user);
    }
}

void IronBodyUseEffect::apply(Char& user) const { user.show_iron_body(); }

void BorrowedUseEffect::apply(Char& user) const { effect_.apply(user); }

}  // namespace pq
