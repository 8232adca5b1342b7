/*
 * Reads a skill's texts, icons and per-level values, decides whether it is passive or an attack,
 * and answers queries for levels beyond those in the archive. The constructor's order matters: the
 * stats give the level count, the count selects the two highest level nodes, and the flags are
 * worked out from the stats. Higher levels are extrapolated from those two nodes. Their stats and
 * texts are cached by const methods, so concurrent calls on one object need outside locking.
 */
#include "data/cache/skill_data.h"

#include <algorithm>
#include <climits>

#include "app/core/configuration.h"
#include "app/string_utils.h"
#include "character/weapon_type.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

struct FlagRow {
    int32_t flags;
    std::initializer_list<int32_t> ids;
};

// The first row that lists the id decides. A result of 0 is not final: the constructor may still
// add ATTACK_FLAG from the archive's data.
int32_t skill_flag_table(int32_t id) {
    static const FlagRow rows[] = {
        {3, {2001004, 2001005, 2101004, 2101005, 2111006, 2121006, 3101005, 3111003, 3111004}},
        {1, {1000, 1001004, 1001005, 1111003, 1111004, 1111005, 1121006, 1121008, 1211002, 1221007,
             1221009, 1221011, 1311001, 1311002, 1311003, 1311004, 1311005, 1311006, 1321003, 2101003,
             2111002, 2111004, 2121003, 2121007}},
    };
    for (const FlagRow& row : rows) {
        if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) {
            return row.flags;
        }
    }
    return 0;
}

// Skills not listed take the number of archive levels as their master level. The result also
// bounds the levels for which get_level_desc makes up a text.
int32_t masterlevel_override(int32_t id, int32_t levels) {
    switch (id) {
        case 1000002: return 100;
        case 1121001: return 30;
        case 4211005: return 20;
        case 11000000:
        case 15000000: return 50;
        default: return levels;
    }
}

// Must cover the same range as is_custom_skill_id, which decides whether the weapon mask applies.
bool is_custom_skill(int32_t id) { return id >= 10000 && id <= 19999; }

SkillData::Stats read_stats(const NxNode& level) {
    SkillData::Stats s;
    // Percentages become factors: 150 is stored as 1.5. A missing damage means 0, while a missing
    // prop or range further down means 100, that is 1.0.
    s.damage = static_cast<float>(level["damage"].get_real(0) / 100.0);
    s.matk = level["mad"].to_int32();
    s.fixdamage = level["fixdamage"].to_int32();
    s.mastery = level["mastery"].to_int32();
    // The counts are kept in 8 bits: a larger archive value holds at the top
    // instead of wrapping (256 would otherwise read as 0 and hit nobody).
    const auto count = [&level](const char* name) {
        // A missing count means 1. Out-of-range values stop at the ends: 300 becomes 255 and -1
        // becomes 0.
        return static_cast<uint8_t>(std::clamp<int64_t>(level[name].get_integer(1), 0, UINT8_MAX));
    };
    s.attackcount = count("attackCount");
    s.mobcount = count("mobCount");
    s.bulletcount = count("bulletCount");
    // Falls back to the bullet count, so it has to be read after it: with bulletCount 2 and no
    // bulletConsume the cost is 2.
    s.bulletcost = static_cast<int16_t>(level["bulletConsume"].get_integer(s.bulletcount));
    s.hpcost = level["hpCon"].to_int32();
    s.mpcost = level["mpCon"].to_int32();
    s.chance = static_cast<float>(level["prop"].get_real(100) / 100.0);
    s.hrange = static_cast<float>(level["range"].get_real(100) / 100.0);
    const NxNode lt = level["lt"];
    const NxNode rb = level["rb"];
    // The rectangle takes both x values first, then both y values, not the two corners in turn.
    s.range = Rectangle<int16_t>(static_cast<int16_t>(lt.x()), static_cast<int16_t>(rb.x()),
                                 static_cast<int16_t>(lt.y()), static_cast<int16_t>(rb.y()));
    return s;
}

// A text holding nothing but an optional sign and decimal digits, at most 10
// characters after trimming spaces and tabs; its value wraps to 32 bits.
bool parse_plain_integer(std::string text, int32_t& value) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return false;
    }
    const auto last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
    // Ten characters, sign included, keep the magnitude at or below 9999999999, so the loop below
    // cannot overflow 64 bits.
    if (text.size() > 10) {
        return false;
    }
    std::size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // A lone sign has no digits and is no number.
    if (start == text.size()) {
        return false;
    }
    int64_t magnitude = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    // Narrowing through the unsigned type makes the wrap explicit: 4294967295 becomes -1.
    value = static_cast<int32_t>(static_cast<uint32_t>(text[0] == '-' ? -magnitude : magnitude));
    return true;
}

