#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pq {

// Percentage by which a combo attack multiplies its damage range.
int32_t combo_bonus_percent(int32_t skill_id, int32_t level);

// Damage of the skills whose damage grows with an amount of money
// (1 to 2000000).
int64_t gold_damage(int32_t amount, int32_t factor);

// The factor of gold_damage for a skill level.
int32_t gold_damage_factor(int32_t level);

// Skills whose values never grow above the archive's highest level.
bool is_fixed_skill(int32_t skill_id);

// Level keys whose values never grow above the archive's highest level.
bool is_fixed_skill_key(std::string_view key);

// Limits of derived skill values: skill 2311003's "x" at most 30, "prop"
// within 0 to 100; every other value unchanged.
int32_t skill_value_caps(int32_t skill_id, std::string_view key, int32_t value);

// The value of a level key extra_levels above the archive's highest level,
// from its value top there; below_has_key tells whether the level under the
// highest one also holds the key (only then does the value grow).
int32_t extrapolate_skill_value(int32_t skill_id, std::string_view key, int32_t top, bool below_has_key,
                                int32_t extra_levels);

// Integer properties of one level node, by key.
using SkillLevelProperties = std::map<std::string, int32_t>;

// A level text for a level above the archive made from the highest level's
// text: every number that equals a top property's value is replaced by that
// property's extrapolated value (the first property in key order whose value
// changes); other numbers and all other characters are copied.
std::string fill_level_template(std::string_view text, int32_t skill_id, const SkillLevelProperties& top,
                                const SkillLevelProperties& below_top, int32_t extra_levels);

}  // namespace pq
