#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

namespace pq {

// The skills the player's character has learned, by skill id. What a skill
// does comes from its SkillData record, looked up by the same id.
class SkillBook {
public:
    // Level 0 and above inserts or overwrites all three values; a negative
    // level removes the skill.
    void set_skill(int32_t id, int32_t level, int32_t master_level, int64_t expiration);

    // Zeros for a skill that is not in the book.
    int32_t get_level(int32_t id) const;
    int32_t get_masterlevel(int32_t id) const;
    int64_t get_expiration(int32_t id) const;
    bool has_skill(int32_t id) const { return skills_.count(id) != 0; }

    // The passive skills with their levels, in ascending skill id.
    std::map<int32_t, int32_t> collect_passives() const;
    // The skills (and levels) that a learned skill requires; empty when the
    // skill is not in the book.
    std::unordered_map<int32_t, int32_t> collect_required(int32_t id) const;

private:
    struct SkillEntry {
        int32_t level = 0;
        int32_t master_level = 0;
        int64_t expiration = 0;
    };

    std::unordered_map<int32_t, SkillEntry> skills_;
};

}  // namespace pq
