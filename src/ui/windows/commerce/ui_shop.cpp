/*
 * Runs the NPC shop window, with the shop's goods on the left and the player's own items on the
 * right. A shop is opened by reset, then set_currency, then add_item for its goods, then
 * build_buy_tabs; add_item copies the currency's icon and name into each row, so the currency must
 * be set first. Cursor input passes through send_cursor to button_pressed, which changes tab,
 * selection or setting, or starts a purchase or sale. The buy list is a filtered copy of the
 * goods, while the sell list is read anew from the inventory whenever a tab is loaded.
 */
#include "ui/windows/commerce/ui_shop.h"

#include "app/core/configuration.h"
#include "app/string_utils.h"
#include "audio/sound.h"
#include "character/inventory/inventory.h"
#include "character/look/char_look.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/shop_requests.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace pq {

namespace {

// Window-relative pixels, shared by the row buttons and the hit tests for tooltips and right
// clicks, so both must change together.
constexpr int16_t SHOP_BUY_X = 8;
constexpr int16_t SHOP_BUY_WIDTH = 257;
constexpr int16_t SHOP_SELL_X = 284;
constexpr int16_t SHOP_SELL_WIDTH = 200;
// The wheel reaches 10 pixels right of each column.
constexpr int16_t SHOP_WHEEL_MARGIN = 10;
// Row k covers y from 124 + 42 * k to 36 pixels below that: 124 to 160 for row 0, 166 to 202 for
// row 1. The pixels between two rows belong to neither.
constexpr int16_t SHOP_ROW_TOP = 124;
constexpr int16_t SHOP_ROW_PITCH = 42;
constexpr int16_t SHOP_ROW_HEIGHT = 36;

// Inventory types in the order of the tab art: equipment, use, etc, setup, cash.
constexpr uint8_t SHOP_TAB_ART_ORDER[] = {1, 2, 4, 3, 5};

constexpr uint8_t SHOP_EQUIP_TYPE = 1;

// Types outside 1 to 5 map to TAB_BUY, the tab that shows all goods. This is what lets filter 0 be
// pressed and released like a category tab.
uint16_t shop_buy_tab_button(uint8_t type) {
    switch (type) {
        case 1:
            return UIShop::TAB_BUY_EQUIP;
        case 2:
            return UIShop::TAB_BUY_USE;
        case 3:
            return UIShop::TAB_BUY_SETUP;
        case 4:
            return UIShop::TAB_BUY_ETC;
        case 5:
            return UIShop::TAB_BUY_CASH;
        default:
            return UIShop::TAB_BUY;
    }
}

// The inverse of shop_buy_tab_button; TAB_BUY gives 0, which filter_buy_list takes as no filter.
uint8_t shop_buy_tab_type(uint16_t id) {
    switch (id) {
        case UIShop::TAB_BUY_EQUIP:
            return 1;
        case UIShop::TAB_BUY_USE:
            return 2;
        case UIShop::TAB_BUY_SETUP:
            return 3;
        case UIShop::TAB_BUY_ETC:
            return 4;
        case UIShop::TAB_BUY_CASH:
            return 5;
        default:
            return 0;
    }
}

// No button for type 0 (no tab shown yet).
uint16_t shop_sell_tab_button(uint8_t type) {
    // NUM_BUTTONS is an id that no button has, so set_button_state ignores it when there is no
    // earlier tab to release.
    switch (type) {
        case 1:
            return UIShop::TAB_SELL_EQUIP;
        case 2:
            return UIShop::TAB_SELL_USE;
        case 3:
            return UIShop::TAB_SELL_SETUP;
        case 4:
            return UIShop::TAB_SELL_ETC;
        case 5:
            return UIShop::TAB_SELL_CASH;
        default:
            return UIShop::NUM_BUTTONS;
    }
}

// Only valid for ids from TAB_SELL_EQUIP to TAB_SELL_CASH, as the index is not checked. The ids
// follow the art order and not the type numbers: the third tab gives type 4 and the fourth gives
// type 3.
uint8_t shop_sell_tab_type(uint16_t id) {
    return SHOP_TAB_ART_ORDER[id - UIShop::TAB_SELL_EQUIP];
}

uint8_t shop_type_of_item(int32_t item_id) {
    return static_cast<uint8_t>(get_inventory_type(item_id));
}

bool in_shop_buy_column(int16_t x) {
    return x >= SHOP_BUY_X && x <= SHOP_BUY_X + SHOP_BUY_WIDTH;
}

bool in_shop_sell_column(int16_t x) {
    return x >= SHOP_SELL_X && x <= SHOP_SELL_X + SHOP_SELL_WIDTH;
}

// One row step of a list, taken only while the rows shown stay within the list.
void scroll_shop_list(int16_t& offset, int16_t count, bool upwards) {
    // Worked out in 32 bits before the check. With two items more than VISIBLE_ROWS the offset can
    // be 0, 1 or 2; with a list that fits on the page it cannot leave 0.
    const int32_t next = int32_t{offset} + (upwards ? -1 : 1);
    if (next >= 0 && next <= int32_t{count} - UIShop::VISIBLE_ROWS)
        offset = static_cast<int16_t>(next);
}

void play_shop_sound(Sound::Name name) {
    UI::get().host().play_sound(name);
}

}  // namespace

