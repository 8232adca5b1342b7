/*
 * Shows a skill's name, requirement, level and description, with the effects of the current and
 * the next level. set_skill does all the text building and measures the total height; draw repeats
 * the same layout with the stored texts. The spacing numbers in the two must agree, or the frame
 * no longer fits its contents. The helpers at the top turn skill pool rows and numbers into words.
 */
#include "ui/framework/skill_tooltip.h"

#include "data/cache/skill_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "ui/framework/ui_element.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace pq {

namespace {

// Skill names are looked up under ids padded with zeros: 1001 becomes "0001001".
std::string seven_digits(int32_t id) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%07d", id);
    return buffer;
}

// "quillBase" and "quillBase2" of a server skill, read once per id.
int32_t custom_base(int32_t skill_id, bool second_base) {
    // The two keys have separate maps, as one skill can have a value for each. A missing value is
    // remembered as 0 too, so it is not looked up again.
    static std::unordered_map<int32_t, int32_t> first;
    static std::unordered_map<int32_t, int32_t> second;
    auto& remembered = second_base ? second : first;
    const char* key = second_base ? "quillBase2" : "quillBase";
    const auto found = remembered.find(skill_id);
    if (found != remembered.end())
        return found->second;
    const int64_t value = custom_skill_node(skill_id)[key].get_integer(0);
    const auto base = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    remembered.emplace(skill_id, base);
    return base;
}

std::string base_skill_name(int32_t id) {
    const std::string name = nx_string["Skill.img"][seven_digits(id)]["name"].get_string();
    // The fallback is worded to fit the sentence it goes into: "Needs its base skill learned."
    return name.empty() ? "its base skill" : name;
}

std::string weapon_type_name(int32_t type) {
    switch (type) {
    case 130:
        return "Sword";
    case 138:
        return "Staff";
    case 145:
        return "Bow";
    // Types without a name here return an empty string, and weapon_list_text leaves them out.
    default:
        return {};
    }
}

std::string weapon_list_text(const SkillPoolEntry& row) {
    // A mask that names no weapon lets every weapon use the skill.
    if (row.weapon_mask == 0)
        return "Any";
    // Gathers the bits of every listed weapon type, so that a mask covering them all reads "Any"
    // instead of a long list.
    uint32_t all = 0;
    for (int32_t type : {130, 131, 132, 133, 137, 138})
        all |= weapon_mask_bit(type);
    for (int32_t type = 140; type <= 149; ++type)
        all |= weapon_mask_bit(type);
    if ((row.weapon_mask & all) == all)
        return "Any";

    std::string list;
    for (int32_t bit = 0; bit < 32; ++bit) {
        if ((row.weapon_mask & (1u << bit)) == 0)
            continue;
        // Bit n stands for weapon type 130 + n, so bit 15 is 145, "Bow".
        const std::string name = weapon_type_name(130 + bit);
        if (name.empty())
            continue;
        if (!list.empty())
            list += ", ";
        list += name;
    }
    // Only the last separator is replaced: "Sword, Staff, Bow" becomes "Sword, Staff or Bow". A
    // single name has no separator and stays as it is.
    if (list.size() > 1) {
        const size_t last = list.rfind(", ");
        if (last != std::string::npos)
            list.replace(last, 2, " or ");
    }
    return list;
}

// 45 gives "45 sec", 90 gives "1 min 30 sec" and 120 gives just "2 min".
std::string duration_text(int32_t seconds) {
    if (seconds < 60)
        return std::to_string(seconds) + " sec";
    std::string text = std::to_string(seconds / 60) + " min";
    if (seconds % 60 != 0)
        text += " " + std::to_string(seconds % 60) + " sec";
    return text;
}

}  // namespace

SkillTooltip::SkillTooltip()
    : icon_base_(nx_ui["UIToolTip.img"]["Item"]["ItemIcon"]["base"]),
      frame_(nx_ui["UIToolTip.img"]["Item"]["Frame2"]),
      separator_(280, Text::LIGHT_BLUE, 0.35f, false) {}

