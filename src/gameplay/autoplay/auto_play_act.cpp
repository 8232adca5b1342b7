// The action step: buffs, summons and support macros first, then the
// planned move, by holding the attack key or a keydown move, by casting a
// skill or by pressing an attack macro.

#include <string>

#include "character/player/player.h"
#include "character/player/skill_macros.h"
#include "data/cache/skill_data.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/combat/combat.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {

bool is_keydown_move(int32_t move) {
    return move == Combat::KEYDOWN_BOW || move == Combat::KEYDOWN_GUN;
}

}  // namespace

void AutoPlay::release_attacks(Combat& combat) {
    set_attack_key(false);
    combat.release_move(Combat::KEYDOWN_BOW);
    combat.release_move(Combat::KEYDOWN_GUN);
}

void AutoPlay::act(Player& player, const AttackPlan& current) {
    Stage& stage = Stage::get();
    Combat& combat = stage.get_combat();
    SkillMacros& book = stage.get_macros();
    const bool locked = player.is_attack_locked();
    const int32_t move = current.move;

    // A macro still firing its skills (whoever pressed it) is left alone.
    if (book.has_queued()) {
        release_attacks(combat);
        return;
    }
    if (use_skills() && !locked) {
        if (const int32_t macro = attack_model.pick_support_macro(player, combat); macro >= 0) {
            release_attacks(combat);
            decision.append(" | press macro ");
            decision.append(std::to_string(macro + 1));
            book.use(macro);
            attack_model.block_macro(macro);
            return;
        }
    }
    // A held keydown attack may be interrupted for a buff; other attacks not.
    if (use_skills() && (!locked || is_keydown_move(move))) {
        if (const int32_t skill = attack_model.pick_support_skill(player, combat); skill != 0) {
            release_attacks(combat);
            decision.append(" | cast support ");
            decision.append(std::to_string(skill));
            cast_skill(player, skill);
            return;
        }
    }
    if (move < 0) {
        release_attacks(combat);
        return;
    }
    if (move == 0) {
        combat.release_move(Combat::KEYDOWN_BOW);
        combat.release_move(Combat::KEYDOWN_GUN);
        // Against monsters the player keeps his facing; a PvP target is
        // turned to.
        if (current.is_pvp() && !locked)
            player.face_direction(current.facing_right);
        set_attack_key(true);
        return;
    }
    if (is_keydown_move(move)) {
        set_attack_key(false);
        combat.release_move(move == Combat::KEYDOWN_BOW ? Combat::KEYDOWN_GUN : Combat::KEYDOWN_BOW);
        combat.hold_move(move);
        return;
    }
    release_attacks(combat);
    if (locked || !attack_model.is_skill_ready(player, combat, move))
        return;
    player.face_direction(current.facing_right);
    if (current.macro >= 0) {
        book.use(current.macro);
        attack_model.block_macro(current.macro);
        plan_countdown = 0;
        return;
    }
    cast_skill(player, move);
}

void AutoPlay::cast_skill(Player& player, int32_t skill) {
    const int32_t cooldown = SkillData::get(skill).get_cooldown(player.get_skill_level(skill));
    Stage::get().get_combat().use_move(skill);
    if (cooldown > 0)
        player.add_cooldown(skill, cooldown);
    attack_model.note_cast(skill);
    plan_countdown = 0;
}

}  // namespace pq
