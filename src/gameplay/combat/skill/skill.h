#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/nx/nx_node.h"
#include "gameplay/combat/skill/skill_action.h"
#include "gameplay/combat/skill/skill_bullet.h"
#include "gameplay/combat/skill/skill_hit_effect.h"
#include "gameplay/combat/skill/skill_sound.h"
#include "gameplay/combat/skill/skill_use_effect.h"
#include "gameplay/combat/skill/move.h"

namespace pq {

// The name of a skill's node: the id padded to 7 digits, or the plain id
// from 10000000 on.
std::string skill_node_name(int32_t skill_id);
// Skill.nx <job>.img/skill/<name>, the job being id / 10000 padded to 3 digits.
NxNode skill_node(int32_t skill_id);
// The combo count a skill demands: 30, 100 or 200 for the three combo
// skills, 0 for every other.
int32_t combo_requirement(int32_t skill_id);

// The move of one skill id. Reads its node once and picks its five
// strategies from what the node holds; nothing changes afterwards.
class Skill : public SpecialMove {
public:
    explicit Skill(int32_t skill_id);
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    void apply_use_effects(Char& user) const override;
    void apply_action(Char& user, int32_t attack_type) const override;
    void apply_stats(const Char& user, Attack& attack) const override;
    void apply_hit_effects(const AttackUser& user, Mob& target) const override;
    Animation get_bullet(const Char& user, int32_t bullet_id) const override;
    bool is_attack() const override;
    bool is_skill() const override { return true; }
    int32_t get_id() const override { return skill_id_; }
    int32_t can_use(int32_t level, int32_t weapon_type, const Job& job, int32_t hp, int32_t mp,
                    int16_t bullets) const override;

    // The chosen strategies, for inspection.
    const SkillAction& action() const { return *action_; }
    const SkillBullet& bullet() const { return *bullet_; }
    const SkillSound& sound() const { return *sound_; }
    const SkillUseEffect& use_effect() const { return *use_effect_; }
    const SkillHitEffect& hit_effect() const { return *hit_effect_; }
    bool uses_regular_action() const { return uses_regular_action_; }
    bool has_own_projectile() const { return own_projectile_; }
    bool has_keydown() const { return has_keydown_; }

private:
    static std::unique_ptr<SkillUseEffect> choose_use_effect(NxNode skill, int32_t skill_id);
    static std::unique_ptr<SkillHitEffect> choose_hit_effect(NxNode skill);
    // The magic maximum of a level's "mad" for this user.
    static double magic_maximum(const Char& user, int32_t mad);

    std::unique_ptr<SkillAction> action_;
    std::unique_ptr<SkillBullet> bullet_;
    std::unique_ptr<SkillSound> sound_;
    std::unique_ptr<SkillUseEffect> use_effect_;
    std::unique_ptr<SkillHitEffect> hit_effect_;
    int32_t skill_id_;
    bool uses_regular_action_ = false;
    bool own_projectile_ = true;
    Animation keydown_;
    bool has_keydown_ = false;
};

}  // namespace pq