// Builds everything that stays the same from shop to shop. The look and the inventory belong to
// the caller and must outlive the window if they are held by reference; what depends on the NPC or
// its goods is filled in by reset and the calls after it.
UIShop::UIShop(const CharLook& look, const Inventory& inventory)
    : UIDragElement<PosSHOP>(Point<int16_t>(400, 20)), look_(look), inventory_(inventory) {
    const NxNode art = nx_ui["UIWindow2.img"]["Shop2"];
    const Texture background(art["backgrnd"]);
    for (const char* name : {"backgrnd", "backgrnd2", "backgrnd3", "backgrnd4"})
        sprites.emplace_back(art[name]);

    buttons[BT_BUY] = std::make_unique<PelkoButton>(art["BtBuy"]);
    buttons[BT_SELL] = std::make_unique<PelkoButton>(art["BtSell"]);
    buttons[BT_EXIT] = std::make_unique<PelkoButton>(art["BtExit"]);

    checkbox_images_ = {Texture(art["checkBox"]["0"]), Texture(art["checkBox"]["1"])};
    // draw places the checkbox picture at the window's corner and leaves the offset to the
    // picture's origin. The click area has no picture, so it takes its place from the size of that
    // origin.
    const Point<int16_t> box_origin = checkbox_images_[0].get_origin();
    buttons[CHECKBOX] = std::make_unique<AreaButton>(
        Point<int16_t>(static_cast<int16_t>(std::abs(int32_t{box_origin.x()})),
                       static_cast<int16_t>(std::abs(int32_t{box_origin.y()}))),
        checkbox_images_[0].get_dimensions());

    // Only the tab for all goods is made here. The category tabs on the buy side depend on what
    // the shop sells and are made by build_buy_tabs.
    buttons[TAB_BUY] = std::make_unique<TwoSpriteButton>(art["TabBuy"]["disabled"]["0"], art["TabBuy"]["enabled"]["0"]);
    for (uint16_t id = TAB_SELL_EQUIP; id <= TAB_SELL_CASH; ++id) {
        const std::string index = std::to_string(id - TAB_SELL_EQUIP);
        buttons[id] =
            std::make_unique<TwoSpriteButton>(art["TabSell"]["disabled"][index], art["TabSell"]["enabled"][index]);
    }

    // The row buttons are bare click areas fixed to places on the page, not to items.
    // button_pressed adds the list's offset to find the item under one.
    for (int16_t row = 0; row < VISIBLE_ROWS; ++row) {
        const auto y = static_cast<int16_t>(SHOP_ROW_TOP + SHOP_ROW_PITCH * row);
        buttons[static_cast<uint16_t>(BUY_ROW + row)] =
            std::make_unique<AreaButton>(Point<int16_t>(SHOP_BUY_X, y), Point<int16_t>(SHOP_BUY_WIDTH, SHOP_ROW_HEIGHT));
    }
    for (int16_t row = 0; row < VISIBLE_ROWS; ++row) {
        const auto y = static_cast<int16_t>(SHOP_ROW_TOP + SHOP_ROW_PITCH * row);
        buttons[static_cast<uint16_t>(SELL_ROW + row)] = std::make_unique<AreaButton>(
            Point<int16_t>(SHOP_SELL_X, y), Point<int16_t>(SHOP_SELL_WIDTH, SHOP_ROW_HEIGHT));
    }

    buy_highlight_ = Texture(art["select"]);
    sell_highlight_ = Texture(art["select2"]);
    gold_icon_ = Texture(art["gold"]);
    gold_label_ = Text(Text::REGULAR_11, Text::RIGHT, Text::CHARCOAL);

    // The callbacks capture this and look up the offset and count when they run. reset can
    // therefore assign fresh states to the same members without rebuilding the sliders.
    buy_slider_ = Slider(9, Range(123, 484), 257, VISIBLE_ROWS, 1,
                         [this](bool upwards) { scroll_shop_list(buy_state_.offset, buy_state_.count, upwards); });
    sell_slider_ = Slider(9, Range(123, 484), 488, VISIBLE_ROWS, 1,
                          [this](bool upwards) { scroll_shop_list(sell_state_.offset, sell_state_.count, upwards); });

    // Both picture sets are indexed in art order, the same order that SHOP_TAB_ART_ORDER
    // translates to inventory types.
    const NxNode tabs = nx_ui["UIWindow2.img"]["Item"]["Tab"];
    for (size_t i = 0; i < category_icons_.size(); ++i) {
        category_icons_[i] = Texture(tabs["disabled"][std::to_string(i)]);
        category_icons_lit_[i] = Texture(tabs["enabled"][std::to_string(i)]);
    }
    count_digits_ = Charset(nx_ui["Basic.img"]["ItemNo"], Charset::LEFT);

    // The window is built hidden; reset makes it active once a shop is loaded.
    active = false;
    dimension = background.get_dimensions();
    drag_area = Point<int16_t>(dimension.x(), 10);
}

