// What other characters do in combat, as the server relays it: their attacks
// (shown one update after they arrive), skills and aims, and damage that
// someone else dealt to a mob.

#include "gameplay/combat/combat.h"

#include "character/look/stance.h"
#include "character/other_char.h"
#include "character/player/player.h"
#include "gameplay/combat/combat_geometry.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"

#include <algorithm>

namespace pq {

// The local player is answered from player_ and everyone else from chars_. The result is null when
// the oid belongs to nobody present, so callers test it before use.
Char* Combat::find_char(int32_t oid) const {
    if (oid == player_.get_oid())
        return &player_;
    return chars_.get_char(oid);
}

void Combat::show_attack_result(const AttackResult& result) {
    OtherChar* attacker = chars_.get_char(result.attacker);
    if (attacker == nullptr)
        return;
    attacker->set_skill_level(result.skill, result.level);
    attacker->set_attack_speed(result.speed);
    SpecialMove& move = get_move(result.skill);
    move.apply_use_effects(*attacker);

    // The attack of an aim that this character showed ends that aim; when
    // the aim's action already posed the character it is not posed again.
    int32_t char_target = 0;
    // Stays false unless a matching aim is found and the character still holds that aim's pose,
    // for instance not after moving on to another stance.
    bool posed = false;
    // Caster and skill must both match. An aim of another skill by the same character stays until
    // show_char_aim replaces it, and the player's own aims are left alone.
    const auto aim = std::find_if(aims_.begin(), aims_.end(), [&](const Aim& a) {
        return !a.own && a.caster == result.attacker && a.move == result.skill;
    });
    if (aim != aims_.end()) {
        char_target = aim->char_target;
        aims_.erase(aim);
        const Stance action = stance_by_name(custom_skill_node(result.skill)["action"]["0"].get_string());
        posed = attacker->get_look().get_stance() == action;
    }
    if (!posed) {
        // A stance id that maps to no known stance falls back to the action the move itself would
        // choose.
        if (stance_by_id(result.stance) != Stance::NONE)
            attacker->attack_stance(result.stance);
        else
            move.apply_action(*attacker, result.type);
    }
    attacker->set_afterimage(result.skill);

    const std::string& kind = custom_aim_kind(result.skill);
    // Only an attack that hit no mobs is steered at a character. The kinds "chain" and "near"
    // search for one now, while other kinds use the target kept in the aim erased above; 0 means
    // there is none.
    if (!kind.empty() && result.targets.empty() && player_.pvp_enabled) {
        if (kind == "chain" || kind == "near")
            char_target = nearest_char_in_aim(result);
        if (const Char* target = char_target == 0 ? nullptr : find_char(char_target)) {
            aim_at_char_ = true;
            char_aim_point_ = combat_offset(target->get_position(), 0, -30);
        }
    }

    // Works on a copy because result is const. A custom skill that has ball images but no bullet
    // uses its own skill id as the bullet.
    AttackResult shown = result;
    if (shown.bullet == 0 && is_custom_skill(result.skill) && custom_skill_node(result.skill)["ball"].size() > 0)
        shown.bullet = result.skill;
    queue_effects(*attacker, move, shown);
    // The flag has to be set while queue_effects runs and cleared right after it, otherwise the
    // next attack shown would also fly at this character.
    aim_at_char_ = false;
}

// Builds a temporary aim from the attack so that aim_range gives the same box an aim of this skill
// would have. Returns 0 when the box is empty or nobody stands in it.
int32_t Combat::nearest_char_in_aim(const AttackResult& result) const {
    Aim probe;
    probe.caster = result.attacker;
    probe.move = result.skill;
    probe.level = std::max<int32_t>(result.level, 1);
    probe.to_left = result.to_left;
    const Rectangle<int16_t> box = aim_range(probe);
    if (box.empty())
        return 0;
    const OtherChar* attacker = chars_.get_char(result.attacker);
    const Point<int16_t> from = attacker != nullptr ? attacker->get_position() : Point<int16_t>();
    int32_t nearest = 0;
    uint16_t best = 0;
    const auto consider = [&](int32_t oid, Point<int16_t> position) {
        if (oid == result.attacker || !box.contains(position))
            return;
        const uint16_t d = combat_target_distance(from, position);
        // A nearest of 0 marks that nobody was taken yet, so best is not compared before it is
        // set. Ties keep the earlier candidate: with the player and another character both at
        // distance 120, the player stays.
        if (nearest == 0 || d < best) {
            nearest = oid;
            best = d;
        }
    };
    consider(player_.get_oid(), player_.get_position());
    for (const auto& [oid, object] : chars_.get_chars())
        consider(oid, object->get_position());
    return nearest;
}

void Combat::show_mob_damage(int32_t oid, int32_t damage, uint8_t kind) {
    if (damage <= 0 || !mobs_.contains(oid))
        return;
    // The head position is copied before apply_damage, so the number appears where the mob was
    // when hit, whatever the damage does to it.
    const Point<int16_t> head = mobs_.get_mob_head(oid);
    DamageNumber number(kind, damage, head.y());
    number.set_x(head.x());
    damage_numbers_.push_back(std::move(number));
    mobs_.apply_damage(oid, damage, false, AttackUser{}, regular_attack_);
}

void Combat::show_char_skill(int32_t oid, int32_t skill, int32_t level, uint8_t speed, int8_t facing) {
    OtherChar* other = chars_.get_char(oid);
    if (other == nullptr)
        return;
    other->set_skill_level(skill, level);
    // Speed 0 means no speed was given and keeps the present one.
    if (speed != 0)
        other->set_attack_speed(speed);
    // A negative facing keeps the direction; 0 turns the character left and a positive value
    // right, as set_direction takes true for right (show_char_aim passes true when to_left is 0).
    if (facing >= 0)
        other->set_direction(facing != 0);
    // A teleport shows just its effect and returns before the move's use effects and action.
    if (is_teleport_skill(skill)) {
        other->show_attack_effect(OtherChar::teleport_effect(), 0);
        return;
    }
    SpecialMove& move = get_move(skill);
    move.apply_use_effects(*other);
    move.apply_action(*other, Attack::MAGIC);
}

void Combat::show_char_aim(int32_t oid, int32_t skill, int32_t level, uint8_t to_left) {
    OtherChar* other = chars_.get_char(oid);
    if (other == nullptr)
        return;
    other->set_skill_level(skill, level);
    other->set_direction(to_left == 0);
    get_move(skill).apply_use_effects(*other);
    const NxNode node = custom_skill_node(skill);
    // This is the same action string show_attack_result later compares with the stance to decide
    // whether to pose again.
    other->attack_action(node["action"]["0"].get_string());

    // Each other character has at most one aim, so a new one replaces the old even when the skill
    // differs.
    const auto old = std::find_if(aims_.begin(), aims_.end(), [&](const Aim& a) { return !a.own && a.caster == oid; });
    if (old != aims_.end())
        aims_.erase(old);

    Aim aim;
    aim.caster = oid;
    aim.own = false;
    aim.move = skill;
    // The level arrives as a signed byte.
    aim.level = static_cast<int8_t>(static_cast<uint8_t>(level)) < 2 ? 1 : level;
    aim.to_left = to_left != 0;
    const int64_t aim_time = node["aimTime"].get_integer(DEFAULT_AIM_TIME);
    // One step for every 8 units of aimTime plus 25 more: 800 gives 25 + 100 = 125. The sum is
    // made in 64 bits and clamped before it is narrowed.
    aim.steps = static_cast<int32_t>(std::clamp<int64_t>(25 + aim_time / 8, INT32_MIN, INT32_MAX));
    aim.far = custom_aim_kind(skill) == "far";
    aim.animation = Animation(node["aim"]);
    // Has to come after the fields above are filled in and before the aim is moved into the list,
    // since aim must not be read after the move.
    if (aim.far)
        retarget_aim(aim);
    aims_.push_back(std::move(aim));
}

}  // namespace pq
