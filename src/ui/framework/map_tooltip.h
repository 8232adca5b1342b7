#pragma once

#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/tooltip.h"
#include "ui/widgets/frame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pq {

// The tooltip of a place on the world map or the mini map: its name, an
// optional description and up to ten monsters and ten NPCs of the map. The
// mini map gets a compact form when there is nothing to list.
class MapTooltip : public Tooltip {
public:
    static constexpr size_t MAX_ROWS = 10;
    // The owner value of the world map.
    static constexpr Tooltip::Parent WORLDMAP = static_cast<Tooltip::Parent>(8);

    MapTooltip();

    // Takes the name and owner only when both differ from the stored ones.
    void set_name(Tooltip::Parent parent, const std::string& name, bool bolded);
    void set_desc(const std::string& description);
    // Lists the monsters and NPCs of the map. Showing the same map again
    // changes nothing; another map replaces the rows and their height.
    void set_mapid(int32_t map_id);
    void reset();
    void draw(Point<int16_t> position) const override;

    int16_t width() const { return width_; }
    int16_t height() const { return height_; }
    const std::string& title() const { return title_center_.get_text(); }
    const std::string& monster_row(size_t i) const { return mob_rows_[i].get_text(); }
    const std::string& npc_row(size_t i) const { return npc_rows_[i].get_text(); }

private:
    bool owner_has_title() const { return parent_ == WORLDMAP || parent_ == Tooltip::MINIMAP; }

    NineFrame frame_;
    Texture cover_;
    Texture mob_mark_;
    Texture npc_mark_;
    Tooltip::Parent parent_ = Tooltip::NONE;
    std::string name_;
    std::string description_;
    Text title_center_;
    Text title_left_;
    Text desc_left_;
    Text desc_center_;
    std::array<Text, MAX_ROWS> mob_rows_;
    std::array<Text, MAX_ROWS> npc_rows_;
    int16_t width_ = 166;
    int16_t height_ = 0;
    ColorLine separator_;
    // The map whose rows are listed and the height they added.
    std::optional<int32_t> listed_map_;
    int16_t rows_height_ = 0;
};

}  // namespace pq