UIShop::~UIShop() = default;

const Button* UIShop::get_button(uint16_t id) const {
    auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

// An id without a button is skipped. That is a normal case here, since a category tab exists only
// while the shop has goods of its type.
void UIShop::set_button_state(uint16_t id, Button::State state) {
    if (auto it = buttons.find(id); it != buttons.end())
        it->second->set_state(state);
}

// Takes a window-relative y and returns the row on the page, not the list index, so callers add
// the offset. Both edges count as inside; y = 160 is row 0, y = 163 lies in the gap and gives -1.
int16_t UIShop::row_at(int16_t y) {
    for (int16_t row = 0; row < VISIBLE_ROWS; ++row) {
        const int32_t top = SHOP_ROW_TOP + SHOP_ROW_PITCH * row;
        if (y >= top && y <= top + SHOP_ROW_HEIGHT)
            return row;
    }
    return -1;
}

void UIShop::load_npc(int32_t npc_id) {
    std::string image = zero_pad(npc_id, 7) + ".img";
    NxNode node = nx_npc[image];
    // An NPC image may hold only a link to another image that has the pictures; one such link is
    // followed.
    if (const std::string link = node["info"]["link"].get_string(); !link.empty()) {
        image = link + ".img";
        node = nx_npc[image];
    }
    // The child with the most pictures: an NPC's longest animation is the one
    // it shows in a shop.
    NxNode chosen;
    std::string chosen_name;
    size_t most = 0;
    for (const NxNode child : node) {
        const std::string name = child.name();
        if (name == "info")
            continue;
        size_t pictures = 0;
        for (const NxNode frame : child)
            if (frame.data_type() == NxNode::BITMAP)
                ++pictures;
        // The strict comparison keeps the first of several equally long animations.
        if (pictures > most) {
            most = pictures;
            chosen = child;
            chosen_name = name;
        }
    }
    // No child has a direct picture, so the standing animation is tried by name.
    if (most == 0 || chosen.size() == 0) {
        chosen = node["stand"];
        chosen_name = "stand";
    }
    if (chosen.size() > 0) {
        npc_ = Animation(chosen);
        npc_art_ = image + "/" + chosen_name;
    }
}

// Starts a new shop and shows the window. The currency falls back to gold and both lists start
// from fresh states, so set_currency and add_item have to come after this call, not before.
void UIShop::reset(int32_t npc_id) {
    currency_id_ = 0;
    currency_icon_ = Texture();
    currency_name_.clear();
    load_npc(npc_id);

    // Clears what the last visit left behind, such as the exit button, which stays PRESSED after a
    // leave and would not react to clicks. The two default tabs are pressed only after this loop,
    // or it would release them again.
    for (auto& [id, button] : buttons)
        button->set_state(Button::NORMAL);
    set_button_state(TAB_BUY, Button::PRESSED);
    set_button_state(TAB_SELL_EQUIP, Button::PRESSED);

    buy_state_ = BuyState();
    sell_state_ = SellState();
    update_buy_slider();
    // Has to follow the loop over all buttons, because loading the sell list disables the row
    // buttons that have no item.
    select_sell_tab(SHOP_EQUIP_TYPE);
    make_active();
    rightclick_sell_ = Configuration::get().get_shop_check();
}

// An id of 0 or less means gold. For an item the shop trades in, rows and money label use its icon
// and name; an item without valid data gets no icon and the name "Coin". Rows already added keep
// the currency they were made with.
void UIShop::set_currency(int32_t item_id) {
    currency_id_ = item_id;
    currency_icon_ = Texture();
    currency_name_.clear();
    if (item_id <= 0)
        return;
    const ItemData& data = ItemData::get(item_id);
    if (data.is_valid()) {
        currency_icon_ = data.get_icon(false);
        currency_name_ = data.get_name();
    } else {
        currency_name_ = "Coin";
    }
}

void UIShop::add_item(int32_t item_id, int32_t price, int32_t alt_price, int32_t extra_value, int16_t display_amount,
                      int16_t buy_max) {
    const bool special = currency_id_ > 0;
    const std::string suffix = special ? " " + currency_name_ : " gold";
    buy_state_.items.emplace_back(special ? currency_icon_ : gold_icon_, special, suffix, item_id, price, alt_price,
                                  extra_value, display_amount, buy_max);
    // The new item joins the visible list at once if it passes the current filter. Its index in
    // the full list is stored beside it, so shown and indices always grow together.
    const uint8_t filter = buy_state_.filter;
    if (filter == 0 || filter == shop_type_of_item(item_id)) {
        buy_state_.shown.push_back(buy_state_.items.back());
        buy_state_.indices.push_back(static_cast<int16_t>(buy_state_.items.size() - 1));
        buy_state_.count = static_cast<int16_t>(std::min<size_t>(buy_state_.shown.size(), INT16_MAX));
    }
    update_buy_slider();
}

// Call this after the goods are added, as it looks through them to find the types on sale. Tabs of
// the previous shop are erased first.
void UIShop::build_buy_tabs() {
    for (uint16_t id = TAB_BUY_EQUIP; id <= TAB_BUY_CASH; ++id)
        buttons.erase(id);
    // Indexed by inventory type directly, so entry 0 stays unused.
    std::array<bool, 6> present{};
    for (const BuyItem& item : buy_state_.items)
        if (const uint8_t type = shop_type_of_item(item.item_id); type >= 1 && type <= 5)
            present[type] = true;
    int16_t placed = 0;
    for (size_t i = 0; i < category_icons_.size(); ++i) {
        const uint8_t type = SHOP_TAB_ART_ORDER[i];
        if (!present[type] || category_icons_[i].width() <= 0)
            continue;
        // Counts only the tabs really made, so they stand side by side without holes: the first is
        // at x = 62, the second at x = 114. draw counts in the same way and must keep the same
        // spacing.
        ++placed;
        buttons[shop_buy_tab_button(type)] = std::make_unique<AreaButton>(
            Point<int16_t>(static_cast<int16_t>(placed * 52 + 10), 100), category_icons_[i].get_dimensions());
    }
}

// Reloads the sell list only if the given type is the one on show. Another type needs nothing,
// because its tab reads the inventory when it is selected. A reload also scrolls the list back to
// the top.
void UIShop::refresh_sell_tab(uint8_t type) {
    if (type >= 1 && type <= 5 && type == sell_state_.tab)
        select_sell_tab(type);
}

void UIShop::update_buy_slider() {
    buy_slider_.set_rows(VISIBLE_ROWS, buy_state_.count);
    buy_slider_.set_enabled(buy_state_.count > VISIBLE_ROWS);
}

// The old tab is released before filter_buy_list overwrites the filter that names it. Selecting
// the current tab again ends with it pressed, since the release comes first.
void UIShop::select_buy_tab(uint8_t type) {
    set_button_state(shop_buy_tab_button(buy_state_.filter), Button::NORMAL);
    set_button_state(shop_buy_tab_button(type), Button::PRESSED);
    filter_buy_list(type);
}

// Rebuilds the visible rows and the way back to the full list. For goods of types 2, 1 and 2,
// filter 2 shows two rows with indices 0 and 2, so buying the second row asks for position 2.
// Scroll and selection are reset because they refer to the old rows.
void UIShop::filter_buy_list(uint8_t type) {
    buy_state_.filter = type;
    buy_state_.shown.clear();
    buy_state_.indices.clear();
    for (size_t i = 0; i < buy_state_.items.size(); ++i) {
        const BuyItem& item = buy_state_.items[i];
        if (type == 0 || type == shop_type_of_item(item.item_id)) {
            buy_state_.shown.push_back(item);
            buy_state_.indices.push_back(static_cast<int16_t>(i));
        }
    }
    buy_state_.offset = 0;
    buy_state_.selection = -1;
    buy_state_.count = static_cast<int16_t>(std::min<size_t>(buy_state_.shown.size(), INT16_MAX));
    update_buy_slider();
}

// As with the buy tabs, the old tab must be released while sell_state_.tab still holds it;
// load_sell_list replaces it.
void UIShop::select_sell_tab(uint8_t type) {
    set_button_state(shop_sell_tab_button(sell_state_.tab), Button::NORMAL);
    set_button_state(shop_sell_tab_button(type), Button::PRESSED);
    load_sell_list(type);
}

void UIShop::load_sell_list(uint8_t type) {
    // The chosen row stays chosen only while it still holds the same stack:
    // after a sale or a tab change the rows shift, and a kept index would
    // point the next sale at another stack.
    int16_t kept_slot = 0;
    int32_t kept_item = 0;
    const int16_t selection = sell_state_.selection;
    if (selection >= 0 && selection < sell_state_.count) {
        kept_slot = sell_state_.items[static_cast<size_t>(selection)].slot;
        kept_item = sell_state_.items[static_cast<size_t>(selection)].item_id;
    }

    sell_state_.tab = type;
    sell_state_.offset = 0;
    sell_state_.items.clear();
    const auto inventory_type = static_cast<InventoryType>(type);
    const int16_t slots = inventory_.get_slotmax(inventory_type);
    // Inventory slots count from 1, and an item id of 0 marks an empty one. Empty slots are left
    // out, so a row's index differs from its slot and each row has to carry its slot for the sale.
    for (int16_t slot = 1; slot <= slots; ++slot) {
        const int32_t item_id = inventory_.get_item_id(inventory_type, slot);
        if (item_id != 0)
            sell_state_.items.emplace_back(item_id, inventory_.get_item_count(inventory_type, slot), slot,
                                           type != SHOP_EQUIP_TYPE);
    }
    sell_state_.count = static_cast<int16_t>(sell_state_.items.size());

    // Slot and item id must both match. If row 2 held slot 5 and that stack is sold out, row 2 now
    // holds the next filled slot, the match fails and the selection is dropped. A stack that only
    // shrank stays selected.
    const bool same_stack = kept_item != 0 && selection < sell_state_.count &&
                            sell_state_.items[static_cast<size_t>(selection)].slot == kept_slot &&
                            sell_state_.items[static_cast<size_t>(selection)].item_id == kept_item;
    if (!same_stack)
        sell_state_.selection = -1;

    sell_slider_.set_rows(VISIBLE_ROWS, sell_state_.count);
    sell_slider_.set_enabled(sell_state_.count > VISIBLE_ROWS);
    // Rows past the end of the list cannot be clicked. The list starts at offset 0 here, so the
    // row number can be compared with the count directly.
    for (int16_t row = 0; row < VISIBLE_ROWS; ++row)
        set_button_state(static_cast<uint16_t>(SELL_ROW + row),
                         row >= sell_state_.count ? Button::DISABLED : Button::NORMAL);
}

// Starts a purchase of the selected row; the request itself is left to the dialog's callback. Does
// nothing without a valid selection.
void UIShop::buy() {
    const int16_t row = buy_state_.selection;
    if (row < 0 || row >= buy_state_.count)
        return;
    const BuyItem& item = buy_state_.shown[static_cast<size_t>(row)];
    // The place in the full list, not the row on screen, which shifts with the filter.
    const int16_t position = buy_state_.indices[static_cast<size_t>(row)];
    if (item.price <= 0 && item.alt_price <= 0) {
        show_status_line(Text::RED, "This item requires a special currency that's not supported.");
        return;
    }
    // A buy_max of 0 stands for no limit of its own and allows 100 at a time; a negative one
    // blocks the purchase without a message. With a limit of 1 there is no amount to ask for, so a
    // yes/no question is enough.
    const int16_t limit = item.buy_max == 0 ? int16_t{100} : item.buy_max;
    if (limit < 0)
        return;
    if (limit == 1) {
        UI::get().emplace<UIYesNo>("Are you sure you want to buy it?", ConfirmBuy{position, item.item_id},
                                   Text::CENTER, -60, 14);
        return;
    }
    // The callback gets the position and item id as values, because it runs after this method has
    // returned, when the visible list may have been rebuilt.
    UI::get().emplace<UIEnterNumber>("How many are you willing to buy?", BuyAmount{position, item.item_id}, limit, 1);
}

// Stacks of two or more ask for an amount whatever confirm says. The flag matters only for a
// single item: true asks first, false sells straight away, as a right click does.
void UIShop::sell(bool confirm) {
    const int16_t row = sell_state_.selection;
    if (row < 0 || row >= sell_state_.count)
        return;
    const SellItem& item = sell_state_.items[static_cast<size_t>(row)];
    if (item.count >= 2) {
        UI::get().emplace<UIEnterNumber>("How many are you willing to sell?", SellAmount{item.item_id, item.slot},
                                         item.count, 1);
    } else if (item.count == 1) {
        if (confirm)
            UI::get().emplace<UIYesNo>("Are you sure you want to sell it?", ConfirmSell{item.item_id, item.slot},
                                       Text::CENTER, -60, 14);
        else
            ConfirmSell{item.item_id, item.slot}(true);
    }
}

// Used by the exit button and the escape key alike, so the server is told of the leave in both
// cases.
void UIShop::leave() {
    UI::get().clear_tooltip(Tooltip::SHOP);
    deactivate();
    UI::get().host().send_packet(shop_leave_packet());
}

// Returns the state that send_cursor then gives the button. Tabs return IDENTITY because their
// select method has already set the pressed and released states.
Button::State UIShop::button_pressed(uint16_t buttonid) {
    UI::get().clear_tooltip(Tooltip::SHOP);
    switch (buttonid) {
        case BT_BUY:
            buy();
            return Button::NORMAL;
        case BT_SELL:
            sell(true);
            return Button::NORMAL;
        case BT_EXIT:
            leave();
            return Button::PRESSED;
        case CHECKBOX:
            rightclick_sell_ = !rightclick_sell_;
            Configuration::get().set_shop_check(rightclick_sell_);
            return Button::NORMAL;
        default:
            break;
    }
    if (buttonid == TAB_BUY || (buttonid >= TAB_BUY_EQUIP && buttonid <= TAB_BUY_CASH)) {
        select_buy_tab(shop_buy_tab_type(buttonid));
        return Button::IDENTITY;
    }
    if (buttonid >= TAB_SELL_EQUIP && buttonid <= TAB_SELL_CASH) {
        select_sell_tab(shop_sell_tab_type(buttonid));
        return Button::IDENTITY;
    }
    if (buttonid >= BUY_ROW && buttonid < BUY_ROW + VISIBLE_ROWS) {
        // A first click selects the row and a second click on the same item opens the purchase.
        // The index may lie past the end of the list, which buy checks. Selecting here clears the
        // other list's selection, so only one side has a chosen row.
        const auto index = static_cast<int16_t>(buy_state_.offset + (buttonid - BUY_ROW));
        if (index == buy_state_.selection)
            buy();
        else
            buy_state_.selection = index;
        sell_state_.selection = -1;
        return Button::NORMAL;
    }
    if (buttonid >= SELL_ROW && buttonid < SELL_ROW + VISIBLE_ROWS) {
        const auto index = static_cast<int16_t>(sell_state_.offset + (buttonid - SELL_ROW));
        if (index != sell_state_.selection)
            sell_state_.selection = index;
        else
            sell(true);
        buy_state_.selection = -1;
        return Button::NORMAL;
    }
    return Button::PRESSED;
}

void UIShop::show_row_tooltip(Point<int16_t> relative) {
    const int16_t row = row_at(relative.y());
    if (row < 0) {
        UI::get().clear_tooltip(Tooltip::SHOP);
        return;
    }
    if (in_shop_buy_column(relative.x())) {
        const int32_t index = int32_t{buy_state_.offset} + row;
        if (index < buy_state_.count)
            UI::get().show_item(Tooltip::SHOP, buy_state_.shown[static_cast<size_t>(index)].item_id);
    } else if (in_shop_sell_column(relative.x())) {
        const int32_t index = int32_t{sell_state_.offset} + row;
        if (index < sell_state_.count) {
            const SellItem& item = sell_state_.items[static_cast<size_t>(index)];
            // Equipment is looked up by its slot, since two pieces with the same item id can
            // differ; other items are described by the id alone.
            if (sell_state_.tab == SHOP_EQUIP_TYPE)
                UI::get().show_equip(Tooltip::SHOP, item.slot);
            else
                UI::get().show_item(Tooltip::SHOP, item.item_id);
        }
    } else {
        UI::get().clear_tooltip(Tooltip::SHOP);
    }
}

Cursor::State UIShop::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> position = get_position();
    const Point<int16_t> relative = cursor - position;
    // Kept for send_scroll, which is told how far the wheel turned but not where the cursor is.
    cursor_position_ = relative;

    // The sliders come first, and one that reacts ends the call, so dragging it does not also
    // light or press the rows beneath.
    for (Slider* slider : {&buy_slider_, &sell_slider_}) {
        if (!slider->is_enabled())
            continue;
        if (const Cursor::State state = slider->send_cursor(relative, clicked); state != Cursor::IDLE) {
            UI::get().clear_tooltip(Tooltip::SHOP);
            return state;
        }
    }

    show_row_tooltip(relative);

    Cursor::State result = clicked ? Cursor::CLICKING : Cursor::IDLE;
    for (uint16_t id = 0; id < NUM_BUTTONS; ++id) {
        auto it = buttons.find(id);
        if (it == buttons.end())
            continue;
        Button& button = *it->second;
        const bool main_button = id <= BT_EXIT;
        const bool tab = id >= TAB_BUY && id <= TAB_SELL_CASH;
        // A click acts only on a button that an earlier call has already lit: NORMAL turns to
        // MOUSEOVER first, and only MOUSEOVER with a click reaches button_pressed. Rows change
        // state silently, as only tabs and the main buttons have sounds.
        if (button.is_active() && button.bounds(position).contains(cursor)) {
            switch (button.get_state()) {
                case Button::NORMAL:
                    button.set_state(Button::MOUSEOVER);
                    if (main_button)
                        play_shop_sound(Sound::BtMouseOver);
                    result = main_button ? Cursor::CANCLICK : Cursor::IDLE;
                    break;
                case Button::MOUSEOVER:
                    if (!clicked) {
                        result = main_button ? Cursor::CANCLICK : Cursor::IDLE;
                        break;
                    }
                    if (tab)
                        play_shop_sound(Sound::Tab);
                    else if (main_button)
                        play_shop_sound(Sound::BtMouseClick);
                    button.set_state(button_pressed(id));
                    result = Cursor::IDLE;
                    break;
                case Button::PRESSED:
                    // The tab already on show gives its sound but is not loaded again, so scroll
                    // position and selection stay.
                    if (clicked && tab) {
                        play_shop_sound(Sound::Tab);
                        result = Cursor::IDLE;
                    }
                    break;
                default:
                    break;
            }
        } else if (button.get_state() == Button::MOUSEOVER) {
            // Only a lit button falls back to NORMAL when the cursor leaves; pressed tabs and
            // disabled rows must keep their state.
            button.set_state(Button::NORMAL);
        }
    }
    return result;
}