std::string SkillTooltip::requirement_text(const SkillPoolEntry& row) {
    // Ids from 10000 to 19999 are worded here whatever their skill_class, so the switch below
    // never sees them.
    if (row.skill_id >= 10000 && row.skill_id <= 19999) {
        std::string text = "Weapon: ";
        if (row.weapon_mask == 0)
            text += "Any";
        else if (row.weapon_mask & 1u)
            text += "Sword";
        else if (row.weapon_mask & (1u << 15))
            text += "Bow";
        else if (row.weapon_mask & (1u << 8))
            text += "Staff";
        else
            text += "none";
        if (row.required_level > 1)
            text += ". Needs level " + std::to_string(row.required_level) + ".";
        const int32_t base = custom_base(row.skill_id, false);
        if (base != 0) {
            std::string names = base_skill_name(base);
            // The second base is asked for only when there is a first one, giving "Needs A and B
            // learned."
            if (const int32_t second = custom_base(row.skill_id, true); second != 0)
                names += " and " + base_skill_name(second);
            // The break is written as a backslash followed by the letter n, not as a newline
            // character; edit_description looks for and adds the same pair.
            text += "\\nAlways on. Needs " + names + " learned.";
        }
        return text;
    }
    switch (row.skill_class) {
    case 0: {
        std::string text = "Weapon: " + weapon_list_text(row);
        // The lowest bit of the ammunition mask stands for arrows, which get a line of their own.
        if (row.ammunition & 1u)
            text += "\\nAmmo: Arrows";
        return text;
    }
    case 3:
        return "Any weapon. From level " + std::to_string(row.required_level) + ".";
    case 4:
        return "Always on. Any weapon.";
    default:
        return "Any weapon.";
    }
}

std::string SkillTooltip::edit_description(std::string desc, int64_t expiration, int32_t cooldown_seconds) {
    // "[Master Level" is 13 characters long, so a shorter description cannot contain it.
    if (desc.size() >= 13) {
        if (const size_t open = desc.find("[Master Level"); open != std::string::npos) {
            if (const size_t close = desc.find(']', open); close != std::string::npos) {
                size_t end = close + 1;
                // The line break after the bracket goes too, or the description would begin with
                // an empty line: "[Master Level : 20]\\nDeals damage" becomes "Deals damage". If
                // the bracket ends the text, the comparison is with an empty rest and fails
                // harmlessly.
                if (desc.compare(end, 2, "\\n") == 0)
                    end += 2;
                desc.erase(open, end - open);
            }
        }
    }
    // A skill that does not expire loses the "Available until" passage. The search for the closing
    // # starts one past the opening one, which would otherwise match itself; without a closing #
    // the text stays.
    if (expiration <= 0) {
        if (const size_t start = desc.find("#cAvailable until"); start != std::string::npos) {
            if (const size_t next = desc.find('#', start + 1); next != std::string::npos)
                desc.erase(start, next + 1 - start);
        }
    }
    if (cooldown_seconds != 0)
        desc += "\\nCooldown: " + duration_text(cooldown_seconds);
    return desc;
}

void SkillTooltip::set_skill(int32_t id, int32_t level, int32_t masterlevel, int64_t expiration) {
    if (id == skill_id_ && level == level_ && masterlevel == masterlevel_)
        return;
    skill_id_ = id;
    level_ = level;
    masterlevel_ = masterlevel;
    // Zero until the new texts are measured, which also makes draw skip the tooltip for id 0.
    height_ = 0;
    if (id == 0)
        return;

    const SkillData& data = SkillData::get(id);
    // A master level below 1 means the caller gave none, so the skill's own is used.
    const int32_t master = masterlevel < 1 ? data.get_masterlevel() : masterlevel;

    // An unlearned skill is at level 0, so its cooldown is taken from level 1.
    const std::string desc = edit_description(data.get_desc(), expiration, data.get_cooldown(std::max(level, 1)));
    const SkillPoolEntry* row = find_skill_class(id);
    // A skill without a row in the skill pool gets no requirement line.
    const std::string requirement = row ? requirement_text(*row) : std::string();

    std::string level_line;
    // With no known maximum only the level itself is shown, and at level 0 no line at all.
    if (master < 1) {
        if (level >= 1)
            level_line = "Level " + std::to_string(level);
    } else {
        level_line = "Level " + std::to_string(level) + " / " + std::to_string(master);
    }

    icon_ = data.get_icon(SkillData::NORMAL);
    name_ = Text(Text::BOLD_13, Text::LEFT, Text::WHITE, data.get_name(), 202, false);
    requirement_ = requirement.empty() ? Text() : Text(Text::REGULAR_11, Text::LEFT, Text::LIGHT_BLUE, requirement, 202, true);
    level_line_ = level_line.empty() ? Text() : Text(Text::REGULAR_11, Text::LEFT, Text::OFF_WHITE, level_line, 202, false);
    description_ = desc.empty() ? Text() : Text(Text::REGULAR_12, Text::LEFT, Text::OFF_WHITE, desc, 280, true);
    // Blanked first, since the conditions below may leave either pair unset and the last skill's
    // text would remain.
    current_level_ = Text();
    current_level_text_ = Text();
    next_level_ = Text();
    next_level_text_ = Text();
    if (level >= 1) {
        current_level_ = Text(Text::BOLD_12, Text::LEFT, Text::LIGHT_BLUE, "Current level " + std::to_string(level), 280, false);
        current_level_text_ = Text(Text::REGULAR_12, Text::LEFT, Text::OFF_WHITE, data.get_level_desc(level), 280, true);
    }
    // At level 3 of 10 both blocks appear, for 3 and 4. At 0 there is only the next level, 1, and
    // at 10 only the current one.
    if (level < master) {
        next_level_ = Text(Text::BOLD_12, Text::LEFT, Text::LIGHT_BLUE, "Next level " + std::to_string(level + 1), 280, false);
        next_level_text_ = Text(Text::REGULAR_12, Text::LEFT, Text::OFF_WHITE, data.get_level_desc(level + 1), 280, true);
    }

    // The head takes at least 68 pixels, even when the texts beside the icon need less.
    int32_t height = std::max<int32_t>(68, head_height());
    if (!description_.empty())
        height += description_.height() + 15;
    // True exactly when at least one level block was built, matching the early return in draw.
    if (level > 0 || level < master) {
        height += 15;
        if (!current_level_.empty())
            height += current_level_.height() + current_level_text_.height();
        // The 6 pixels separate the two blocks, so they count only when both are present.
        if (!current_level_.empty() && !next_level_.empty())
            height += 6;
        if (!next_level_.empty())
            height += next_level_.height() + next_level_text_.height();
    }
    height_ = static_cast<int16_t>(std::min<int32_t>(height, INT16_MAX));
}

