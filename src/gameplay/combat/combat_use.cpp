// Using a move: the readiness tests and refusals, and the start of every move
// up to its skill-use packet or its range box.

#include "gameplay/combat/combat.h"

#include "app/game_clock.h"
#include "character/player/player.h"
#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "data/cache/skill_formulas.h"
#include "gameplay/combat/combat_packets.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/skill_zone_manager.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/skill_refusal_message.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pq {

namespace {

constexpr int64_t COOLDOWN_NOTICE_GAP_MS = 1000;

// 59 -> "59 s"; 60 -> "1:00"; 125 -> "2:05".
std::string cooldown_text(int32_t seconds) {
    if (seconds < 60)
        return std::to_string(seconds) + " s";
    const int32_t rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace

// Returns 0 for no direction, 1 up, 2 down, 3 left and 4 right. Opposite keys cancel out, and a
// vertical key wins over a horizontal one: up with left gives 1, while up, down and left together
// give 3.
uint8_t Combat::get_move_direction() const {
    const bool up = player_.is_key_down(KeyAction::UP);
    const bool down = player_.is_key_down(KeyAction::DOWN);
    if (up != down)
        return up ? 1 : 2;
    const bool left = player_.is_key_down(KeyAction::LEFT);
    const bool right = player_.is_key_down(KeyAction::RIGHT);
    if (left != right)
        return left ? 3 : 4;
    return 0;
}

int16_t Combat::get_attack_delay() const {
    const float factor = std::max(player_.get_attack_speed_factor(), 0.5f);
    const float ms = std::clamp(900.0f / factor, 480.0f, 1100.0f);
    return static_cast<int16_t>(std::trunc(ms * 0.125f));
}

// The tests run from states that swallow the key silently, through the delays and the player's
// posture, to the player's own check, which is the one that gives a visible refusal. A move that
// passes them all goes to apply_move.
void Combat::use_move(int32_t id) {
    if (is_custom_skill(id) && SkillData::get(id).is_passive())
        return;
    if (has_own_aim())
        return;
    if (SkillZoneManager::get().is_charging())
        return;
    // Stands before the delay tests, so releasing an anchor does not wait for an earlier move's
    // delay to run out.
    if (SkillObjectManager::is_anchor_skill(id) && SkillObjectManager::get().try_release_anchor(id))
        return;

    // Once keydown_active_ is set, only keydown_delay_ paces the repeats. apply_attack also sets
    // the longer attack_delay_ on each shot, and testing that one during held fire would slow it
    // down.
    if (id == KEYDOWN_BOW || id == KEYDOWN_GUN) {
        if (keydown_delay_ > 0 || (!keydown_active_ && attack_delay_ > 0))
            return;
    } else if (is_attack_move(id)) {
        // Attacks wait on attack_delay_ and other skills on skill_delay_. An attacking skill sets
        // both, so it holds back either sort of move, whereas apply_skill sets just skill_delay_.
        if (attack_delay_ > 0)
            return;
    } else if (skill_delay_ > 0) {
        return;
    }

    if (id == 0 ? !player_.can_attack() : (player_.is_climbing() || player_.is_sitting()))
        return;

    // A successful recall_gap uses up the key press before can_use_move is asked, so this path
    // shows no refusal and starts no new use. The weapon must still fit the skill's class row.
    if (skill_zone_kind(id) == "twins" && !player_.is_dead()) {
        const int32_t weapon = player_.get_weapon_type();
        const SkillPoolEntry* row = find_skill_class(id);
        if (row != nullptr && row->allows_weapon(weapon) &&
            SkillZoneManager::get().recall_gap(player_, id))
            return;
    }

    SpecialMove& move = get_move(id);
    const int32_t reason = player_.can_use_move(move);
    if (reason == SpecialMove::USABLE)
        apply_move(move);
    else if (reason == SpecialMove::COOLDOWN)
        write_cooldown_line(id);
    else
        SkillRefusalMessage(reason, player_.get_weapon_type()).show();
}

void Combat::write_cooldown_line(int32_t id) {
    const int64_t now = GameClock::now_ms();
    // The flag lets the first notice through whatever the clock reads. After that a notice needs
    // more than the gap: 1000 ms later is still silent, 1001 ms later is shown.
    if (has_cooldown_notice_ && now - last_cooldown_notice_ <= COOLDOWN_NOTICE_GAP_MS)
        return;
    last_cooldown_notice_ = now;
    has_cooldown_notice_ = true;
    if (UIChatBar* chatbar = UI::get().get_element<UIChatBar>()) {
        chatbar->show_line(SkillData::get(id).get_name() + " is ready in " + cooldown_text(player_.get_cooldown(id)) + ".",
                           ChatLineType::NOTICE);
    }
}

// Splits an accepted move three ways: the gold explosion, the start of an aim, or the use itself
// through apply_attack or apply_skill. The first two return before the echo fields are set, so
// they leave the recorded echo move as it was.
void Combat::apply_move(SpecialMove& move) {
    const int32_t id = move.get_id();
    if (id == GOLD_EXPLOSION) {
        explode_gold(move);
        return;
    }
    // An aimed custom skill shows its aim first; the finished aim fires it.
    const std::string& aim = custom_aim_kind(id);
    // firing_aim_ keeps the shot of a finished aim from starting another aim. A skill with an
    // aimTime below 1 is used at once.
    if (move.is_skill() && (aim == "far" || aim == "chain") &&
        custom_skill_node(id)["aimTime"].get_integer(0) >= 1 && !firing_aim_) {
        start_aim(move);
        return;
    }
    echo_move_ = id;
    echo_steps_ = ECHO_STEPS;
    if (move.is_attack())
        apply_attack(move);
    else
        apply_skill(move);
}

// A refused placement returns with no effect, delay or packet. Past that point the order is
// effects, delay, custom zone skill, movement, packet and cooldown.
void Combat::apply_skill(SpecialMove& move) {
    const int32_t id = move.get_id();
    const std::string& kind = custom_skill_move_kind(id);
    // Each moving skill must find its place before anything is shown or sent.
    if (id == DASH_SKILL && !dash(move, true))
        return;
    if ((id == GRAPPLE_SKILL || kind == "grapple") && !grapple(move, true))
        return;
    if (kind == "blink" && !teleport(move, true))
        return;
    if (kind == "leap" && player_.get_physics_object().on_ground)
        return;

    move.apply_use_effects(player_);
    move.apply_action(player_, Attack::MAGIC);
    player_.release_attack();
    skill_delay_ = SKILL_DELAY;

    const int32_t level = player_.get_skill_level(id);
    // When the zone manager takes the skill over, the use ends here: the effects and skill_delay_
    // already count, but this method sends no packet and starts no cooldown.
    if (SkillZoneManager::get().use_custom_skill(player_, move, level))
        return;

    // Direction, start point and facing are read before perform_movement, which may change the
    // player's place or side. move_to_ begins equal to move_from_, so a skill that does not move
    // reports the same point twice.
    move_direction_ = get_move_direction();
    move_from_ = player_.get_position();
    move_to_ = move_from_;
    const bool facing_right = player_.is_facing_right();
    perform_movement(move);
    if (!kind.empty())
        show_movement_effects(id, move_direction_, move_from_, move_to_, facing_right);

    // The level is clamped before it is narrowed, so a value above 32767 cannot wrap to a negative
    // one.
    UseSkillPacket packet(id, static_cast<int16_t>(std::clamp(level, 0, static_cast<int32_t>(INT16_MAX))));
    const bool to_left = !player_.is_facing_right();
    // At most one extra block is added, and the first match wins: a summon that also has a
    // movement kind sends its summon data and not the move.
    if (id == PULL_SKILL)
        packet.add_pulled(pull_targets(level), to_left);
    else if (SkillData::get(id).is_summon())
        packet.add_summon(player_.get_position(), to_left);
    else if (!kind.empty())
        packet.add_move(move_direction_, move_from_, move_to_);
    packet.dispatch();
    player_.apply_custom_cooldown(id);
}

void Combat::apply_attack(SpecialMove& move) {
    const int32_t id = move.get_id();
    if (id == KEYDOWN_BOW || id == KEYDOWN_GUN) {
        const float factor = std::max(player_.get_attack_speed_factor(), 0.5f);
        // Same 8 ms units as get_attack_delay, with shorter bounds of 15 to 43. A factor of 2.0
        // gives 200 ms and so 25, while 1.0 gives 400 ms, cut to 350 and so 43.
        keydown_delay_ = static_cast<int16_t>(std::trunc(std::clamp(400.0f / factor, 120.0f, 350.0f) * 0.125f));
        keydown_active_ = true;
    }
    attack_delay_ = get_attack_delay();
    if (!firing_aim_)
        face_target();

    Attack attack = player_.prepare_attack(move.is_skill());
    const int32_t level = player_.get_skill_level(id);
    // Set before apply_action, which picks the body action from attack.type.
    if (move.is_skill() && SkillData::get(id).get_stats(level).matk >= 1)
        attack.type = Attack::MAGIC;
    if (!firing_aim_) {
        move.apply_use_effects(player_);
        move.apply_action(player_, attack.type);
    }
    if (move.is_skill()) {
        player_.release_attack();
        skill_delay_ = SKILL_DELAY;
    }
    player_.set_afterimage(id);
    if (is_custom_skill(id)) {
        const int64_t shake = custom_skill_node(id)["shake"].get_integer(0);
        if (shake >= 1)
            Stage::get().shake_screen(static_cast<int32_t>(std::min<int64_t>(shake, INT32_MAX)), 150,
                                      player_.get_attack_delay(0));
    }
    // Must come before the two cases below, because it writes the damage fields that they replace
    // or scale.
    move.apply_stats(player_, attack);

    if (id == MONEY_ATTACK) {
        const int64_t gold = player_.get_inventory().get_gold();
        int64_t spend = std::max(SkillData::get(id).get_level_int("moneyCon", level), 0);
        // Spends no more than the player holds: a moneyCon of 500 with 300 gold counts 300, and an
        // empty purse counts 0.
        spend = gold < 1 ? 0 : std::min(spend, gold);
        attack.fixdamage = static_cast<int32_t>(gold_damage(static_cast<int32_t>(spend), gold_damage_factor(level)));
        attack.damagetype = Attack::FIXED;
        attack.critical = 0.0f;
    } else if (attack.damagetype == Attack::MAGIC_DAMAGE && player_.has_buff(BUFF_COMBO)) {
        const int32_t combo = player_.get_buffs().get(BUFF_COMBO).skill;
        const int32_t percent = combo_bonus_percent(combo, player_.get_skill_level(combo));
        if (percent >= 1) {
            // The percentage is the whole factor and not an addition: 120 turns a maximum of 1000
            // into 1200. A result below 1 leaves the damage unchanged.
            attack.mindamage = attack.mindamage * percent / 100.0;
            attack.maxdamage = attack.maxdamage * percent / 100.0;
        }
    }
    resolve_attack(move, attack, compute_range(attack, attack.toleft));
}

}  // namespace pq
