#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/charset.h"
#include "ui/windows/commerce/trade_center_market.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The trade centre market's window: BROWSE searches the market to buy and
// bid, SELL and AUCTION put an item of the bag up for sale (the form, in
// ui_trade_center_form.cpp), MY_TRADES shows the player's listings, bids and
// pickup box. It shows TradeCenterMarket and sends the market's requests;
// the market packet brings it results and notices.
class UITradeCenter : public UIDragElement<PosQUILLTRADE> {
public:
    static constexpr Type TYPE = TRADECENTER;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Tab : uint8_t { BROWSE = 0, SELL = 1, AUCTION = 2, MY_TRADES = 3 };
    enum SubTab : uint8_t { MY_LISTINGS = 0, MY_BIDS = 1, PICKUP = 2 };
    enum RowAction : uint8_t { BUY = 0, BID = 1, CANCEL = 2, CLAIM = 3, SELL_NOW = 4, RAISE_BID = 5 };

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_TAB = 1,        // 1 to 4, one per Tab
        BT_SUB_TAB = 5,    // 5 to 7, one per SubTab
        BT_HOUR = 8,       // 8 to 11, the auction times
        BT_CATEGORY = 12,  // 12 to 15, the browse categories
        BT_SEARCH = 16,
        BT_PREV = 17,
        BT_NEXT = 18,
        BT_CLAIM_ALL = 19,
        BT_LIST = 20,
        BT_AUCTION = 21,
        BT_CELL = 22,  // 22 to 63, the bag cells of a page
        BT_ROW = 64,   // 64 to 99: row r, action k at 64 + 6 r + k
        NUM_BUTTONS = 100
    };

    static constexpr int16_t ROWS = 6;
    static constexpr int16_t ROW_ACTIONS = 6;
    static constexpr int16_t CELLS = 42;
    static constexpr int32_t MAX_PRICE = 1000000000;
    static constexpr size_t MAX_OWN_LISTINGS = 10;
    static constexpr int16_t WIDTH = 500;
    static constexpr int16_t HEIGHT = 452;

    // The texts of one list row as it is drawn.
    struct RowTexts {
        std::string title;
        std::string status;
        std::string price;
        std::string subline;
        // "Your item" beside a browse listing of the player's own.
        bool own_label = false;
    };

    // Opens BROWSE (which searches) and asks for the player's own data.
    UITradeCenter();
    ~UITradeCenter() override;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The window was just shown again: a fresh search on BROWSE and the
    // player's own data.
    void refresh();
    // SEARCH with the search text, the browse page and the category.
    void send_search();
    // The message line: white when ok, amber for a warning.
    void set_message(bool ok, const std::string& text);
    void change_tab(uint8_t tab);
    // Turns the buttons on and off for the tab, the pages and the rows.
    void refresh_buttons();
    void row_action(int16_t row, int16_t action);

    // The market packet's answers: a result of an action, a notice.
    void take_result(bool ok, const std::string& message);
    void take_notice(const std::string& message);

    // Rows on the current page of the shown list.
    int16_t row_count() const;
    // The listing or pickup entry of a row; null when the row shows none.
    const MarketListing* row_listing(int16_t row) const;
    const PickupEntry* row_pickup(int16_t row) const;
    int16_t own_page_count() const;
    // The item's name, " +level" for an upgraded equip, " xcount" for a stack.
    std::string row_title(const MarketListing& listing) const;
    RowTexts row_texts(int16_t row) const;
    // The text where the list is empty; empty when it is not.
    std::string empty_text() const;
    // "Page 1 / 3", and on BROWSE "  -  12 for sale".
    std::string page_line() const;
    // The item's icon at p + (2, 34) and, for 2 or more, its count.
    void draw_item_icon(int32_t item_id, int16_t count, Point<int16_t> p, float opacity) const;

    // The selling form.
    void pick_bag_item(int16_t cell);
    void reset_pick();
    void confirm_listing();
    int16_t bag_page_count() const;

    uint8_t get_tab() const { return tab_; }
    uint8_t get_sub_tab() const { return sub_tab_; }
    int16_t get_own_page() const { return own_page_; }
    int16_t get_bag_page() const { return bag_page_; }
    int16_t get_browse_page() const { return browse_page_; }
    uint8_t get_hour_index() const { return hour_index_; }
    uint8_t get_category_index() const { return category_index_; }
    const std::string& get_search_text() const { return search_text_; }
    const std::vector<BagEntry>& get_bag() const { return bag_; }
    uint8_t get_picked_type() const { return picked_type_; }
    int16_t get_picked_slot() const { return picked_slot_; }
    int32_t get_picked_item() const { return picked_item_; }
    bool is_message_ok() const { return message_ok_; }
    const Text& get_message() const { return message_text_; }
    Textfield& search_field() { return search_field_; }
    Textfield& amount_field() { return amount_field_; }
    Textfield& price_field() { return price_field_; }
    const Button* get_button(uint16_t id) const;

private:
    void set_button_enabled(uint16_t id, bool enabled);
    void set_button_active(uint16_t id, bool active);
    // The page and page count that the page buttons and the page line follow.
    std::pair<int16_t, int16_t> shown_page() const;
    // The list of the open sub-tab.
    size_t own_list_size() const;
    void draw_row(int16_t row) const;
    void show_row_tooltip(Point<int16_t> relative);

    // The form (ui_trade_center_form.cpp).
    void rebuild_bag();
    void draw_listing_form() const;
    void show_cell_tooltip(Point<int16_t> relative);
    // The bag entry of a cell of the shown page; null for an empty cell.
    const BagEntry* cell_entry(int16_t cell) const;

    uint8_t tab_ = BROWSE;
    uint8_t sub_tab_ = MY_LISTINGS;
    int16_t own_page_ = 0;
    int16_t bag_page_ = 0;
    int16_t browse_page_ = 0;
    uint8_t hour_index_ = 2;
    uint8_t category_index_ = 0;
    int32_t seen_version_ = 0;
    std::string search_text_;
    std::vector<BagEntry> bag_;
    uint8_t picked_type_ = 0;
    int16_t picked_slot_ = 0;
    int32_t picked_item_ = 0;
    bool message_ok_ = true;

    Textfield search_field_;
    Textfield amount_field_;
    Textfield price_field_;

    Text message_text_;
    mutable Text title_text_;
    mutable Text status_text_;
    mutable Text price_text_;
    mutable Text subline_text_;
    mutable Text label_text_;
    mutable Text centre_text_;
    mutable Text help_text_;

    Texture background_;
    Texture row_;
    Texture cell_;
    Texture cell_selected_;
    Texture coin_;
    Texture field160_;
    Texture field120_;
    std::array<Texture, 4> tab_on_;
    std::array<Texture, 4> tab_off_;
    std::array<Texture, 3> sub_on_;
    std::array<Texture, 3> sub_off_;
    std::array<Texture, 4> category_on_;
    std::array<Texture, 4> category_off_;
    std::array<Texture, 4> hour_on_;
    std::array<Texture, 4> hour_off_;
    Charset count_digits_;
};

// The decimal value of a text of 1 to 10 digits and nothing else; false for
// an empty or longer text, signs, blanks and separators.
bool parse_number(const std::string& text, int64_t& out);

}  // namespace pq
