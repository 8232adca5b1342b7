#pragma once

#include "data/cache/skill_class_table.h"
#include "data/nx/nx_node.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/tooltip.h"
#include "ui/widgets/frame.h"

#include <cstdint>
#include <string>

namespace pq {

// The tooltip of a skill: picture, name, what the skill needs (weapon,
// ammunition, level, base skills), the player's level in it, the description
// with the cooldown, and the texts of the current and the next level.
class SkillTooltip : public Tooltip {
public:
    SkillTooltip();

    // Rebuilds the texts unless id, level and master level are the ones
    // shown (the expiration is not compared). Id 0 empties the tooltip.
    void set_skill(int32_t id, int32_t level, int32_t masterlevel, int64_t expiration);
    void draw(Point<int16_t> position) const override;

    int16_t head_height() const;
    int16_t height() const { return height_; }
    // The laid-out texts, for tests.
    const std::string& name() const { return name_.get_text(); }
    const std::string& requirement() const { return requirement_.get_text(); }
    const std::string& level_line() const { return level_line_.get_text(); }
    const std::string& description() const { return description_.get_text(); }
    const std::string& current_level() const { return current_level_.get_text(); }
    const std::string& current_level_text() const { return current_level_text_.get_text(); }
    const std::string& next_level() const { return next_level_.get_text(); }
    const std::string& next_level_text() const { return next_level_text_.get_text(); }

    // The requirement sentence of a row of the skill class table.
    static std::string requirement_text(const SkillPoolEntry& row);
    // The description as shown: the master-level note and an expired
    // availability note taken out, the cooldown added.
    static std::string edit_description(std::string description, int64_t expiration, int32_t cooldown_seconds);

private:
    int32_t skill_id_ = 0;
    int32_t level_ = -1;
    int32_t masterlevel_ = -1;
    int16_t height_ = 0;
    Texture icon_;
    Texture icon_base_;
    Text name_;
    Text requirement_;
    Text level_line_;
    Text description_;
    Text current_level_;
    Text current_level_text_;
    Text next_level_;
    Text next_level_text_;
    NineFrame frame_;
    ColorLine separator_;
};

}  // namespace pq