const SkillData::Stats& zero_stats() {
    static const SkillData::Stats zero{};
    return zero;
}

const std::string& missing_level_description() {
    static const std::string text = "Missing level description.";
    return text;
}

// Bounds the extrapolation and thereby the stats cache. get_stats gives zero stats above it,
// whereas get_level_int and get_time treat higher levels as 999.
constexpr int32_t kMaxLevel = 999;

}  // namespace

// Keeps only whole numbers, because a key's presence in the map marks it as a value that can be
// extrapolated. A string " 12 " is stored as 12; a string with other characters and nodes of other
// types are left out.
void SkillData::read_level_properties(const NxNode& level_node, SkillLevelProperties& properties) {
    for (NxNode child : level_node) {
        switch (child.data_type()) {
            case NxNode::INTEGER:
                properties[child.name()] = static_cast<int32_t>(child.get_integer(0));
                break;
            case NxNode::STRING: {
                int32_t value = 0;
                if (parse_plain_integer(child.get_string(""), value)) {
                    properties[child.name()] = value;
                }
                break;
            }
            default:
                break;
        }
    }
}

SkillData::SkillData(int32_t id) : id_(id) {
    // Id 8 becomes node 0000008 in 000.img, and 1001004 is found in 100.img.
    const std::string id7 = zero_pad(id, 7);
    const std::string job3 = zero_pad(id / 10000, 3);
    skill_node_ = nx_skill[job3 + ".img"]["skill"][id7];
    const NxNode text = nx_string["Skill.img"][id7];

    icons_ = {Texture(skill_node_["icon"]), Texture(skill_node_["iconDisabled"]),
              Texture(skill_node_["iconMouseOver"])};

    name_ = text["name"].to_string();
    description_ = text["desc"].to_string();

    // Texts are numbered h1, h2 and so on; the first gap ends the reading, and later ones are not
    // seen.
    for (int32_t n = 1;; ++n) {
        const NxNode line = text["h" + std::to_string(n)];
        if (!line.exists()) {
            break;
        }
        level_texts_[n] = line.to_string();
    }

    for (NxNode level : skill_node_["level"]) {
        Stats stats = read_stats(level);
        const int32_t number = parse_int_or(level.name(), -1);
        cooldowns_.emplace(number, level["cooltime"].to_int32());
        // This skill fires at least two bullets at any level. The bullet cost was settled in
        // read_stats and is not raised with it.
        if (id == 3201005 && stats.bulletcount < 2) {
            stats.bulletcount = 2;
        }
        durations_.emplace(number, level["time"].to_int32());
        stats_.emplace(number, stats);  // the first level node of a number wins
    }

    element_ = skill_node_["elemAttr"].to_string();

    if (job3 == "900" || job3 == "910") {
        required_weapon_ = 0;
    } else {
        // Weapon 45 becomes type code 145. The sum is unsigned because an extreme archive value
        // could overflow a signed one.
        required_weapon_ = to_weapon_type(static_cast<int32_t>(
            static_cast<uint32_t>(skill_node_["weapon"].to_int32()) + 100u));
    }

    // The count serves as the highest level number and as a node name just below, which relies on
    // level nodes numbered from 1 without gaps.
    levels_ = static_cast<int32_t>(stats_.size());
    if (levels_ > 0) {
        read_level_properties(skill_node_["level"][std::to_string(levels_)], top_properties_);
    }
    // With a single level there is nothing to compare with, and the lower map stays empty.
    if (levels_ > 1) {
        read_level_properties(skill_node_["level"][std::to_string(levels_ - 1)], below_top_properties_);
    }

    master_level_ = masterlevel_override(id, levels_);

    // The text holds a backslash and the letter n as two characters, not a line break. Everything
    // from there to the end of the description is dropped.
    static constexpr std::string_view kRequiredSkill = "\\nRequired Skill";
    if (description_.size() >= kRequiredSkill.size()) {
        if (auto cut = description_.find(kRequiredSkill); cut != std::string::npos) {
            description_.erase(cut);
        }
    }

    const SkillPoolEntry* row = find_skill_class(id);
    const std::string quill_type = skill_node_["quillType"].to_string();
    // Three sources, the later ones overriding the earlier: the id's fourth digit from the right
    // (1100000 has 0, so passive; 1101004 has 1, so active), then the pool row, then quillType for
    // custom skills.
    passive_ = (id % 10000) / 1000 == 0;
    if (row != nullptr) {
        passive_ = row->skill_class == skill_class::PASSIVE;
    }
    if (is_custom_skill(id)) {
        passive_ = quill_type == "passive";
    }

    flags_ = skill_flag_table(id);
    if (is_custom_skill(id) && quill_type == "attack") {
        flags_ |= ATTACK_FLAG;
    }

    summon_ = skill_node_["summon"].size() > 0;

    // Passive and summoning skills gain no attack flag from their stats; they have it only if the
    // table or quillType set it above.
    if (!passive_ && !summon_ && (flags_ & ATTACK_FLAG) == 0) {
        bool magic_counts = false;
        // Magic attack counts as damage only for a skill the pool classes as an attack, so a mad
        // value alone does not turn other skills into one. For such a skill a ball node is enough
        // by itself.
        if (row != nullptr && row->skill_class == skill_class::ATTACK) {
            magic_counts = true;
            if (skill_node_["ball"].size() > 0) {
                flags_ |= ATTACK_FLAG;
            }
        }
        for (const auto& [level, stats] : stats_) {
            if (stats.damage > 0 || stats.fixdamage > 0 || (magic_counts && stats.matk > 0)) {
                flags_ |= ATTACK_FLAG;
            }
        }
    }

    if ((flags_ & ATTACK_FLAG) != 0) {
        const bool deals_damage = std::any_of(stats_.begin(), stats_.end(), [](const auto& entry) {
            return entry.second.damage > 0 || entry.second.fixdamage > 0 || entry.second.matk > 0;
        });
        if (!deals_damage) {
            // An attack that the archive gives no damage hits at plain weapon damage.
            const bool heavy = id == 3221007;
            for (auto& [level, stats] : stats_) {
                stats.damage = heavy ? 3.0f : 1.0f;
            }
            // Extrapolation reads this map, not the stats, so without the entry levels above the
            // archive would do no damage. The map holds percent: 100 here matches the factor 1.0
            // above.
            if (levels_ >= 1 && top_properties_.count("damage") == 0) {
                top_properties_["damage"] = heavy ? 300 : 100;
            }
        }
    }

    invisible_ = skill_node_["invisible"].get_bool();

    for (NxNode requirement : skill_node_["req"]) {
        required_skills_.emplace(parse_int_or(requirement.name(), -1), requirement.to_int32());
    }
}

