/*
 * Works out where a placed skill object is drawn, how full its health bar is and which stance its
 * look takes.
 */
#include "gameplay/custom_skills/skill_object.h"

namespace pq {

Point<int16_t> SkillObject::drawn_position() const {
    if (glide_left < 1 || glide_total < 1)
        return position;
    // With 1 of 4 steps left, f is 0.75, so a glide from 100 to 200 draws at 175.
    const double f = 1.0 - static_cast<double>(glide_left) / glide_total;
    const auto along = [f](int16_t from, int16_t to) {
        return static_cast<int16_t>(from + (static_cast<double>(to) - from) * f);
    };
    return {along(previous_position.x(), position.x()), along(previous_position.y(), position.y())};
}

int16_t SkillObject::bar_fill() const {
    // The floor of 1 prevents a division by zero; 50 of 200 hp fills 10 px.
    const float fraction = std::min(1.0f, static_cast<float>(hp) / static_cast<float>(std::max(1, max_hp)));
    return static_cast<int16_t>(std::max(0.0f, fraction) * 40.0f);
}

void SkillObject::apply_pose() {
    if (look_ready && pose_delay <= 0)
        show_pose();
}

void SkillObject::show_pose() {
    // BLINK has no stance of its own and stands.
    look.cancel_action(pose == WALK ? Stance::WALK1 : pose == JUMP ? Stance::JUMP : Stance::STAND1);
    look.set_direction(facing_right);
}

}  // namespace pq
