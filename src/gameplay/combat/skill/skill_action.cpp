/*
 * Picks the body action or weapon stance a character plays for a move. The constructors copy the
 * texts out of the skill's node, so apply only chooses among them by weapon, skill level or attack
 * type and hands the choice to the Char.
 */
#include "gameplay/combat/skill/skill_action.h"

#include "app/core/configuration.h"
#include "character/char.h"
#include "gameplay/combat/skill/regular_attack.h"

namespace pq {

SingleAction::SingleAction(NxNode skill) : action_(skill["action"]["0"].get_string()) {}

void SingleAction::apply(Char& user, int32_t) const { user.attack_action(action_); }

// Slot 0 takes action/1 and slot 1 takes action/0, so the index in apply is 0 for a two-handed
// user.
TwoHandedAction::TwoHandedAction(NxNode skill)
    : actions_{skill["action"]["1"].get_string(), skill["action"]["0"].get_string()} {}

void TwoHandedAction::apply(Char& user, int32_t) const { user.attack_action(actions_[user.is_two_handed() ? 0 : 1]); }

ByLevelAction::ByLevelAction(NxNode skill, int32_t skill_id) : skill_id_(skill_id) {
    const NxNode levels = skill["level"];
    for (const NxNode level : levels) {
        // A later child with the same key replaces the text of an earlier one.
        actions_[parse_int_or(level.name(), 0)] = level["action"].get_string();
    }
}

void ByLevelAction::apply(Char& user, int32_t) const {
    const auto found = actions_.find(user.get_skill_level(skill_id_));
    if (found != actions_.end()) {
        user.attack_action(found->second);
    }
}

// Magic is tested first and so gets true with any weapon, even one that shoots.
void RegularAction::apply(Char& user, int32_t attack_type) const {
    if (attack_type == 2) {
        user.attack_weapon(true);
    } else if (RegularAttack::shoots_ammunition(user.get_weapon_type())) {
        // The shooting stance for a ranged attack, the degenerate one otherwise.
        user.attack_weapon(attack_type != 1);
    } else {
        user.attack_weapon(false);
    }
}

}  // namespace pq
