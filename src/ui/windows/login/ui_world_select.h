#pragma once

#include "net/handlers/login/login_records.h"
#include "render/draw_params.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstdint>
#include <vector>

namespace pq {

// Takes the world list after a successful login. When the list is complete
// it enters, by itself, the first world that has a channel (on the
// remembered channel when that world has it) and asks for the character
// list; only when no world has a channel does it show the world-select scene,
// where the player can only leave.
class UIWorldSelect : public UIElement {
public:
    static constexpr Type TYPE = WORLDSELECT;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_VIEWALL = 26, BT_VIEWCHOICE = 27, BT_EXIT = 28 };

    UIWorldSelect();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    Type get_type() const override { return TYPE; }

    void add_world(WorldEntry world);
    // At the end of the list: enters the first world with a channel and
    // returns true, or shows the window and returns false.
    bool finish_list();
    // The character list arrived.
    void leave();
    uint16_t get_worldbyid(uint16_t world_id) const { return world_id; }

    const std::vector<WorldEntry>& get_worlds() const { return worlds; }
    uint8_t get_world() const { return world; }
    uint8_t get_channel() const { return channel; }
    // A design point on the screen.
    Point<int16_t> to_screen(int16_t x, int16_t y) const;

private:
    void enter_world();

    std::vector<WorldEntry> worlds;
    uint8_t world = 0;
    uint8_t channel = 0;
    float fit_scale = 1.0f;
    Point<int16_t> offset;
    Texture background;
    DrawParams background_params;
    Texture signboard;
    Texture step;
    Texture scroll;
    Text version;
};

}  // namespace pq
