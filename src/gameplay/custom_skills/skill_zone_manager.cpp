#include "gameplay/custom_skills/skill_zone_manager.h"

namespace pq {

SkillZoneManager& SkillZoneManager::get() {
    static SkillZoneManager manager;
    return manager;
}

}  // namespace pq
