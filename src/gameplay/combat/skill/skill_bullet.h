#pragma once

#include <cstdint>
#include <unordered_map>

#include "data/nx/nx_node.h"
#include "render/animation.h"

namespace pq {

class Char;

// The projectile art a move launches; a new copy on every call.
class SkillBullet {
public:
    virtual ~SkillBullet() = default;
    virtual Animation get(const Char& user, int32_t bullet_id) const = 0;
};

// The animation of a ball node: its first sub-animation when the ball holds
// several (ball/0 is not a bitmap but ball/0/0 is), else the node itself.
Animation load_ball(NxNode ball);

// The one ball of the skill.
class SingleBullet : public SkillBullet {
public:
    explicit SingleBullet(NxNode skill);
    Animation get(const Char& user, int32_t bullet_id) const override;

private:
    Animation ball_;
};

// The ball of the user's exact level of the skill; empty without one.
class BySkillLevelBullet : public SkillBullet {
public:
    BySkillLevelBullet(NxNode skill, int32_t skill_id);
    Animation get(const Char& user, int32_t bullet_id) const override;

private:
    std::unordered_map<int32_t, Animation> balls_;
    int32_t skill_id_;
};

// The ammunition item's own projectile, for the regular attack and skills
// without a ball.
class RegularBullet : public SkillBullet {
public:
    Animation get(const Char& user, int32_t bullet_id) const override;
};

}  // namespace pq