// An index outside 0 to 2 gives a shared empty texture, so the reference is valid for any input.
const Texture& SkillData::get_icon(int32_t index) const {
    static const Texture none;
    return index >= 0 && index < 3 ? icons_[static_cast<std::size_t>(index)] : none;
}

int32_t SkillData::extrapolate(std::string_view key, int32_t top, bool below_has_key, int32_t extra_levels) const {
    return extrapolate_skill_value(id_, key, top, below_has_key, extra_levels);
}

// The fallback is for a key the top level lacks and is returned as it is, without extrapolation.
// The lower map only tells whether the level below has the key too.
int32_t SkillData::derived_property(std::string_view key, int32_t fallback, int32_t extra_levels) const {
    auto it = top_properties_.find(std::string(key));
    if (it == top_properties_.end()) {
        return fallback;
    }
    return extrapolate(key, it->second, below_top_properties_.count(it->first) != 0, extra_levels);
}

const SkillData::Stats& SkillData::get_stats(int32_t level) const {
    // Plain lookup for archive levels, skills without levels and levels above 999; what is not
    // found gives zero stats and is not cached.
    if (level <= levels_ || levels_ <= 0 || level > kMaxLevel) {
        auto it = stats_.find(level);
        return it == stats_.end() ? zero_stats() : it->second;
    }
    if (auto it = derived_stats_.find(level); it != derived_stats_.end()) {
        return it->second;
    }
    // Starts from a copy of the top level, so mastery, counts, range and bullet cost stay at its
    // values. Only the six fields below grow: with 20 archive levels, level 25 is worked out with
    // 5 extra levels.
    auto top = stats_.find(levels_);
    Stats derived = top == stats_.end() ? Stats{} : top->second;
    const int32_t extra = level - levels_;
    derived.damage = static_cast<float>(derived_property("damage", 0, extra)) / 100.0f;
    derived.matk = derived_property("mad", 0, extra);
    derived.fixdamage = derived_property("fixdamage", 0, extra);
    derived.hpcost = derived_property("hpCon", 0, extra);
    derived.mpcost = derived_property("mpCon", 0, extra);
    derived.chance = static_cast<float>(derived_property("prop", 100, extra)) / 100.0f;
    return derived_stats_.emplace(level, derived).first->second;
}

