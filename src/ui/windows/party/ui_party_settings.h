#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// The party window: one row per party slot (a member with weapon icon, name,
// leader mark, level and HP bar or where the member is, or an empty slot),
// a name field to invite a player, and the create, leave and kick requests.
// It keeps no party data of its own: every step and draw read the player's
// party anew, so the server's answers show on the next frame.
class UIPartySettings : public UIDragElement<PosPARTYSETTINGS> {
public:
    static constexpr Type TYPE = PARTYSETTINGS;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE, BT_INVITE, BT_CREATE, BT_LEAVE, BT_KICK0 };
    static constexpr uint16_t MAX_ROWS = 6;
    static constexpr int16_t WIDTH = 236;
    static constexpr int16_t ROW_HEIGHT = 44;
    static constexpr int16_t BAR_WIDTH = 122;
    static constexpr int16_t NAME_WIDTH = 98;

    UIPartySettings();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Lays the window out for n slot rows; the typed name stays.
    void set_row_count(int16_t n);
    // Invites the player named in the field, then empties it; an empty
    // field sends nothing.
    void send_invite();
    // Asks whether to expel the member of that row; a row without a member
    // does nothing.
    void ask_kick(uint16_t row);

    int16_t get_row_count() const { return row_count_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }
    Textfield& get_name_field() { return name_field_; }
    // The texts as the last draw left them.
    const Text& get_header() const { return header_text_; }
    const Text& get_name_text() const { return name_text_; }
    // What the last draw showed under the name of a row: "Offline",
    // "On another map", or empty for a bar or nothing.
    const std::string& get_row_status(uint16_t row) const { return row_status_.at(row); }

private:
    Texture top_art_;
    Texture mid_art_;
    Texture bottom_art_;
    Texture row_art_;
    Texture row_empty_art_;
    Texture hp_fill_art_;
    Texture leader_art_;
    std::array<Texture, 4> weapon_art_;
    Textfield name_field_;
    mutable Text header_text_;
    mutable Text name_text_;
    mutable Text level_text_;
    Text empty_text_;
    mutable Text status_text_;
    Text placeholder_text_;
    int16_t row_count_ = 0;
    mutable std::array<std::string, MAX_ROWS> row_status_;
};

}  // namespace pq
