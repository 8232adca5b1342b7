/*
 * Stores level, master level and expiration by skill id, and joins these entries with SkillData to
 * answer questions about passives and prerequisites. The getters search with find rather than
 * operator[], so asking for an unknown skill adds no entry that has_skill would then report.
 */
#include "character/social/skill_book.h"

#include "data/cache/skill_data.h"

namespace pq {

void SkillBook::set_skill(int32_t id, int32_t level, int32_t master_level, int64_t expiration) {
    // Level 0 remains a real entry: has_skill is true for it, although get_level returns the same
    // 0 for an unknown skill.
    if (level < 0) {
        skills_.erase(id);
        return;
    }
    skills_[id] = SkillEntry{level, master_level, expiration};
}

int32_t SkillBook::get_level(int32_t id) const {
    auto it = skills_.find(id);
    return it == skills_.end() ? 0 : it->second.level;
}

int32_t SkillBook::get_masterlevel(int32_t id) const {
    auto it = skills_.find(id);
    return it == skills_.end() ? 0 : it->second.master_level;
}

int64_t SkillBook::get_expiration(int32_t id) const {
    auto it = skills_.find(id);
    return it == skills_.end() ? 0 : it->second.expiration;
}

std::map<int32_t, int32_t> SkillBook::collect_passives() const {
    std::map<int32_t, int32_t> passives;
    for (const auto& [id, entry] : skills_) {
        if (SkillData::get(id).is_passive()) {
            passives.emplace(id, entry.level);
        }
    }
    return passives;
}

std::unordered_map<int32_t, int32_t> SkillBook::collect_required(int32_t id) const {
    if (!has_skill(id)) {
        return {};
    }
    return SkillData::get(id).get_reqskills();
}

}  // namespace pq