int32_t SkillData::get_level_int(std::string_view key, int32_t level) const {
    if (key.empty() || level <= 0) {
        return 0;
    }
    // Capped before the subtraction below, so the extra levels never exceed 999 less the archive's
    // count.
    level = std::min(level, kMaxLevel);
    if (levels_ > 0 && level > levels_) {
        auto it = top_properties_.find(std::string(key));
        if (it == top_properties_.end()) {
            return 0;
        }
        return extrapolate(key, it->second, below_top_properties_.count(it->first) != 0, level - levels_);
    }
    return skill_node_["level"][std::to_string(level)][key].to_int32();
}

// Above the archive the cooldown stays at the top level's value, unlike the duration in get_time,
// which is extrapolated.
int32_t SkillData::get_cooldown(int32_t level) const {
    if (id_ == 3221007 || id_ == 3101005) {
        return 4;
    }
    if (levels_ > 0 && level > levels_) {
        level = levels_;
    }
    auto it = cooldowns_.find(level);
    return it == cooldowns_.end() ? 0 : it->second;
}

int32_t SkillData::get_time(int32_t level) const {
    if (level <= levels_ || levels_ <= 0) {
        auto it = durations_.find(level);
        return it == durations_.end() ? 0 : it->second;
    }
    auto it = top_properties_.find("time");
    if (it == top_properties_.end()) {
        return 0;
    }
    return extrapolate("time", it->second, below_top_properties_.count("time") != 0,
                       std::min(level, kMaxLevel) - levels_);
}

const std::string& SkillData::get_level_desc(int32_t level) const {
    const bool above_archive = levels_ > 0 && level > levels_;
    // Within the archive's range the level's own text comes first, and one is made up only for
    // levels from 1 to the master level. Levels above the archive skip both tests and get a
    // made-up text.
    if (!above_archive) {
        if (auto it = level_texts_.find(level); it != level_texts_.end()) {
            return it->second;
        }
        if (level < 1 || level > master_level_) {
            return missing_level_description();
        }
    }
    if (auto it = generated_texts_.find(level); it != generated_texts_.end()) {
        return it->second;
    }
    return generated_texts_.emplace(level, make_level_desc(level)).first->second;
}

std::string SkillData::make_level_desc(int32_t level) const {
    const Stats& stats = get_stats(level);
    // The top level's text serves as a template for other levels. An archive level without its own
    // text comes here too, with a negative distance: level 18 of 20 gives -2.
    if (auto top_text = level_texts_.find(levels_); top_text != level_texts_.end() && !top_properties_.empty()) {
        // Subtracted in 64 bits and then clamped, since the level comes unchecked from the caller
        // and could overflow 32 bits.
        const auto extra = static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} - levels_, INT32_MIN, INT32_MAX));
        return fill_level_template(top_text->second, id_, top_properties_, below_top_properties_, extra);
    }
    std::string text = "MP -" + std::to_string(stats.mpcost);
    if (stats.damage > 0) {
        // Adding 0.5 rounds to the nearest percent; otherwise a product just under 115 would print
        // as 114.
        text += "; damage " + std::to_string(static_cast<int64_t>(stats.damage * 100.0f + 0.5f)) + "%";
    }
    if (stats.matk > 0) {
        text += "; magic attack " + std::to_string(stats.matk);
    }
    // A count of 1 is the ordinary case and is not mentioned.
    if (stats.mobcount > 1) {
        text += "; up to " + std::to_string(stats.mobcount) + " monsters";
    }
    if (stats.attackcount > 1) {
        text += "; hits " + std::to_string(stats.attackcount) + " times";
    }
    if (const int32_t seconds = get_time(level); seconds != 0) {
        text += "; lasts " + std::to_string(seconds) + " sec.";
    }
    return text;
}

}  // namespace pq
