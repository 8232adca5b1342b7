#include "ui/windows/character/skill_row.h"

#include "app/string_utils.h"
#include "data/cache/skill_data.h"
#include "ui/windows/character/skill_book_icons.h"

#include <algorithm>
#include <memory>

namespace pq {

namespace {
namespace skill_row_parts {

// Weapon types that any class may carry: when a mask holds all of them the
// skill takes any weapon.
constexpr uint32_t ANY_WEAPON = 0xFFD8F;
constexpr uint32_t MELEE_WEAPONS = 0x7C07;

struct WeaponGroup {
    uint32_t bits;
    const char* name;
};

constexpr WeaponGroup WEAPON_GROUPS[] = {
    {0x401, "Sword"},   {0x802, "Axe"},       {0x1004, "Blunt"},   {0x2000, "Spear"},
    {0x4000, "Polearm"}, {0x180, "Wand/Staff"}, {0x8000, "Bow"},     {0x10000, "Crossbow"},
    {0x20000, "Claw"},  {0x8, "Dagger"},      {0x40000, "Knuckle"}, {0x80000, "Gun"},
};

constexpr uint32_t SWORD_BIT = 1u << 0;
constexpr uint32_t BOW_BIT = 1u << 15;
constexpr uint32_t STAFF_BIT = 1u << 8;

// The name cut by whole characters, "..." style with two dots, until it fits.
void set_short_name(Text& text, const std::string& name) {
    text.change_text(name);
    const std::size_t length = utf8_length(name);
    for (std::size_t cut = 3; text.width() > SkillRow::NAME_WIDTH; ++cut) {
        if (cut >= length)
            break;
        text.change_text(utf8_head(name, length - cut) + "..");
    }
}

}  // namespace skill_row_parts
}  // namespace

std::string weapon_requirement_text(const SkillPoolEntry* entry) {
    using namespace skill_row_parts;
    // No row, or a mask that names no weapon: every weapon will do.
    if (!entry || entry->weapon_mask == 0)
        return "Any";
    const uint32_t mask = entry->weapon_mask;
    if (is_custom_skill_id(entry->skill_id)) {
        if (mask & SWORD_BIT)
            return "Sword";
        if (mask & BOW_BIT)
            return "Bow";
        if (mask & STAFF_BIT)
            return "Staff";
        return "";
    }
    if (entry->skill_class != skill_class::ATTACK)
        return "Any";
    if ((mask & ANY_WEAPON) == ANY_WEAPON)
        return "Any";
    if ((mask & MELEE_WEAPONS) == MELEE_WEAPONS)
        return "Melee";
    std::string text;
    for (const WeaponGroup& group : WEAPON_GROUPS) {
        if ((mask & group.bits) == 0)
            continue;
        if (!text.empty())
            text += "/";
        text += group.name;
    }
    return text;
}

SkillRow::SkillRow(int32_t id, int32_t level, int32_t weapon_type, uint16_t player_level)
    : id_(id),
      level_(level),
      icon_(std::make_unique<UISkillBook::SkillIcon>(id), SkillData::get(id).get_icon(SkillData::NORMAL),
            SkillData::get(id).get_icon(SkillData::DISABLED), SkillData::get(id).get_icon(SkillData::MOUSEOVER)),
      name_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY),
      level_text_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY),
      weapon_text_(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY),
      custom_(is_custom_skill_id(id)) {
    using namespace skill_row_parts;
    const SkillPoolEntry* entry = find_skill_class(id);
    // A skill that is not an attack takes any weapon, unless it is one of
    // the custom classes' own skills, which always name their weapon.
    const bool any_weapon = entry && entry->skill_class != skill_class::ATTACK && !is_custom_skill_id(entry->skill_id);
    const bool fits = !entry || entry->allows_weapon(weapon_type);
    weapon_text_.change_text(!entry || any_weapon ? std::string() : weapon_requirement_text(entry));
    weapon_text_.change_color(fits ? Text::MEDIUM_GREY : Text::CRIMSON);

    const SkillData& data = SkillData::get(id);
    set_short_name(name_, data.get_name());
    level_text_.change_text(std::to_string(level));

    if (custom_) {
        weapon_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
        if (entry && player_level < entry->required_level) {
            level_text_.change_text("Needs Lv " + std::to_string(entry->required_level));
            level_text_.change_color(Text::BROWN);
        } else {
            level_text_.change_text("Lv " + std::to_string(level) + " / " +
                                    std::to_string(std::max(data.get_masterlevel(), 1)));
        }
    }
}

}  // namespace pq
