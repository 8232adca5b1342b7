/*
 * Supplies the projectile animation of a move from the skill's ball, the ball of the user's skill
 * level, or the ammunition item. The first two load their art through load_ball when built, while
 * the last looks it up by bullet id on each call.
 */
#include "gameplay/combat/skill/skill_bullet.h"

#include "app/core/configuration.h"
#include "character/char.h"
#include "data/cache/bullet_data.h"

namespace pq {

Animation load_ball(NxNode ball) {
    const NxNode first = ball["0"];
    if (first.data_type() != NxNode::BITMAP && first["0"].data_type() == NxNode::BITMAP) {
        return Animation(first);
    }
    return Animation(ball);
}

SingleBullet::SingleBullet(NxNode skill) : ball_(load_ball(skill["ball"])) {}

Animation SingleBullet::get(const Char&, int32_t) const { return ball_; }

BySkillLevelBullet::BySkillLevelBullet(NxNode skill, int32_t skill_id) : skill_id_(skill_id) {
    for (const NxNode level : skill["level"]) {
        // A later child with the same key wins.
        balls_[parse_int_or(level.name(), 0)] = load_ball(level["ball"]);
    }
}

// The level is asked of the user at launch, and a missing one does not fall back to a lower
// level's ball.
Animation BySkillLevelBullet::get(const Char& user, int32_t) const {
    const auto found = balls_.find(user.get_skill_level(skill_id_));
    return found != balls_.end() ? found->second : Animation();
}

Animation RegularBullet::get(const Char&, int32_t bullet_id) const { return BulletData::get(bullet_id).get_animation(); }

}  // namespace pq
