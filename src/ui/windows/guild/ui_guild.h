#pragma once

#include "app/core/settings.h"
#include "character/social/guild_state.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/widgets/slider.h"
#include "ui/windows/guild/guild_city_rules.h"
#include "ui/windows/guild/guild_request_slots.h"

#include <array>
#include <cstdint>
#include <functional>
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
        BT_PUT_IN = 9,
        BT_SIEGE = 10,
        BT_TAB_EMBLEM = 11,
        BT_EMBLEM = 12,
        BT_TAB_TOWNS = 13,
        BT_TAB_CREATE = 14,
        BT_TAB_CITIZENSHIP = 15,
        BT_SET_FEE = 16,
        BT_CIT_LEAVE = 17,  // 17..19, one per citizenship row
        BT_CZ_REMOVE = 20,  // 20..29, one per citizen row
    };
    enum Tab : uint8_t { TAB_MEMBERS, TAB_BANK, TAB_EMBLEM, TAB_TOWNS };

    static constexpr int16_t WIDTH = 320;
    static constexpr int16_t VISIBLE_ROWS = 10;
    static constexpr int16_t ROW_TOP = 80;
    static constexpr int16_t ROW_STEP = 26;
    static constexpr int16_t GIVER_ROWS = 10;
    static constexpr int16_t TOWN_ROWS = 3;
    static constexpr int16_t CITIZEN_ROWS = 10;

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
    const Text& get_bottom_line() const { return bottom_text_.text(); }

    // Bank and Siege tab.
    // The balance limits of Etc.nx QuillBalance.img, read once.
    void load_balance();
    // BtPutIn and Enter in the amount field: checks the amount, then asks.
    void deposit();
    // The deposit prompt's yes.
    void send_deposit(int64_t amount);
    // BtSiege: the master buys the next Siege level with alliance gold.
    void buy_siege_level();
    void send_buy_siege_level(uint8_t level);
    // After every alliance update of the city packet, shown or hidden:
    // finishes a deposit, Siege purchase or emblem save it shows done.
    void show_city_results();

    // Emblem tab.
    // BtEmblem: asks to save the picked emblem.
    void change_emblem();
    void send_emblem(uint8_t symbol, uint8_t colour);
    // The picker takes the alliance's emblem.
    void sync_emblem_picker();

    // Towns tab.
    // BtSetFee and Enter in the fee field.
    void set_fee();
    void send_fee(int32_t fee, int32_t fee_at_prompt);
    // BtCitLeave of a citizenship row; BtCzRemove of a citizen row.
    void leave_town(int16_t row);
    void send_leave_town(int32_t town_id, const std::string& name);
    void remove_citizen(int16_t row);
    void send_remove_citizen(int32_t citizen_id, const std::string& name);
    // After every town list, shown or hidden: the lists, then a request it
    // shows done.
    void show_town_results();
    // Scroll ranges after the town or citizen count changed.
    void refresh_town_lists();

    const GuildBalance& get_balance() const { return balance_; }
    const AllianceRequest& get_alliance_request() const { return alliance_request_; }
    const TownRequest& get_town_request() const { return town_request_; }
    const std::string& get_bank_line() const { return bank_line_; }
    bool bank_line_is_error() const { return bank_line_is_error_; }
    const std::string& get_emblem_line() const { return emblem_line_; }
    bool emblem_line_is_error() const { return emblem_line_is_error_; }
    const std::string& get_town_line() const { return town_line_; }
    bool town_line_is_error() const { return town_line_is_error_; }
    Textfield& get_deposit_field() { return deposit_field_; }
    Textfield& get_fee_field() { return fee_field_; }
    uint8_t get_picked_symbol() const { return picked_symbol_; }
    uint8_t get_picked_colour() const { return picked_colour_; }
    int16_t get_towns_scroll() const { return towns_scroll_; }
    int16_t get_citizens_scroll() const { return citizens_scroll_; }
    const Slider& get_towns_slider() const { return towns_slider_; }
    const Slider& get_citizens_slider() const { return citizens_slider_; }
    // What the last draw of a city tab showed.
    const Text& get_bank_gold() const { return bank_gold_text_; }
    const Text& get_siege_level_text() const { return siege_level_text_; }
    const Text& get_monument_line() const { return monument_text_.text(); }
    const Text& get_siege_label() const { return siege_label_text_; }
    const Text& get_owned_towns() const { return owned_towns_text_.text(); }
    int16_t get_lit_pips() const { return lit_pips_; }
    // Givers drawn; each one's name, amount and the place of its rank.
    int16_t get_givers_drawn() const { return givers_drawn_; }
    const Text& get_giver_name(int16_t k) const { return giver_name_texts_.at(static_cast<size_t>(k)).text(); }
    const Text& get_giver_amount(int16_t k) const { return giver_amount_texts_.at(static_cast<size_t>(k)); }
    Point<int16_t> get_giver_rank_at(int16_t k) const { return giver_rank_at_.at(static_cast<size_t>(k)); }
    const Text& get_emblem_name() const { return emblem_name_text_.text(); }
    const Text& get_emblem_status() const { return emblem_status_text_.text(); }
    const Text& get_emblem_price() const { return emblem_price_text_.text(); }
    const Text& get_emblem_gold() const { return emblem_gold_text_.text(); }
    int16_t get_towns_drawn() const { return towns_drawn_; }
    const Text& get_town_name(int16_t r) const { return town_name_texts_.at(static_cast<size_t>(r)).text(); }
    const Text& get_town_payment(int16_t r) const { return town_payment_texts_.at(static_cast<size_t>(r)).text(); }
    const Text& get_town_safe_area(int16_t r) const { return town_safe_texts_.at(static_cast<size_t>(r)).text(); }
    int16_t get_citizens_drawn() const { return citizens_drawn_; }
    const Text& get_citizen_name(int16_t j) const { return citizen_name_texts_.at(static_cast<size_t>(j)).text(); }
    const Text& get_citizen_paid(int16_t j) const { return citizen_paid_texts_.at(static_cast<size_t>(j)); }
    int16_t get_citizen_paid_x(int16_t j) const { return citizen_paid_x_.at(static_cast<size_t>(j)); }
    const Text& get_citizen_count() const { return citizen_count_text_; }
    const Text& get_fee_note() const { return fee_note_text_.text(); }
    const Text& get_fee_value() const { return fee_value_text_; }
    const Text& get_field_hint() const { return field_hint_text_; }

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
    // Puts a ready prompt in the notice slot.
    void ask(const std::string& question, std::function<void(UIGuild&)> on_yes);
    // The art, buttons, fields and texts of the bank, emblem and towns tabs.
    void load_city_art(NxNode art);
    void load_emblem_page(NxNode art);
    void load_towns_page(NxNode art);
    void clear_city_lines();
    void draw_bottom_line(Point<int16_t> at, int16_t y, const std::string& text, Text::Color color) const;

    // Bank and Siege tab.
    void update_bank_tab();
    void expire_alliance_request();
    void draw_bank_tab(Point<int16_t> at) const;
    void draw_givers(Point<int16_t> at) const;
    void draw_siege_label(Point<int16_t> at) const;
    void request_alliance_info();

    // Emblem tab.
    void update_emblem_tab();
    Cursor::State emblem_cursor(bool clicked, Point<int16_t> relative);
    void draw_emblem_tab(Point<int16_t> at) const;
    uint8_t shown_symbol() const;
    uint8_t shown_colour() const;

    // Towns tab.
    void layout_towns_tab();
    void update_towns_tab();
    void draw_towns_tab(Point<int16_t> at) const;
    void draw_citizenships(Point<int16_t> at) const;
    void draw_citizens(Point<int16_t> at) const;
    void move_towns(bool upwards);
    void move_citizens(bool upwards);
    int16_t citizenship_rows() const { return joined_ ? 0 : TOWN_ROWS; }
    int32_t fee_ceiling() const;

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

    mutable EllipsizedText guild_name_text_;
    mutable Text member_count_text_;
    mutable std::array<EllipsizedText, VISIBLE_ROWS> member_name_texts_;
    mutable Text level_text_;
    mutable Text status_text_;
    Text free_text_;
    Text not_in_text_;
    Text make_one_text_;
    Text name_label_text_;
    Text click_here_text_;
    Text player_name_text_;
    mutable EllipsizedText bottom_text_;
    mutable std::array<std::string, VISIBLE_ROWS> row_status_;

    // Shared by the city tabs.
    GuildBalance balance_;
    AllianceRequest alliance_request_;
    int64_t info_requested_at_ = -CITY_DATA_REQUEST_INTERVAL_MS;
    int64_t towns_requested_at_ = -CITY_DATA_REQUEST_INTERVAL_MS;
    mutable Text field_hint_text_;  // the amount's and the fee's placeholder

    // Bank and Siege tab.
    std::string bank_line_;
    bool bank_line_is_error_ = false;
    std::string last_deposit_text_;
    Textfield deposit_field_;
    Texture pip_on_art_;
    Texture pip_off_art_;
    mutable Text bank_gold_text_;
    Text rule_text_;
    mutable Text siege_level_text_;
    mutable EllipsizedText monument_text_;
    mutable Text siege_label_text_;
    mutable std::array<Text, GIVER_ROWS> giver_rank_texts_;
    mutable std::array<EllipsizedText, GIVER_ROWS> giver_name_texts_;
    mutable std::array<Text, GIVER_ROWS> giver_amount_texts_;
    mutable std::array<Point<int16_t>, GIVER_ROWS> giver_rank_at_;
    mutable Text givers_empty_text_;
    mutable EllipsizedText owned_towns_text_;
    mutable int16_t givers_drawn_ = 0;
    mutable int16_t lit_pips_ = 0;

    // Emblem tab.
    uint8_t picked_symbol_ = 0;
    uint8_t picked_colour_ = 0;
    bool user_picked_ = false;
    int32_t synced_counter_ = 0;
    int16_t hovered_symbol_ = -1;
    int16_t hovered_colour_ = -1;
    std::string emblem_line_;
    bool emblem_line_is_error_ = false;
    std::array<Texture, 3> cell_art_;  // normal, hover, picked
    std::array<Texture, 3> swatch_art_;
    mutable EllipsizedText emblem_name_text_;
    mutable EllipsizedText emblem_status_text_;
    Text price_label_text_;
    mutable EllipsizedText emblem_price_text_;
    mutable EllipsizedText emblem_gold_text_;
    Text emblem_note_text_;

    // Towns tab.
    TownRequest town_request_;
    std::string town_line_;
    bool town_line_is_error_ = false;
    std::string last_fee_text_;
    int16_t towns_scroll_ = 0;
    int16_t citizens_scroll_ = 0;
    int32_t laid_town_count_ = -1;
    int16_t laid_town_rows_ = -1;
    int32_t laid_citizen_count_ = -1;
    Textfield fee_field_;
    Slider towns_slider_;
    Slider citizens_slider_;
    Texture citizenship_row_art_;
    Texture citizenship_empty_art_;
    Texture citizen_row_art_;
    Texture citizen_empty_art_;
    mutable std::array<EllipsizedText, TOWN_ROWS> town_name_texts_;
    mutable std::array<EllipsizedText, TOWN_ROWS> town_payment_texts_;
    mutable std::array<EllipsizedText, TOWN_ROWS> town_safe_texts_;
    mutable std::array<EllipsizedText, CITIZEN_ROWS> citizen_name_texts_;
    mutable std::array<Text, CITIZEN_ROWS> citizen_level_texts_;
    mutable std::array<Text, CITIZEN_ROWS> citizen_paid_texts_;
    mutable std::array<int16_t, CITIZEN_ROWS> citizen_paid_x_{};
    mutable Text citizen_count_text_;
    mutable EllipsizedText fee_note_text_;
    mutable Text fee_value_text_;
    mutable int16_t towns_drawn_ = 0;
    mutable int16_t citizens_drawn_ = 0;
    mutable bool short_of_fee_ = false;  // a drawn citizenship's fee is above the gold
};

}  // namespace pq