// Used for measuring and for drawing, so the parts below the head start where the height
// calculation expects them. The 2 is the gap under the name.
int16_t SkillTooltip::head_height() const {
    return static_cast<int16_t>(name_.height() + requirement_.height() + level_line_.height() + 2);
}

void SkillTooltip::draw(Point<int16_t> position) const {
    if (skill_id_ == 0 || height_ == 0)
        return;
    const Point<int16_t> screen = ui_screen_size();
    int32_t x = position.x();
    int32_t y = position.y();
    // The tooltip takes 304 pixels across, so on a screen 800 wide a wanted x of 600 becomes 496.
    if (x + 304 > screen.x())
        x -= x + 304 - screen.x();
    if (y + height_ + 24 > screen.y())
        y -= y + height_ + 24 - screen.y();
    const auto at = [](int32_t px, int32_t py) { return Point<int16_t>(static_cast<int16_t>(px), static_cast<int16_t>(py)); };

    frame_.draw(at(x + 152, y + height_ + 18), 290, static_cast<int16_t>(height_ + 12));
    icon_base_.draw(DrawParams(at(x + 12, y + 12)));
    icon_.draw(DrawParams(at(x + 14, y + 78), 2.0f, 2.0f));

    name_.draw(DrawParams(at(x + 90, y + 8)));
    int32_t line = y + 10 + name_.height();
    // Without a requirement, line stays put and the level moves up directly under the name.
    if (!requirement_.empty()) {
        requirement_.draw(DrawParams(at(x + 90, line)));
        line += requirement_.height();
    }
    if (!level_line_.empty())
        level_line_.draw(DrawParams(at(x + 90, line)));

    // b marks the end of the part drawn so far, and the description and level blocks hang from it.
    int32_t b = y + 12 + std::max<int32_t>(68, head_height());
    if (!description_.empty()) {
        separator_.draw(DrawParams(at(x + 12, b + 7)));
        description_.draw(DrawParams(at(x + 12, b + 11)));
        b += 15 + description_.height();
    }
    if (current_level_.empty() && next_level_.empty())
        return;
    separator_.draw(DrawParams(at(x + 12, b + 7)));
    // The 15 matches the amount set_skill adds for the gap and separator above the level blocks.
    int32_t c = b + 15;
    if (!current_level_.empty()) {
        current_level_.draw(DrawParams(at(x + 12, c - 4)));
        current_level_text_.draw(DrawParams(at(x + 12, c - 4 + current_level_.height())));
        // Moves past the current level's heading and text, so the next level starts beneath them;
        // without a current level it takes the top place.
        c += current_level_.height() + current_level_text_.height();
        if (!next_level_.empty())
            c += 6;
    }
    if (!next_level_.empty()) {
        next_level_.draw(DrawParams(at(x + 12, c - 4)));
        next_level_text_.draw(DrawParams(at(x + 12, c - 4 + next_level_.height())));
    }
}

}  // namespace pq