// Quick selling, available only while the checkbox setting is on. It selects the row under the
// cursor and sells without the yes/no question; sell itself rejects a row that has no item.
void UIShop::rightclick(Point<int16_t> cursor) {
    if (!rightclick_sell_)
        return;
    const Point<int16_t> relative = cursor - get_position();
    const int16_t row = row_at(relative.y());
    if (row < 0 || !in_shop_sell_column(relative.x()))
        return;
    UI::get().clear_tooltip(Tooltip::SHOP);
    sell_state_.selection = static_cast<int16_t>(sell_state_.offset + row);
    sell(false);
    buy_state_.selection = -1;
}

// The wheel moves the list whose column the cursor was last seen over, with the margin added so
// that it also works slightly to the right: x from 8 to 275 for buying and 284 to 494 for selling.
void UIShop::send_scroll(double yoffset) {
    const int16_t x = cursor_position_.x();
    if (buy_slider_.is_enabled() && x >= SHOP_BUY_X && x <= SHOP_BUY_X + SHOP_BUY_WIDTH + SHOP_WHEEL_MARGIN)
        buy_slider_.send_scroll(yoffset);
    if (sell_slider_.is_enabled() && x >= SHOP_SELL_X && x <= SHOP_SELL_X + SHOP_SELL_WIDTH + SHOP_WHEEL_MARGIN)
        sell_slider_.send_scroll(yoffset);
}

