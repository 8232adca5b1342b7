#pragma once

#include "character/look/char_look.h"
#include "net/handlers/login/look_entry.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/slider.h"
#include "ui/windows/commerce/shop_room_requests.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// What the two shop rooms share (the hired merchant's and the personal
// shop's): the art, the owner's and three visitors' slots, the room chat
// with its field and scroll bar, the 16 item rows with their scroll bar and
// selection, and the owner's two prompts that put an item up for sale. The
// rooms keep no commerce state of their own: the room packets fill them,
// and every action goes out as one player-interaction request.
class UIShopRoom : public UIDragElementBase {
public:
    static constexpr size_t SLOTS = 4;
    static constexpr uint8_t ROWS = 16;
    static constexpr size_t CHAT_LIMIT = 60;
    static constexpr int16_t ITEM_ROWS_SHOWN = 5;

    struct ItemRow {
        int32_t item_id = 0;  // 0 or less: nothing to show
        int16_t quantity = 0;
        int32_t price = 0;
        bool sold_out = false;
    };

    ~UIShopRoom() override;

    void draw(float alpha) const override;
    void update() override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void doubleclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;

    // The title is the text followed by "'s Shop".
    void set_owner_name(const std::string& text);
    // Slot 0 is the owner, 1 to 3 the visitors; higher slots are ignored.
    void set_visitor(uint8_t slot, const LookEntry& look, const std::string& name);
    // Only visitors (1 to 3) leave; their look stays, unseen.
    void remove_visitor(uint8_t slot);
    // Kind 1 light blue, 2 green, 3 orange, others black; the view moves to
    // the newest lines, as many as fit by their heights, and the oldest goes
    // beyond 60 lines.
    void add_chat(const std::string& text, uint8_t kind);
    void clear_items();
    // Rows above 15 are ignored; the selection and the offset stay.
    void set_item(uint8_t row, int32_t item_id, int16_t quantity, int32_t price);
    void mark_sold_out(uint8_t row);

    // Leaves the room: hidden, and its chat field takes no more keys.
    void hide();

    // The chat action of the field's Enter and the chat button.
    void send_chat(const std::string& text);
    // Asks the owner the price of one bundle, then puts it up.
    static void ask_bundle_price(uint8_t type, int16_t slot, int16_t quantity);

    const std::array<ItemRow, ROWS>& get_items() const { return items_; }
    int8_t get_item_count() const { return item_count_; }
    int8_t get_selected() const { return selected_; }
    int16_t get_item_offset() const { return item_offset_; }
    int16_t get_chat_offset() const { return chat_offset_; }
    const std::vector<Text>& get_chat_lines() const { return chat_lines_; }
    const Text& get_title() const { return room_title_; }
    bool is_owner() const { return is_owner_; }
    bool is_occupied(uint8_t slot) const { return slot < SLOTS && occupied_[slot]; }
    const std::string& get_name(uint8_t slot) const;
    const Textfield& get_chat_field() const { return chat_field_; }
    Textfield& get_chat_field() { return chat_field_; }
    const Slider& get_item_slider() const { return item_slider_; }
    const Slider& get_chat_slider() const { return chat_slider_; }
    // The button of that id; null when the window has none.
    const Button* get_button(uint16_t id) const;

protected:
    UIShopRoom(SettingAccess setting, Text::Color title_color);

    void add_button(uint16_t id, const char* node, bool active);
    void set_button_active(uint16_t id, bool active);
    void set_owner(bool owner) { is_owner_ = owner; }
    // The buy button: the selected row's quantity, unless it is sold out.
    void buy_selected();
    // Sends the action, then hides the window.
    void send_and_hide(ShopRoomAction action);

    // What each room draws in the owner's place (steps 3 to 5 of a frame).
    virtual void draw_owner(Point<int16_t> at, float alpha) const = 0;
    virtual void update_owner() {}
    // The first slot whose look steps (the merchant's owner is never drawn).
    virtual size_t first_stepped_slot() const = 0;
    // Whether the owner's own line shows before the server sends it back.
    virtual bool echoes_own_chat() const = 0;
    virtual ShopRoomAction take_back_action() const = 0;

    void draw_owner_look(Point<int16_t> at, float alpha) const;
    void draw_owner_name(Point<int16_t> at) const;

private:
    // The text and icon of a row, laid out by the first frame that shows
    // the row after it was set, so later frames lay out nothing (and rows
    // that are never shown never reach the item data).
    struct RowView {
        bool laid_out = false;
        Texture icon;
        Text item_line;
        Text price_line;
    };

    void rebuild_chat_slider();
    void rebuild_item_slider();
    void scroll_chat(int32_t step);
    void scroll_items(int32_t step);
    // The offset that shows the newest lines, as many as fit the view.
    int16_t max_chat_offset() const;
    // More lines than the view holds: the bar shows and takes the cursor.
    bool chat_scrolls() const;
    int16_t max_item_offset() const;
    // The row under a window-relative point of the list; -1 off the rows.
    int32_t row_at(Point<int16_t> relative) const;
    void draw_rows(Point<int16_t> at) const;
    const RowView& row_view(size_t index) const;
    void draw_chat(Point<int16_t> at) const;

    std::array<CharLook, SLOTS> looks_;
    std::array<bool, SLOTS> occupied_{};
    std::array<std::string, SLOTS> names_;
    std::array<Text, SLOTS> name_texts_;
    std::vector<Text> chat_lines_;
    Textfield chat_field_;
    Slider chat_slider_;
    int16_t chat_offset_ = 0;
    // max_chat_offset() of the lines as they are, kept since they last changed.
    int16_t chat_last_view_ = 0;
    Slider item_slider_;
    int16_t item_offset_ = 0;
    std::array<ItemRow, ROWS> items_{};
    mutable std::array<RowView, ROWS> views_;
    int8_t item_count_ = 0;
    int8_t selected_ = -1;
    bool is_owner_ = false;
    Texture select_texture_;
    Texture soldout_texture_;
    Text room_title_;
};

}  // namespace pq
