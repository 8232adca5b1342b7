/*
 * Computes skill figures by plain arithmetic: combo and gold damage, and property values for
 * levels above the archive's highest one. fill_level_template picks the numbers out of a level
 * text and asks extrapolate_skill_value for each property with an equal value. That function looks
 * at the two tables of fixed skills and keys, derives a value and limits it with skill_value_caps
 * on most paths. No state is kept between calls, so they may come in any order.
 */
#include "data/cache/skill_formulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pq {

namespace {

constexpr std::array<int32_t, 8> kFixedSkills = {3111002, 3211002, 4111001, 4121003,
                                                 4211003, 4221003, 9101002, 13111004};

constexpr std::array<std::string_view, 13> kFixedKeys = {
    "mobCount", "attackCount", "bulletCount", "bulletConsume", "itemCon", "itemConNo", "itemConsume",
    "morph",    "range",       "mastery",     "cooltime",      "hs",      "action",
};

// Callers add in 64 bits first, so a sum past the int32_t range arrives here intact and ends at
// the nearest limit instead of overflowing.
int32_t clamp_to_int32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Levels below 1 count as 1. The two general branches meet without a jump: level 30 gives 30 * 4 +
// 100 = 220 and level 31 gives 31 + 190 = 221.
int32_t combo_bonus_percent(int32_t skill_id, int32_t level) {
    level = std::max(level, 1);
    if (skill_id == 11111001) {
        return clamp_to_int32(int64_t{level} + 100);
    }
    if (level <= 30) {
        return level * 4 + 100;
    }
    return clamp_to_int32(int64_t{level} + 190);
}

int64_t gold_damage(int32_t amount, int32_t factor) {
    if (amount < 1 || factor < 1) {
        return 1;
    }
    // With this exponent a 5000-fold amount gives a 5-fold result. At factor 1000, an amount of 10
    // gives 1000 and an amount of 50000 gives 5000.
    const double exponent = std::log(5.0) / std::log(5000.0);
    const double r = std::pow(amount / 10.0, exponent) * 1000.0 * (factor / 1000.0);
    const double rounded = std::round(r);  // halves away from zero
    if (!(rounded >= 1.0)) {
        return 1;
    }
    if (rounded > 2000000.0) {
        return 2000000;
    }
    return static_cast<int64_t>(rounded);
}

// Level 30 gives 1000 and level 31 gives 310 + 700 = 1010. The 0 for levels below 1 makes
// gold_damage return its minimum of 1.
int32_t gold_damage_factor(int32_t level) {
    if (level <= 0) {
        return 0;
    }
    if (level <= 30) {
        return 1000;
    }
    return clamp_to_int32(int64_t{level} * 10 + 700);
}

bool is_fixed_skill(int32_t skill_id) {
    return std::find(kFixedSkills.begin(), kFixedSkills.end(), skill_id) != kFixedSkills.end();
}

bool is_fixed_skill_key(std::string_view key) {
    return std::find(kFixedKeys.begin(), kFixedKeys.end(), key) != kFixedKeys.end();
}

int32_t skill_value_caps(int32_t skill_id, std::string_view key, int32_t value) {
    if (skill_id == 2311003 && key == "x") {
        return std::min(value, 30);
    }
    if (key == "prop") {
        return std::clamp(value, 0, 100);
    }
    return value;
}

int32_t extrapolate_skill_value(int32_t skill_id, std::string_view key, int32_t top, bool below_has_key,
                                int32_t extra_levels) {
    // These cases keep the top value, subject to the caps, and are tested before the growth rules,
    // so a fixed skill or key overrides them.
    if (is_fixed_skill(skill_id) || is_fixed_skill_key(key) || !below_has_key || extra_levels <= 0 ||
        top == 0) {
        return skill_value_caps(skill_id, key, top);
    }
    // This value grows by 10 per level: a top of 50 gives 80 three levels higher.
    if (skill_id == 4211006 && key == "x") {
        return clamp_to_int32(int64_t{top} + int64_t{10} * extra_levels);
    }
    if (key == "mpCon" || key == "hpCon") {
        return top;  // costs never grow
    }
    // Values move away from zero by one per level: with 5 extra levels, 20 becomes 25 and -20
    // becomes -25.
    int64_t derived = top >= 0 ? int64_t{top} + extra_levels : int64_t{top} - extra_levels;
    if (key == "prop") {
        derived = std::min<int64_t>(derived, 100);
    }
    if ((top > 0 && derived <= 0) || (top < 0 && derived >= 0)) {
        derived = 0;
    }
    return skill_value_caps(skill_id, key, clamp_to_int32(derived));
}

std::string fill_level_template(std::string_view text, int32_t skill_id, const SkillLevelProperties& top,
                                const SkillLevelProperties& below_top, int32_t extra_levels) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        // A minus sign is copied like other text, so the digits of "-20" are compared as 20.
        if (!is_digit(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_digit(text[i])) {
            ++i;
        }
        const std::string_view digits = text.substr(start, i - start);
        int64_t value = -1;  // a run too long for a property value matches nothing sensible
        // Nine digits reach at most 999999999, which fits an int32_t property.
        if (digits.size() <= 9) {
            value = 0;
            for (char c : digits) {
                value = value * 10 + (c - '0');
            }
        }
        bool kept = false;
        bool matched = false;
        int32_t first_candidate = 0;
        for (const auto& [key, property] : top) {
            if (property != value) {
                continue;
            }
            const int32_t candidate =
                extrapolate_skill_value(skill_id, key, property, below_top.count(key) != 0, extra_levels);
            if (!matched) {
                first_candidate = candidate;
                matched = true;
            }
            // One matching property that keeps its value is enough to leave the number alone. If
            // "cooltime" and "x" are both 30, the text keeps 30 although "x" alone would grow.
            if (candidate == property) {
                kept = true;
            }
        }
        if (!matched || kept) {
            // Copying the digits themselves preserves leading zeros.
            out.append(digits);
        } else {
            out.append(std::to_string(first_candidate));
        }
    }
    return out;
}

}  // namespace pq