void UIShop::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        leave();
}

void UIShop::remove_cursor() {
    UIElement::remove_cursor();
    buy_slider_.remove_cursor();
    sell_slider_.remove_cursor();
}

// Works out what the player can spend. Gold is a single number, but an item currency can lie in
// several stacks, so they are added up: stacks of 100 and 30 show as 130.
void UIShop::update_money() {
    int64_t amount = 0;
    if (currency_id_ <= 0) {
        amount = inventory_.get_gold();
    } else {
        const InventoryType type = get_inventory_type(currency_id_);
        const int16_t slots = type == InventoryType::NONE ? int16_t{0} : int16_t{inventory_.get_slotmax(type)};
        for (int16_t slot = 1; slot <= slots; ++slot)
            if (inventory_.get_item_id(type, slot) == currency_id_)
                amount += inventory_.get_item_count(type, slot);
    }
    // update calls this each time, so the label's text is rebuilt only when the amount or the
    // currency has changed. The currency is compared too, as equal amounts of two currencies need
    // different texts.
    if (amount == shown_money_ && currency_id_ == shown_currency_)
        return;
    shown_money_ = amount;
    shown_currency_ = currency_id_;
    gold_label_.change_text(currency_id_ <= 0 ? format_thousands(amount)
                                              : format_thousands(amount) + " " + currency_name_);
}

