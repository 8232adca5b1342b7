#pragma once

#include "app/core/settings.h"
#include "features/bounty/bounty_records.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/widgets/slider.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pq {

// The gold typed into a gold field, read as digits; anything past
// 2,000,000,000 reads as 2,000,000,001 (too much for a post) so the count
// cannot overflow.
int64_t parse_gold_amount(const Textfield& field);

// The wanted board: every bounty the server lists, who put gold on the
// selected one, the heroes who beat the player in PvP (the claims) and the
// bounty and debt resting on the player. It shows the bounty state and
// never asks for the list; an action sent from it keeps the board busy
// until a new list confirms it or three seconds pass, and its progress and
// result show on the status line at the bottom.
class UIWantedBoard : public UIDragElement<PosQUILLBOUNTY> {
public:
    static constexpr Type TYPE = WANTEDBOARD;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE, BT_ADD, BT_TAKE_BACK, BT_OPEN, BT_MAP_PREV, BT_MAP_NEXT, BT_BUY_OFF, BT_PAY_DEBT };

    static constexpr int16_t WIDTH = 800;
    static constexpr int16_t HEIGHT = 448;
    static constexpr int16_t LIST_ROWS = 7;
    static constexpr int16_t CLAIM_ROWS = 3;
    // An action's answer is awaited this long.
    static constexpr int64_t BUSY_TIMEOUT_MS = 3000;

    // The balance of the feature (Etc.nx QuillBalance.img), out-of-range
    // values replaced by the defaults.
    struct Balance {
        int64_t min_gold = 1000;
        int64_t buy_out_percent = 100;
        int64_t take_back_fee_percent = 10;
        int64_t claim_days = 7;
    };
    static Balance read_balance();

    // A map the open-a-bounty panel may name as a hint.
    struct HintMap {
        int32_t map_id = 0;
        std::string name;
    };

    UIWantedBoard();
    ~UIWantedBoard() override;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Takes the bounty state again: looks, offsets, selections, and the
    // confirmation of a pending action.
    void refresh();
    // An action was sent: busy, fields unfocused, text on the status line.
    void set_busy_status(const std::string& text);
    void set_error_status(const std::string& text);
    void unfocus_fields();
    void remember_field_texts();
    // Selects the entry of a character and scrolls the list to show it.
    void select_target(int32_t id);
    // The bottom line's text.
    std::string status_line() const;
    // The gold buying off the bounty on the player costs now.
    int64_t buy_off_price_now() const;

    // What an action waits for. A post has arrived when the bounty holds at
    // least base total + amount; a take-back when the player's gold on it
    // is gone; a debt payment when the debt went below the old debt.
    void set_pending_post(int32_t target, bool is_open, int64_t base_total, int64_t amount);
    void set_pending_take_back(int32_t target, const std::string& name, int64_t amount);
    void set_pending_debt(int64_t debt_before);
    // The text of the field the pending action was sent from.
    void set_sent_field_text(const std::string& text) { sent_field_text_ = text; }

    void set_hint_maps(std::vector<HintMap> maps) { hint_maps_ = std::move(maps); }
    const std::vector<HintMap>& get_hint_maps() const { return hint_maps_; }
    int64_t get_hint_index() const { return hint_index_; }

    const Balance& get_balance() const { return balance_; }
    Textfield& add_field() { return add_field_; }
    Textfield& open_field() { return open_field_; }
    Textfield& debt_field() { return debt_field_; }
    const Slider& list_bar() const { return list_bar_; }
    const Slider& claims_bar() const { return claims_bar_; }
    int16_t get_list_offset() const { return list_offset_; }
    int16_t get_claims_offset() const { return claims_offset_; }
    int32_t get_selected_target() const { return selected_target_; }
    int32_t get_selected_claim() const { return selected_claim_; }
    void set_selected_claim(int32_t id) { selected_claim_ = id; }
    const std::vector<BountyLook>& get_looks() const { return looks_; }
    const std::string& get_status() const { return status_; }
    bool is_status_error() const { return status_error_; }
    bool is_busy() const { return busy_; }
    const Button* get_button(uint16_t id) const;
    // The two texts this frame draws, as last drawn.
    const Text& buy_off_label() const { return buy_off_label_.text(); }
    const Text& status_text() const { return status_text_.text(); }

    // The bounty actions of the buttons and the fields' Enter.
    void add_gold();
    void open_bounty();
    void take_back();
    void send_take_back(int32_t id, const std::string& name, int64_t back);
    void buy_off();
    void pay_debt();
    void send_debt_payment(int64_t pay);
    // The amount check of add and open: an error on the status line and
    // false when the amount cannot be posted.
    bool check_post_amount(int64_t amount, const std::string& empty_text);
    // The question of the last yes/no notice the board opened.
    const std::string& last_prompt() const { return last_prompt_; }

    // A row click (the entry's index) and a claim click (the claim's index).
    void select_row(size_t index);
    void select_claim(size_t index);
    // The maps the open-a-bounty panel offers as hints: "Unknown", then the
    // world map's spots that are no towns, ascending.
    void load_hint_maps();

    // What a frame drew, for tests: each text with its place (relative to
    // the window) and colour, and the art drawn by meaning ("[stamp]",
    // "[weapon:bow]", "[portrait]") in black.
    struct DrawnItem {
        std::string what;
        Point<int16_t> at;
        Text::Color color;
    };
    void set_draw_log(std::vector<DrawnItem>* log) { draw_log_ = log; }

