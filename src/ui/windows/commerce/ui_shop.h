#pragma once

#include "app/core/settings.h"
#include "render/animation.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/widgets/charset.h"
#include "ui/widgets/slider.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class CharLook;
class Inventory;

// The NPC shop: the NPC's goods on the left, the player's items of one
// inventory tab on the right, the NPC and the player between the two, the
// player's gold (or the shop's currency) and a box that makes a right-click
// sell at once. Built once, hidden, when the game starts; every shop the
// server opens resets and fills it. It stays where its position setting puts
// it: the mouse never drags it.
class UIShop : public UIDragElement<PosSHOP> {
public:
    static constexpr Type TYPE = SHOP;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t {
        BT_BUY = 0,
        BT_SELL = 1,
        BT_EXIT = 2,
        CHECKBOX = 3,
        TAB_BUY = 4,
        TAB_SELL_EQUIP = 5,
        TAB_SELL_USE = 6,
        TAB_SELL_ETC = 7,
        TAB_SELL_SETUP = 8,
        TAB_SELL_CASH = 9,
        TAB_BUY_EQUIP = 10,
        TAB_BUY_USE = 11,
        TAB_BUY_ETC = 12,
        TAB_BUY_SETUP = 13,
        TAB_BUY_CASH = 14,
        BUY_ROW = 15,
        SELL_ROW = 24,
        NUM_BUTTONS = 33
    };

    // Rows shown of each list.
    static constexpr int16_t VISIBLE_ROWS = 9;

    // One good of the shop.
    struct BuyItem {
        BuyItem(Texture currency_icon, bool special_currency, const std::string& price_suffix, int32_t item_id,
                int32_t price, int32_t alt_price, int32_t extra_value, int16_t display_amount, int16_t buy_max);

        Texture icon;
        Texture currency_icon;
        bool special_currency = false;
        int32_t item_id = 0;
        int32_t price = 0;
        // A second price of the shop's record: the good can be bought when
        // either price is above 0.
        int32_t alt_price = 0;
        int32_t extra_value = 0;
        // Shown in place of a price of 0.
        int16_t display_amount = 0;
        // Most per purchase: 0 stands for 100, below 0 for none.
        int16_t buy_max = 0;
        Text name;
        Text price_text;
    };

    // One occupied slot of the shown inventory tab.
    struct SellItem {
        SellItem(int32_t item_id, int16_t count, int16_t slot, bool show_count);

        Texture icon;
        int32_t item_id = 0;
        int16_t slot = 0;
        int16_t count = 0;
        bool show_count = false;
        std::string count_text;
        Text name;
        Text price_text;
    };

    struct BuyState {
        std::vector<BuyItem> items;
        std::vector<BuyItem> shown;
        // For each shown good its place in items: the shop position it is bought by.
        std::vector<int16_t> indices;
        uint8_t filter = 0;
        int16_t offset = 0;
        int16_t count = 0;
        int16_t selection = -1;
    };

    struct SellState {
        std::vector<SellItem> items;
        int16_t offset = 0;
        uint8_t tab = 0;
        int16_t count = 0;
        int16_t selection = -1;
    };

    // Names longer than this many bytes are cut (at a character boundary
    // within the first 28 bytes) and end in "..".
    static constexpr size_t SELL_NAME_LIMIT = 27;
    static std::string shorten_sell_name(const std::string& name);

    UIShop(const CharLook& look, const Inventory& inventory);
    ~UIShop() override;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void rightclick(Point<int16_t> cursor) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // A shop opens: emptied for the NPC, its art loaded, the equipment tab
    // shown, and the window shown.
    void reset(int32_t npc_id);
    // The item the following goods are priced in; 0 or less is gold.
    void set_currency(int32_t item_id);
    void add_item(int32_t item_id, int32_t price, int32_t alt_price, int32_t extra_value, int16_t display_amount,
                  int16_t buy_max);
    // The category areas above the buy list, one per kind of good the shop has.
    void build_buy_tabs();
    // The inventory tab of that type changed: reloaded when it is shown.
    void refresh_sell_tab(uint8_t type);

    void select_buy_tab(uint8_t type);
    void select_sell_tab(uint8_t type);
    // The chosen good: a yes/no for one at a time, else a count prompt.
    void buy();
    // The chosen stack; without confirmation a single item goes at once.
    void sell(bool confirm);
    void leave();

    const BuyState& buy_state() const { return buy_state_; }
    const SellState& sell_state() const { return sell_state_; }
    bool sells_on_rightclick() const { return rightclick_sell_; }
    const std::string& money_text() const { return gold_label_.get_text(); }
    int32_t currency() const { return currency_id_; }
    const std::string& currency_name() const { return currency_name_; }
    // The archive path of the NPC art shown ("1002000.img/say"); empty before any.
    const std::string& npc_art() const { return npc_art_; }
    const Button* get_button(uint16_t id) const;

    // The list row (0 to 8) at a window-relative height; -1 between and
    // beyond the rows.
    static int16_t row_at(int16_t y);

private:
    void set_button_state(uint16_t id, Button::State state);
    void filter_buy_list(uint8_t type);
    void load_sell_list(uint8_t type);
    void update_buy_slider();
    void update_money();
    void load_npc(int32_t npc_id);
    void show_row_tooltip(Point<int16_t> relative);

    const CharLook& look_;
    const Inventory& inventory_;
    Animation npc_;
    std::string npc_art_;
    Texture buy_highlight_;
    Texture sell_highlight_;
    Texture gold_icon_;
    int32_t currency_id_ = 0;
    Texture currency_icon_;
    std::string currency_name_;
    Text gold_label_;
    // What the money line shows, so it is rebuilt only when that changes.
    int64_t shown_money_ = -1;
    int32_t shown_currency_ = -1;
    Slider buy_slider_;
    Slider sell_slider_;
    std::array<Texture, 2> checkbox_images_;
    bool rightclick_sell_ = false;
    Point<int16_t> cursor_position_;
    BuyState buy_state_;
    SellState sell_state_;
    // The inventory window's tab pictures that the category areas show.
    std::array<Texture, 5> category_icons_;
    std::array<Texture, 5> category_icons_lit_;
    Charset count_digits_;
};

}  // namespace pq
