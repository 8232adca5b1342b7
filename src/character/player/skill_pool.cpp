/*
 * Owns the shared skill pool and answers from its current rows, so replaced content counts from
 * the next call.
 */
#include "character/player/skill_pool.h"

#include "character/social/skill_book.h"

namespace pq {

std::vector<SkillPoolEntry>& get_skill_pool() {
    static std::vector<SkillPoolEntry> pool = builtin_skill_pool();
    return pool;
}

bool is_custom_class_mode() {
    const std::vector<SkillPoolEntry>& pool = get_skill_pool();
    // The first row alone decides. The empty check comes first because front() on an empty vector
    // is undefined; an empty pool means no custom classes.
    return !pool.empty() && is_custom_skill_id(pool.front().skill_id);
}

int32_t air_jump_skill(const SkillBook& skills, int32_t weapon_type) {
    if (!is_custom_class_mode()) {
        return 0;
    }
    for (const SkillPoolEntry& entry : get_skill_pool()) {
        if (entry.skill_class == skill_class::AIR_JUMP && skills.get_level(entry.skill_id) > 0 &&
            entry.allows_weapon(weapon_type)) {
            return entry.skill_id;
        }
    }
    return 0;
}

}  // namespace pq
