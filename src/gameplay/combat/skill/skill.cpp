/*
 * Builds a skill from its data node and then plays, measures and checks it. The constructor looks
 * at which child nodes exist and picks one object each for sound, use effect, hit effect, body
 * action and projectile; the apply methods and get_bullet mostly hand over to these. Two flags set
 * there, own_projectile_ and uses_regular_action_, later steer apply_stats. Numbers such as
 * damage, cost and range are looked up in SkillData by level on each call and are not stored in
 * the object.
 */
#include "gameplay/combat/skill/skill.h"

#include <cmath>

#include "app/string_utils.h"
#include "character/char.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/combat/attack.h"
#include "gameplay/combat/skill/regular_attack.h"
#include "gameplay/combat/skill/skill_map_effects.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"

namespace pq {

namespace {

bool has_children(const NxNode& node) { return node.size() > 0; }
bool is_bitmap(const NxNode& node) { return node.data_type() == NxNode::BITMAP; }
bool is_string(const NxNode& node) { return node.data_type() == NxNode::STRING; }

// All four corners equal: the level gives no box of its own (an absent one is all 0).
bool is_degenerate(const Rectangle<int16_t>& box) {
    return box.left() == box.right() && box.left() == box.top() && box.left() == box.bottom();
}

}  // namespace

// Ids are padded to seven digits to match the node names: 1000 becomes 0001000, while an
// eight-digit id stays as it is.
std::string skill_node_name(int32_t skill_id) {
    return skill_id <= 9999999 ? zero_pad(skill_id, 7) : std::to_string(skill_id);
}

NxNode skill_node(int32_t skill_id) {
    return nx_skill[zero_pad(skill_id / 10000, 3) + ".img"]["skill"][skill_node_name(skill_id)];
}

// 0 means the skill needs no combo, and can_use then skips the comparison.
int32_t combo_requirement(int32_t skill_id) {
    switch (skill_id) {
        case 21100004: return 30;
        case 21110004: return 100;
        case 21120006: return 200;
        default: return 0;
    }
}

Skill::Skill(int32_t skill_id) : skill_id_(skill_id) {
    const SkillData& data = SkillData::get(skill_id);
    const std::string name = skill_node_name(skill_id);
    const NxNode skill = skill_node(skill_id);

    sound_ = std::make_unique<SingleSkillSound>(name);
    use_effect_ = choose_use_effect(skill, skill_id);
    hit_effect_ = choose_hit_effect(skill);

    // An action name in the skill node comes first, and a second name makes it a two-handed
    // action. Without one, an attack uses its per-level action or else the weapon's regular one,
    // and a skill that does not attack gets no body action.
    if (is_string(skill["action"]["0"])) {
        if (is_string(skill["action"]["1"])) {
            action_ = std::make_unique<TwoHandedAction>(skill);
        } else {
            action_ = std::make_unique<SingleAction>(skill);
        }
    } else if (data.is_attack()) {
        if (is_string(skill["level"]["1"]["action"])) {
            action_ = std::make_unique<ByLevelAction>(skill, skill_id);
        } else {
            action_ = std::make_unique<RegularAction>();
            uses_regular_action_ = true;
        }
    } else {
        action_ = std::make_unique<NoAction>();
    }

    if (is_bitmap(skill["keydown"]["0"])) {
        keydown_ = Animation(skill["keydown"]);
        has_keydown_ = true;
    }

    // Per-level projectile art wins over a single shared one. With neither, the weapon's
    // ammunition is shown and own_projectile_ turns false, which apply_stats relies on.
    if (has_children(skill["level"]["1"]["ball"])) {
        bullet_ = std::make_unique<BySkillLevelBullet>(skill, skill_id);
    } else if (has_children(skill["ball"])) {
        bullet_ = std::make_unique<SingleBullet>(skill);
    } else {
        bullet_ = std::make_unique<RegularBullet>();
        own_projectile_ = false;
    }
}

// The first match wins, from the most specific art to none. The ids named near the end are reached
// only when the node has none of the effect layouts tested above them.
std::unique_ptr<SkillUseEffect> Skill::choose_use_effect(NxNode skill, int32_t skill_id) {
    if (has_children(skill["CharLevel"]["10"]["effect"])) {
        return std::make_unique<ByLevelUseEffect>(skill);
    }
    if (has_children(skill["effect0"])) {
        return std::make_unique<MultiUseEffect>(skill);
    }
    if (is_bitmap(skill["effect"]["0"])) {
        return std::make_unique<SingleUseEffect>(skill);
    }
    if (has_children(skill["effect"]["1"])) {
        return std::make_unique<TwoHandedUseEffect>(skill);
    }
    if (skill_id == 1001003 || skill_id == 2001003) {
        return std::make_unique<IronBodyUseEffect>();
    }
    if (skill_id == 4111006 || skill_id == 14101004) {
        return std::make_unique<BorrowedUseEffect>(SkillUseEffect::Effect(nx_effect["BasicEff.img"]["Flying"], -1));
    }
    return std::make_unique<NoUseEffect>();
}

// Art by character level comes before art by skill level, and both before the plain hit node. In
// the plain case hit/0 must exist before hit/1 is looked at.
std::unique_ptr<SkillHitEffect> Skill::choose_hit_effect(NxNode skill) {
    if (has_children(skill["CharLevel"]["10"]["hit"])) {
        if (has_children(skill["hit"]["0"]) && has_children(skill["hit"]["1"])) {
            return std::make_unique<ByLevelTwoHHitEffect>(skill);
        }
        return std::make_unique<ByLevelHitEffect>(skill);
    }
    if (has_children(skill["level"]["1"]["hit"])) {
        return std::make_unique<BySkillLevelHitEffect>(skill);
    }
    if (!has_children(skill["hit"]["0"])) {
        return std::make_unique<NoHitEffect>();
    }
    if (has_children(skill["hit"]["1"])) {
        return std::make_unique<TwoHandedHitEffect>(skill);
    }
    return std::make_unique<SingleHitEffect>(skill);
}

void Skill::apply_use_effects(Char& user) const {
    if (has_keydown_) {
        user.show_attack_effect(keydown_, 0);
    }
    use_effect_->apply(user);
    show_skill_map_effects(skill_id_, user);
    sound_->play_use(user.get_position());
}

void Skill::apply_action(Char& user, int32_t attack_type) const { action_->apply(user, attack_type); }

// Outside custom class mode, INT 400 and MAGIC 600 give a total of 1000: (1 * 1000 + 1000) / 30
// rounds up to 67, plus 400 / 200 = 2 makes 69, and a mad of 100 yields 6900. In custom class mode
// MAGIC 500 with a mad of 120 yields 600. A user that is not a Player gets 0 either way.
double Skill::magic_maximum(const Char& user, int32_t mad) {
    const auto* player = dynamic_cast<const Player*>(&user);
    if (is_custom_class_mode()) {
        return player ? static_cast<double>(player->get_stats().get_total(EquipStat::MAGIC)) * mad / 100.0 : 0.0;
    }
    double total = 0.0;
    double intelligence = 0.0;
    if (player) {
        const CharStats& stats = player->get_stats();
        intelligence = std::max(0.0, static_cast<double>(stats.get_total(EquipStat::INT)));
        total = std::max(0.0, intelligence + static_cast<double>(stats.get_total(EquipStat::MAGIC)));
    }
    const double base = std::ceil((std::ceil(total / 1000.0) * total + total) / 30.0) + std::ceil(intelligence / 200.0);
    return base * mad;
}

void Skill::apply_stats(const Char& user, Attack& attack) const {
    attack.skill = skill_id_;
    const int32_t level = user.get_skill_level(skill_id_);
    const SkillData::Stats& stats = SkillData::get(skill_id_).get_stats(level);

    // Fixed damage wins over magic, and magic over weapon damage. The weapon case scales the
    // prepared values, so 100 to 200 with a damage of 1.5 becomes 150 to 300; the magic case
    // replaces them, with the minimum at 90% of the maximum.
    if (stats.fixdamage != 0) {
        attack.fixdamage = stats.fixdamage;
        attack.damagetype = Attack::FIXED;
    } else if (stats.matk != 0) {
        attack.damagetype = Attack::MAGIC_DAMAGE;
        attack.type = Attack::MAGIC;
        attack.maxdamage = magic_maximum(user, stats.matk);
        attack.mindamage = attack.maxdamage * 0.9;
    } else {
        attack.damagetype = Attack::WEAPON;
        attack.mindamage *= stats.damage;
        attack.maxdamage *= stats.damage;
    }

    attack.mobcount = stats.mobcount;
    // Read after the magic case above, which may have changed the type from RANGED and so switches
    // this to attackcount.
    attack.hitcount = attack.type == Attack::RANGED ? stats.bulletcount : stats.attackcount;
    attack.hrange = stats.hrange;
    if (!is_degenerate(stats.range)) {
        attack.range = stats.range;
    }

    // Ammunition already in the record is kept. Otherwise the skill id itself stands as the bullet
    // id, except for skill 1000, whose first three levels each have their own item.
    if (own_projectile_ && attack.bullet == 0) {
        if (skill_id_ == 1000) {
            switch (level) {
                case 1: attack.bullet = 4000019; break;
                case 2: attack.bullet = 4000000; break;
                case 3: attack.bullet = 4000016; break;
                default: break;
            }
        } else {
            attack.bullet = skill_id_;
        }
    }

    if (uses_regular_action_) {
        attack.stance = static_cast<uint8_t>(user.get_look().get_stance());
        // A close skill swung with the regular action reaches as far as the weapon's afterimage,
        // which replaces the box taken from the level data. Custom skills and skills with their
        // own projectile keep theirs.
        if (attack.type == Attack::CLOSE && !own_projectile_ && !is_custom_skill_id(skill_id_)) {
            attack.range = user.get_afterimage().get_range();
        }
    }

    // Magic without projectile art must not carry the ammunition id from the prepared record.
    if (stats.matk != 0 && !own_projectile_) {
        attack.bullet = 0;
    }

    // Runs last so that the level's own box wins over the afterimage range. The hit count was
    // already chosen from the earlier type.
    if (skill_id_ == 4201005) {
        attack.type = Attack::CLOSE;
        attack.hrange = 1.0f;
        if (!is_degenerate(stats.range)) {
            attack.range = stats.range;
        }
    }
}

void Skill::apply_hit_effects(const AttackUser& user, Mob& target) const {
    hit_effect_->apply(user, target);
    sound_->play_hit(target.get_position());
}

Animation Skill::get_bullet(const Char& user, int32_t bullet_id) const { return bullet_->get(user, bullet_id); }

bool Skill::is_attack() const { return SkillData::get(skill_id_).is_attack(); }

// The order of the tests decides which refusal the player sees: level, combo and job come first as
// NOT_NOW, then HP, MP, weapon and ammunition.
int32_t Skill::can_use(int32_t level, int32_t weapon_type, const Job& job, int32_t hp, int32_t mp,
                       int16_t bullets) const {
    const SkillData& data = SkillData::get(skill_id_);
    if (level <= 0 || level > data.get_masterlevel()) {
        return NOT_NOW;
    }
    const SkillPoolEntry* row = find_skill_class(skill_id_);
    const int32_t combo = combo_requirement(skill_id_);
    if (combo > 0 && Stage::get().get_combo() < combo) {
        return NOT_NOW;
    }
    // A skill without a class row passes only if its job number is a multiple of 1000 and the job
    // allows it. Id 1000 gives job 0 and can pass; 1001003 gives 100 and is refused.
    if (!row && !((skill_id_ / 10000) % 1000 == 0 && job.can_use(skill_id_))) {
        return NOT_NOW;
    }
    const SkillData::Stats& stats = data.get_stats(level);
    // HP must stay above the cost while MP may be spent to zero: with a cost of 30, having 30 HP
    // is refused but 30 MP is enough.
    if (hp <= stats.hpcost) {
        return NO_HP;
    }
    if (mp < stats.mpcost) {
        return NO_MP;
    }
    // With a class row, the row alone decides on weapon and ammunition. Without one, a required
    // weapon of 0 accepts any type, and the held weapon decides whether bullets are needed.
    if (row) {
        if (!row->allows_weapon(weapon_type)) {
            return WRONG_WEAPON;
        }
        if (row->ammunition != 0) {
            return bullets == 0 ? NO_ITEM : USABLE;
        }
        return USABLE;
    }
    if (data.get_required_weapon() != 0 && data.get_required_weapon() != weapon_type) {
        return WRONG_WEAPON;
    }
    if (RegularAttack::shoots_ammunition(weapon_type)) {
        return bullets == 0 ? NO_ITEM : USABLE;
    }
    return USABLE;
}

}  // namespace pq
