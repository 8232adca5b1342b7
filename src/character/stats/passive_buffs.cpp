/*
 * Maps skill ids to effect objects and runs the one that matches a learned skill. The constructor
 * fills the map once, and apply_buff only reads it, passing the level node from the skill archive
 * to the effect's condition and then to the effect itself. The effects keep no data of their own,
 * so the results live in the CharStats passed in.
 */
#include "character/stats/passive_buffs.h"

#include <string>

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

namespace pq {

// The template arguments are the weapon types an effect accepts. An id must be registered only
// once, since emplace keeps the first entry and drops a later one.
PassiveBuffs::PassiveBuffs() {
    buffs_.emplace(12, std::make_unique<AngelBlessingBuff>());
    buffs_.emplace(1100000, std::make_unique<WeaponMasteryBuff<130, 140>>());
    buffs_.emplace(1100001, std::make_unique<WeaponMasteryBuff<131, 141>>());
    buffs_.emplace(1120004, std::make_unique<AchillesBuff>());
    buffs_.emplace(1200000, std::make_unique<WeaponMasteryBuff<130, 140>>());
    buffs_.emplace(1200001, std::make_unique<WeaponMasteryBuff<132, 142>>());
    buffs_.emplace(1220005, std::make_unique<AchillesBuff>());
    buffs_.emplace(1300000, std::make_unique<WeaponMasteryBuff<143>>());
    buffs_.emplace(1300001, std::make_unique<WeaponMasteryBuff<144>>());
    buffs_.emplace(1320005, std::make_unique<AchillesBuff>());
    buffs_.emplace(1320006, std::make_unique<BerserkBuff>());
    buffs_.emplace(3000000, std::make_unique<AccuracyBuff>());
    buffs_.emplace(3100000, std::make_unique<WeaponMasteryBuff<145>>());
    buffs_.emplace(3200000, std::make_unique<WeaponMasteryBuff<146>>());
    buffs_.emplace(3110000, std::make_unique<ThrustBuff>());
    buffs_.emplace(3210000, std::make_unique<ThrustBuff>());
    buffs_.emplace(3120005, std::make_unique<ExpertBuff<145>>());
    buffs_.emplace(3220004, std::make_unique<ExpertBuff<146>>());
    buffs_.emplace(4000000, std::make_unique<NimbleBodyBuff>());
    buffs_.emplace(4100000, std::make_unique<WeaponMasteryBuff<147>>());
    buffs_.emplace(4200000, std::make_unique<WeaponMasteryBuff<133>>());
}

void PassiveBuffs::apply_buff(CharStats& stats, int32_t skill_id, int32_t skill_level) const {
    auto it = buffs_.find(skill_id);
    // Unregistered skills and skills outside the job path leave here, before the archive is
    // touched.
    if (it == buffs_.end() || !stats.get_job().can_use(skill_id)) {
        return;
    }
    // Skill 1100000 at level 20 is read from 110.img, under skill, 1100000, level, 20.
    const NxNode level = nx_skill[zero_pad(skill_id / 10000, 3) + ".img"]["skill"][zero_pad(skill_id, 7)]["level"]
                                 [std::to_string(skill_level)];
    if (it->second->is_applicable(stats, level)) {
        it->second->apply_to(stats, level);
    }
}

}  // namespace pq
