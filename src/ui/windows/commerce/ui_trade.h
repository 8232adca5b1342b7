#pragma once

#include "app/core/settings.h"
#include "character/look/char_look.h"
#include "net/handlers/login/look_entry.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One cell of one side of a trade: what the server says lies there. The
// icon and texts are laid out when the cell is first shown or asked for, so
// an offer never shown never reaches the item data.
struct TradeSlot {
    int32_t item_id = 0;  // 0: empty
    int16_t count = 0;
    bool laid_out = false;
    Texture icon;
    Text name;   // prepared, not drawn: the cells show icons only
    Text count_text;
};

// The trade room: the player's offers on the right, the partner's on the
// left, both looks, the gold, a short chat and the confirm and cancel
// buttons. The server drives it through the room packets; every action of
// the player goes out as one player-interaction request, and the window
// never decides the trade itself.
class UITrade : public UIDragElement<PosTRADE> {
public:
    enum Buttons : uint16_t { BT_TRADE = 0, BT_RESET = 1, BT_ENTER = 2, BT_CLAME = 3, BT_COIN = 4 };

    static constexpr Type TYPE = TRADE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr size_t CELLS = 9;
    static constexpr size_t CHAT_LIMIT = 12;
    static constexpr size_t CHAT_FIELD_LIMIT = 80;
    // Bytes of an item name kept before "..".
    static constexpr size_t NAME_BYTES = 20;
    // The window's size without art.
    static constexpr int16_t DEFAULT_WIDTH = 400;
    static constexpr int16_t DEFAULT_HEIGHT = 310;

    static constexpr const char* WAIT_TEXT = "Waiting for partner...";

    UITrade();
    ~UITrade() override;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void doubleclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Entry points of the room packets. The position is the partner's seat,
    // not used here.
    void set_partner(uint8_t position, const std::string& name, const LookEntry& look);
    // cell is the index from 0 (the wire's cell less 1); 9 and above are
    // ignored. Item 0 empties the cell.
    void set_item(bool partner, uint8_t cell, int32_t item_id, int16_t count);
    void set_gold(bool partner, int32_t gold);
    // Closes the wait notice that confirming opened, and no other notice.
    void set_partner_confirmed();
    void add_chat(const std::string& line);
    // Closes the notice and tells the end in the chat log; the handler then
    // hides the window.
    void show_result(uint8_t code);

    // Yes on the trade question: sends the confirmation once.
    void confirm();
    // Sends the cancel and hides the window.
    void cancel();
    // Hidden, and its chat entry takes no more keys.
    void hide();
    // The chat entry's Enter and the BtEnter button.
    void send_chat();

    // The end message of a result code; partner is the partner's name.
    static std::string result_text(uint8_t code, const std::string& partner);
    // The cell under a window-relative point: its index and side, -1 for none.
    int32_t slot_at(Point<int16_t> relative, bool& partner) const;
    // Where the chat entry's text starts and its caret stands, on the screen.
    int16_t chat_text_x() const;
    int16_t chat_caret_x() const;

    const TradeSlot& get_cell(bool partner, size_t cell) const;
    int32_t get_gold(bool partner) const { return partner ? partner_gold_ : own_gold_; }
    const Text& get_gold_text(bool partner) const { return partner ? partner_gold_text_ : own_gold_text_; }
    const std::string& get_partner_name() const { return partner_name_; }
    bool has_partner() const { return partner_joined_; }
    bool is_confirmed(bool partner) const { return partner ? partner_confirmed_ : own_confirmed_; }
    const std::string& get_status() const { return status_.get_text(); }
    const std::vector<Text>& get_chat_lines() const { return chat_lines_; }
    const Textfield& get_chat_field() const { return chat_field_; }
    Textfield& get_chat_field() { return chat_field_; }
    // The button of that id; null when the art has none.
    const Button* get_button(uint16_t id) const;

private:
    // The room a question was asked in, when it is still the open room: an
    // answer that comes after its room ended or a new room replaced it goes
    // nowhere. The question holds the room's serial, never the room.
    static UITrade* asked_room(uint64_t serial);

    void add_button(uint16_t id, const char* node, Point<int16_t> fallback, Point<int16_t> fallback_size);
    void offer_gold();
    void ask_confirm();
    // The report window on the partner (on no one before a partner joined).
    void open_report();
    static void update_gold_text(Text& text, int32_t gold, int32_t& shown);
    // The cell with its icon and texts laid out.
    static const TradeSlot& laid_out(TradeSlot& slot);

    // Tells this room from every other built in the process.
    uint64_t serial_;
    mutable std::array<TradeSlot, CELLS> own_cells_;
    mutable std::array<TradeSlot, CELLS> partner_cells_;
    int32_t own_gold_ = 0;
    int32_t partner_gold_ = 0;
    int32_t own_gold_shown_ = 0;
    int32_t partner_gold_shown_ = 0;
    std::string partner_name_;
    CharLook partner_look_;
    bool partner_joined_ = false;
    bool own_confirmed_ = false;
    bool partner_confirmed_ = false;
    // Whether the wait notice of this trade may still be open.
    bool waiting_ = false;
    Texture background_;
    Text own_name_;
    Text partner_name_text_;
    Text own_gold_text_;
    Text partner_gold_text_;
    Text status_;
    Text confirmed_;
    Text confirm_label_;
    Text cancel_label_;
    mutable Text chat_mirror_;
    ColorBox caret_;
    std::vector<Text> chat_lines_;
    Textfield chat_field_;
    mutable uint16_t draw_counter_ = 0;
};

}  // namespace pq
