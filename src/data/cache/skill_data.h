#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/core/rectangle.h"
#include "data/cache/cache.h"
#include "data/cache/skill_formulas.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"

namespace pq {

// One skill as Skill.nx and String.nx describe it: statistics, cooldowns and
// durations per level, flags, requirements, icons and texts. Levels above the
// archive's highest level are answered with derived figures, computed on
// demand and kept.
class SkillData : public Cache<SkillData> {
public:
    // The statistics of one level.
    struct Stats {
        float damage = 0.0f;     // multiplier: 150 in the archive is 1.5
        int32_t matk = 0;
        int32_t fixdamage = 0;
        int32_t mastery = 0;
        uint8_t attackcount = 0;  // hits per target
        uint8_t mobcount = 0;     // targets
        uint8_t bulletcount = 0;  // projectiles
        int16_t bulletcost = 0;
        int32_t hpcost = 0;
        int32_t mpcost = 0;
        float chance = 0.0f;      // probability 0 to 1
        float critical = 0.0f;    // never read from the archive
        float ignoredef = 0.0f;   // never read from the archive
        float hrange = 0.0f;      // range factor
        Rectangle<int16_t> range;
    };

    enum Icon : int32_t { NORMAL = 0, DISABLED = 1, MOUSEOVER = 2 };

    explicit SkillData(int32_t id);

    bool is_attack() const { return (flags_ & ATTACK_FLAG) != 0 && !passive_ && !summon_; }
    bool is_passive() const { return passive_; }
    bool is_summon() const { return summon_; }
    bool is_invisible() const { return invisible_; }
    int32_t get_masterlevel() const { return master_level_; }
    // Weapon type code the skill needs; 0 for any weapon.
    int32_t get_required_weapon() const { return required_weapon_; }
    const std::unordered_map<int32_t, int32_t>& get_reqskills() const { return required_skills_; }
    const Texture& get_icon(int32_t index) const;
    const std::string& get_name() const { return name_; }
    const std::string& get_desc() const { return description_; }
    const std::string& get_element() const { return element_; }
    int32_t get_flags() const { return flags_; }
    // Number of levels that the archive describes.
    int32_t get_levels() const { return levels_; }

    const Stats& get_stats(int32_t level) const;
    int32_t get_level_int(std::string_view key, int32_t level) const;
    int32_t get_cooldown(int32_t level) const;
    int32_t get_time(int32_t level) const;
    const std::string& get_level_desc(int32_t level) const;

    // Integer properties of the highest level and of the one below it.
    const SkillLevelProperties& get_top_properties() const { return top_properties_; }
    const SkillLevelProperties& get_below_top_properties() const { return below_top_properties_; }

    int32_t extrapolate(std::string_view key, int32_t top, bool below_has_key, int32_t extra_levels) const;
    std::string make_level_desc(int32_t level) const;

    // Integer properties of a level node: integer children, and text children
    // that hold a plain decimal number of at most 10 characters.
    static void read_level_properties(const NxNode& level_node, SkillLevelProperties& properties);

    static constexpr int32_t ATTACK_FLAG = 1;

private:
    int32_t derived_property(std::string_view key, int32_t fallback, int32_t extra_levels) const;

    mutable std::unordered_map<int32_t, std::string> generated_texts_;
    int32_t id_;
    SkillLevelProperties top_properties_;
    SkillLevelProperties below_top_properties_;
    int32_t levels_ = 0;
    mutable std::unordered_map<int32_t, Stats> derived_stats_;
    std::unordered_map<int32_t, Stats> stats_;
    std::string element_;
    int32_t required_weapon_ = 0;
    int32_t master_level_ = 0;
    int32_t flags_ = 0;
    bool passive_ = false;
    bool invisible_ = false;
    bool summon_ = false;
    std::string name_;
    std::string description_;
    std::unordered_map<int32_t, std::string> level_texts_;
    std::unordered_map<int32_t, int32_t> required_skills_;
    std::unordered_map<int32_t, int32_t> cooldowns_;
    std::unordered_map<int32_t, int32_t> durations_;
    std::array<Texture, 3> icons_;
    NxNode skill_node_;
};

}  // namespace pq