private:
    void draw_list() const;
    void draw_details() const;
    void draw_detail_line(int16_t y, const std::string& label, const std::string& text, bool with_coin) const;
    void draw_claims() const;
    void draw_my_bounty() const;
    // Sets, draws (relative to the window) and logs one text, whole or cut
    // to max_width. Returns the drawn width.
    int16_t show(Text& text, const std::string& s, Point<int16_t> at, Text::Color color) const;
    int16_t show(EllipsizedText& text, const std::string& s, Point<int16_t> at, Text::Color color,
                 int16_t max_width) const;
    int16_t show_set(const Text& text, Point<int16_t> at, Text::Color color) const;
    void show_texture(const Texture& texture, Point<int16_t> at, const std::string& what, float opacity = 1.0f) const;
    void ask(const std::string& question, std::function<void(bool)> callback);

    // Steps the list or claims offset by one row when the new offset still
    // leaves `rows` rows inside count.
    static void step_offset(int16_t& offset, bool upwards, int16_t rows, size_t count);
    void clear_pendings();
    void update_buttons();
    void set_field_enabled(Textfield& field, bool enabled);
    void confirm_pending_post();
    void confirm_pending_take_back();
    void confirm_pending_debt();
    void clamp_offsets();

    Texture background_;
    Texture row_;
    Texture row_closed_;
    Texture row_pick_;
    Texture claim_;
    Texture claim_pick_;
    Texture field_;
    Texture field_debt_;
    Texture cross_;
    Texture coin_;
    Texture on_;
    Texture off_;
    std::array<Texture, 4> weapon_icons_;

    Textfield add_field_;
    Textfield open_field_;
    Textfield debt_field_;
    Slider list_bar_;
    Slider claims_bar_;
    int16_t list_offset_ = 0;
    int16_t claims_offset_ = 0;
    int32_t seen_revision_ = -1;
    std::vector<BountyLook> looks_;
    int32_t selected_target_ = 0;
    int32_t selected_claim_ = 0;
    std::vector<HintMap> hint_maps_;
    int64_t hint_index_ = 0;
    Balance balance_;

    std::string status_;
    bool status_error_ = false;
    std::string working_text_;
    std::array<std::string, 3> remembered_texts_;
    bool busy_ = false;
    int64_t busy_since_ = 0;
    std::string sent_field_text_;

    int32_t pending_post_target_ = 0;
    bool pending_post_is_open_ = false;
    int64_t pending_post_base_total_ = 0;
    int64_t pending_post_amount_ = 0;
    int32_t pending_take_back_target_ = 0;
    std::string pending_take_back_name_;
    int64_t pending_take_back_amount_ = 0;
    int64_t pending_debt_ = 0;

    // Refilled on every draw. A cut text has one object per place it is
    // drawn at, so it is cut again only when what that place shows changes.
    mutable EllipsizedText buy_off_label_;
    mutable EllipsizedText status_text_;
    mutable std::array<EllipsizedText, LIST_ROWS> row_names_;
    mutable Text level_;
    mutable Text row_total_;
    mutable std::array<EllipsizedText, LIST_ROWS> row_hints_;
    mutable Text row_online_;
    mutable Text row_yours_;
    mutable Text row_stamp_;
    mutable Text empty_list_;
    mutable Text placeholder_;
    mutable EllipsizedText title_;
    mutable Text section_;
    mutable Text right_note_;
    mutable Text line_value_;
    mutable Text poster_name_;
    mutable std::vector<EllipsizedText> poster_names_;  // one a post line
    mutable Text poster_gold_;
    mutable Text help_;
    mutable Text note_;
    mutable Text claims_title_;
    mutable std::array<EllipsizedText, CLAIM_ROWS> claim_names_;
    mutable std::array<EllipsizedText, CLAIM_ROWS> claim_statuses_;
    mutable EllipsizedText hint_map_;
    mutable Text bounty_line_;
    mutable EllipsizedText debt_line_;
    std::vector<DrawnItem>* draw_log_ = nullptr;
    std::string last_prompt_;
    bool buy_off_shown_ = false;
};

}  // namespace pq
