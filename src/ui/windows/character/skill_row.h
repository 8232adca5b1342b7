#pragma once

#include "data/cache/skill_class_table.h"
#include "render/text.h"
#include "ui/widgets/icon.h"

#include <cstdint>
#include <string>

namespace pq {

// The weapons a skill asks for, as the skill book shows them: "Any",
// "Melee", the weapon groups joined by "/", or a custom class's weapon.
std::string weapon_requirement_text(const SkillPoolEntry* entry);

// One listed skill of the skill book: its icon, its shortened name, its
// level and what weapon it needs, as they read when the row was built.
class SkillRow {
public:
    // Widest a row's name may be drawn.
    static constexpr int16_t NAME_WIDTH = 97;

    SkillRow(int32_t id, int32_t level, int32_t weapon_type, uint16_t player_level);

    int32_t get_id() const { return id_; }
    int32_t get_level() const { return level_; }
    bool is_custom() const { return custom_; }
    StatefulIcon& get_icon() { return icon_; }
    const StatefulIcon& get_icon() const { return icon_; }
    const Text& get_name() const { return name_; }
    const Text& get_level_text() const { return level_text_; }
    const Text& get_weapon_text() const { return weapon_text_; }

private:
    int32_t id_;
    int32_t level_;
    StatefulIcon icon_;
    Text name_;
    Text level_text_;
    Text weapon_text_;
    bool custom_;
};

}  // namespace pq
