#pragma once

#include "app/core/settings.h"
#include "features/outposts/outpost_display.h"
#include "render/color.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <string>

namespace pq {

// The town a map belongs to for the title of the mini map; 0 for a map of
// no town.
int32_t town_of_map(int32_t map_id);

// The tooltip of an outpost's marker: "Outpost: " and its owner (or "Free"),
// with " (<capturer> taking it)" while it is being taken.
std::string outpost_tooltip(const OutpostRecord& outpost);

// The colour of an owner's name in a title, by emblem colour; above 8,
// entry 0.
Color emblem_text_colours(uint8_t colour);

// The current map drawn small from its own "miniMap" art, with dots for the
// NPCs, outposts, other players and the player, a title naming the side that
// owns the map's town, and tooltips for NPC and outpost dots. A map without
// that art shows nothing and takes no cursor. The minimap key shows and
// hides it; MiniMapType remembers "3" for hidden.
class UIMiniMap : public UIDragElement<PosMINIMAP> {
public:
    static constexpr Type TYPE = MINIMAP;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    // The top rows of the picture are the grab strip.
    static constexpr int16_t DRAG_HEIGHT = 24;
    // Where a window never placed opens.
    static constexpr int16_t DEFAULT_PLACE = 6;

    UIMiniMap();

    void draw(float alpha) const override;
    void update() override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // A map position projected onto the picture, relative to the window's
    // top-left corner and held inside the projection box.
    Point<int16_t> to_minimap(Point<int16_t> map_position) const;

    bool has_canvas() const { return has_canvas_; }
    bool shows_title() const { return show_title_; }
    const Text& get_owner_text() const { return owner_text_; }

private:
    void load_map();
    void update_title();

    int32_t map_id_ = -1;
    bool has_canvas_ = false;
    Texture canvas_;
    Texture dot_me_;
    Texture dot_player_;
    Texture dot_npc_;
    uint32_t step_count_ = 0;
    int32_t title_map_id_ = -1;
    int32_t title_city_version_ = 0;
    bool show_title_ = false;
    uint8_t title_symbol_ = 0;
    uint8_t title_colour_ = 0;
    int16_t dot_x_ = 0;
    int16_t emblem_x_ = 0;
    int16_t owner_x_ = 0;
    Text separator_text_;
    Text owner_text_;
    float scale_x_ = 0.0f;
    float scale_y_ = 0.0f;
    float offset_x_ = 0.0f;
    float offset_y_ = 0.0f;
    Point<int16_t> box_lt_;
    Point<int16_t> box_rb_;
};

}  // namespace pq
