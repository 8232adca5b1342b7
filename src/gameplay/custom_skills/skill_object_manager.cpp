#include "gameplay/custom_skills/skill_object_manager.h"

#include "data/cache/skill_data.h"
#include "gameplay/custom_skills/skill_kinds.h"

#include <unordered_map>

namespace pq {
namespace {

// Main thread only.
std::unordered_map<int32_t, bool>& anchor_cache() {
    static std::unordered_map<int32_t, bool> cache;
    return cache;
}

}  // namespace

SkillObjectManager& SkillObjectManager::get() {
    static SkillObjectManager manager;
    return manager;
}

bool SkillObjectManager::is_anchor_skill(int32_t skill_id) {
    if (!is_custom_skill(skill_id))
        return false;
    auto& cache = anchor_cache();
    if (const auto found = cache.find(skill_id); found != cache.end())
        return found->second;
    const bool anchor = SkillData::get(skill_id).get_level_int("anchorReach", 1) > 0;
    cache.emplace(skill_id, anchor);
    return anchor;
}

void SkillObjectManager::reset_anchor_cache() {
    anchor_cache().clear();
}

}  // namespace pq