void UIShop::update() {
    npc_.update();
    update_money();
}

void UIShop::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> p = get_position();
    const int16_t x = p.x();
    const int16_t y = p.y();

    npc_.draw(DrawParams(Point<int16_t>(x + 58, y + 85), -1.0f, 1.0f), alpha);

    int16_t placed = 0;
    // Walks the tabs in id order and skips the missing ones, so each icon lands on the click area
    // that build_buy_tabs made. The icon index comes from the id, which therefore has to follow
    // the art order.
    for (uint16_t id = TAB_BUY_EQUIP; id <= TAB_BUY_CASH; ++id) {
        const Button* button = get_button(id);
        if (button == nullptr)
            continue;
        ++placed;
        const size_t i = id - TAB_BUY_EQUIP;
        const bool lit = button->get_state() == Button::MOUSEOVER || button->get_state() == Button::PRESSED;
        const Texture& icon = lit ? category_icons_lit_[i] : category_icons_[i];
        // Bottoms aligned with the unlit picture's.
        const int16_t top = static_cast<int16_t>(y + 100 + category_icons_[i].height() - icon.height());
        icon.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x + placed * 52 + 10), top) + icon.get_origin()));
    }

    look_.draw_at(Point<int16_t>(x + 338, y + 85), false, Stance::STAND1, Expression::DEFAULT);
    gold_label_.draw(DrawParams(Point<int16_t>(x + 490, y + 42)));

    // Stops at the end of the page or of the list, whichever comes first. Rows are laid out from y
    // + 116, 8 pixels above their click areas, which is why the highlight is drawn at row_y + 8.
    for (int16_t j = 0; j < VISIBLE_ROWS && buy_state_.offset + j < buy_state_.count; ++j) {
        const auto index = static_cast<size_t>(buy_state_.offset + j);
        const auto row_y = static_cast<int16_t>(y + 116 + SHOP_ROW_PITCH * j);
        if (buy_state_.selection == static_cast<int16_t>(index))
            buy_highlight_.draw(DrawParams(Point<int16_t>(x + 47, row_y + 8)));
        const BuyItem& item = buy_state_.shown[index];
        const Point<int16_t> at(static_cast<int16_t>(x + 12), row_y);
        item.icon.draw(DrawParams(at + Point<int16_t>(0, 42)));
        item.name.draw(DrawParams(at + Point<int16_t>(40, 6)));
        if (item.special_currency)
            item.currency_icon.draw(DrawParams(at + Point<int16_t>(38, 43), 0.5f, 0.5f));
        else
            item.currency_icon.draw(DrawParams(at + Point<int16_t>(38, 29)));
        item.price_text.draw(DrawParams(at + Point<int16_t>(55, 24)));
    }

    // The same layout as the buy rows, with index again counted from the scroll offset. Equipment
    // has show_count off, so no stack number is drawn over its icon.
    for (int16_t k = 0; k < VISIBLE_ROWS && sell_state_.offset + k < sell_state_.count; ++k) {
        const auto index = static_cast<size_t>(sell_state_.offset + k);
        const auto row_y = static_cast<int16_t>(y + 116 + SHOP_ROW_PITCH * k);
        if (sell_state_.selection == static_cast<int16_t>(index))
            sell_highlight_.draw(DrawParams(Point<int16_t>(x + 321, row_y + 8)));
        const SellItem& item = sell_state_.items[index];
        const Point<int16_t> at(static_cast<int16_t>(x + 243), row_y);
        item.icon.draw(DrawParams(at + Point<int16_t>(43, 42)));
        if (item.show_count)
            count_digits_.draw_spaced(item.count_text, 1, DrawParams(at + Point<int16_t>(41, 28)));
        item.name.draw(DrawParams(at + Point<int16_t>(84, 6)));
        item.price_text.draw(DrawParams(at + Point<int16_t>(84, 24)));
    }

    buy_slider_.draw(p);
    sell_slider_.draw(p);
    checkbox_images_[rightclick_sell_ ? 0 : 1].draw(DrawParams(p));
}

}  // namespace pq
