#pragma once

#include "app/core/settings.h"
#include "character/social/guild_state.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/slider.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// Why a guild name cannot be used; empty when it can: 3 to 12 bytes, ASCII
// letters and digits only.
std::string validate_guild_name(const std::string& name);

// The player's guild window (its texts say "alliance"). Without a guild it
// shows the create view, where a guild is founded, and a citizenship tab;
// in a guild a header with emblem, name and member count over four tabs:
// the members page with the guild requests, then the bank, emblem and towns
// tabs. The guild itself lives in the guild state; the window follows it on
// every step and whenever the state refreshes it.
class UIGuild : public UIDragElement<PosGUILD> {
public:
    static constexpr Type TYPE = GUILD;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_CREATE = 1,
        BT_INVITE = 2,
        BT_LEAVE = 3,
        BT_KICK = 4,
        BT_PASS = 5,
        BT_DISBAND = 6,
        BT_TAB_MEMBERS = 7,
        BT_TAB_BANK = 8,
        BT_TAB_EMBLEM = 11,
        BT_TAB_TOWNS = 13,
        BT_TAB_CREATE = 14,
        BT_TAB_CITIZENSHIP = 15,
    };
    enum Tab : uint8_t { TAB_MEMBERS, TAB_BANK, TAB_EMBLEM, TAB_TOWNS };

    static constexpr int16_t WIDTH = 320;
    static constexpr int16_t VISIBLE_ROWS = 10;
    static constexpr int16_t ROW_TOP = 80;
    static constexpr int16_t ROW_STEP = 26;

    UIGuild();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Lays the window out again when the player joined or left a guild
    // since the last time: selection and result line go, a guildless window
    // returns to the create view unless the citizenship tab shows.
    void sync_membership();
    // Sizes, fields and buttons for the face and the tab.
    void apply_layout();
    // The member list's scroll range after the row count changed.
    void refresh_member_rows();
    // The line under the members or the create field.
    void show_result(const std::string& text, bool is_error);
    // True makes a disabled button pressable again; false disables it.
    void set_button_enabled(uint16_t id, bool enabled);

    bool is_joined() const { return joined_; }
    uint8_t get_tab() const { return tab_; }
    int32_t get_selected_member() const { return selected_member_; }
    void set_selected_member(int32_t id) { selected_member_ = id; }
    int16_t get_first_row() const { return first_row_; }
    int16_t get_row_count() const { return row_count_; }
    const std::string& get_result() const { return result_text_; }
    bool result_is_error() const { return result_is_error_; }
    Textfield& get_name_field() { return name_field_; }
    Textfield& get_invite_field() { return invite_field_; }
    const Slider& get_member_slider() const { return member_slider_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }
    // What the last draw showed: a member row's status ("You", "This map",
    // "Online", "Offline", or "Free place" for a free place; empty for a row
    // not drawn), the member count and the bottom line.
    const std::string& get_row_status(int16_t row) const { return row_status_.at(static_cast<size_t>(row)); }
    const Text& get_member_count() const { return member_count_text_; }
    const Text& get_bottom_line() const { return bottom_text_; }

private:
    void create_guild();
    void send_create(const std::string& name);
    void invite();
    void ask_leave();
    void ask_remove();
    void ask_make_leader();
    void ask_disband();
    void change_tab(uint8_t tab);
    void move_rows(bool upwards);
    // The member picked on the list; null while none (or one no longer listed).
    const GuildMember* picked_member() const;
    void update_members_tab();
    void draw_members_tab(Point<int16_t> at) const;
    void draw_create_view(Point<int16_t> at) const;
    std::string bottom_hint() const;

    bool joined_ = false;
    uint8_t tab_ = TAB_MEMBERS;
    int32_t selected_member_ = 0;
    int16_t first_row_ = 0;
    int16_t row_count_ = -1;
    std::string result_text_;
    bool result_is_error_ = false;

    Textfield name_field_;
    Textfield invite_field_;
    Slider member_slider_;

    Texture background_members_;
    Texture background_bank_;
    Texture background_emblem_;
    Texture background_towns_;
    Texture background_none_;
    Texture background_citizens_none_;
    Texture row_art_;
    Texture row_picked_art_;
    Texture row_empty_art_;
    Texture online_art_;
    Texture offline_art_;
    Texture leader_art_;
    std::array<Texture, 4> weapon_art_;

    mutable Text guild_name_text_;
    mutable Text member_count_text_;
    mutable Text member_name_text_;
    mutable Text level_text_;
    mutable Text status_text_;
    Text free_text_;
    Text not_in_text_;
    Text make_one_text_;
    Text name_label_text_;
    Text click_here_text_;
    Text player_name_text_;
    mutable Text bottom_text_;
    mutable std::array<std::string, VISIBLE_ROWS> row_status_;
};

}  // namespace pq
