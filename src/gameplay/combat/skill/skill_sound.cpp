/*
 * Looks up a skill's use and hit sounds by name when built, and plays either one at the position
 * given.
 */
#include "gameplay/combat/skill/skill_sound.h"

#include "data/nx/nx_files.h"

namespace pq {

SingleSkillSound::SingleSkillSound(const std::string& name)
    : use_(nx_sound["Skill.img"][name]["Use"]), hit_(nx_sound["Skill.img"][name]["Hit"]) {}

void SingleSkillSound::play_use(Point<int16_t> position) const { use_.play_at(position); }

void SingleSkillSound::play_hit(Point<int16_t> position) const { hit_.play_at(position); }

}  // namespace pq
