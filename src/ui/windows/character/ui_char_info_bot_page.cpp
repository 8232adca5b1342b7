// The bot page of the character information window: the inventory of one of
// the player's bots in five tabs of a four-column grid. Items dragged out of
// the grid are taken from the bot; items of the player dropped on the page
// are given to it. The window changes nothing itself: the server answers
// with a new inventory.
#include "ui/windows/character/ui_char_info.h"

#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button.h"
#include "ui/windows/character/char_info_requests.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr uint8_t LAST_TAB = 4;
constexpr int16_t GRID_LEFT = 10;
constexpr int16_t GRID_TOP = 51;
constexpr int16_t CELL_WIDTH = 36;
constexpr int16_t CELL_HEIGHT = 35;
constexpr int16_t GRID_COLUMNS = 4;
constexpr int16_t GRID_LINES = 6;
constexpr int16_t GRID_HEIGHT = CELL_HEIGHT * GRID_LINES;

// The art of each tab button, by tab: the archive numbers its tabs in
// another order than the bot's lists.
constexpr const char* TAB_ART[UICharInfo::BOT_TABS] = {"0", "1", "3", "2", "4"};

// Items of this range show their raw icon.
bool bot_item_uses_raw_icon(int32_t id) {
    return id >= 2380000 && id <= 2399999;
}

std::string gold_text(int32_t gold) {
    return "Gold: " + format_thousands(gold);
}

}  // namespace

// An item of the bot page; dropped on the map or on the item window it asks
// the server to hand the item to the player.
class UICharInfo::BotItemIcon : public Icon::Type {
public:
    BotItemIcon(int32_t bot_id, uint8_t inventory_type, int16_t slot, int32_t item_id, int16_t count, uint8_t tab)
        : bot_id_(bot_id), inventory_type_(inventory_type), slot_(slot), item_id_(item_id), count_(count),
          tab_(tab) {}

    void drop_on_stage() override { take(); }
    void drop_on_equips(int16_t) override {}
    bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override {
        take();
        return true;
    }
    void drop_on_bindings(Point<int16_t>, bool) override {}
    void set_count(int16_t count) override { count_ = count; }
    Icon::IconType get_type() const override { return Icon::ITEM; }
    int16_t get_slot() const override { return slot_; }
    // None, so the page never takes its own items as gifts.
    uint8_t get_inventory_type() const override { return 0; }
    int32_t get_action_id() const override { return item_id_; }

private:
    void take() const {
        if (tab_ == LAST_TAB)
            send_char_info_request(bot_take_worn_request(bot_id_, slot_));
        else
            send_char_info_request(bot_take_request(bot_id_, inventory_type_, slot_));
    }

    int32_t bot_id_;
    uint8_t inventory_type_;
    int16_t slot_;
    int32_t item_id_;
    int16_t count_;
    uint8_t tab_;
};

uint8_t UICharInfo::tab_inventory_type(uint8_t tab) {
    return tab < LAST_TAB ? static_cast<uint8_t>(tab + 1) : 5;
}

const std::vector<UICharInfo::BotItem>& UICharInfo::tab_items(uint8_t tab) const {
    return bot_.items[tab <= LAST_TAB ? tab : 0];
}

void UICharInfo::set_bot_inventory(BotInventory inventory) {
    clear_bot_icons();
    bot_ = std::move(inventory);
    scroll_ = 0;

    if (buttons.find(BT_TAB_FIRST) == buttons.end()) {
        const NxNode tabs = nx_ui["UIWindow2.img"]["Item"]["Tab"];
        for (uint16_t id = BT_TAB_FIRST; id <= BT_TAB_LAST; ++id) {
            const char* art = TAB_ART[id - BT_TAB_FIRST];
            buttons[id] = std::make_unique<TwoSpriteButton>(tabs["disabled"][art], tabs["enabled"][art],
                                                            Point<int16_t>(0, 0));
        }
    }

    bot_page_shown_ = true;
    tab_ = LAST_TAB;
    dimension = bot_backgrounds_[0].get_dimensions();
    drag_area = {dimension.x(), 20};
    place_close_button();
    enable_view_buttons();

    bot_name_.change_text(bot_.name);
    bot_level_.change_text("Lv. " + std::to_string(bot_.level));
    bot_gold_.change_text(gold_text(bot_.gold));
    rebuild_bot_icons();
}

void UICharInfo::leave_bot_page() {
    bot_page_shown_ = false;
    dimension = main_dimension_;
    drag_area = {dimension.x(), 20};
    place_close_button();
    // The character's buttons come back with the next step.
    enable_view_buttons();
}

void UICharInfo::enable_view_buttons() {
    // The views overlap: a hidden button would still answer a press.
    const bool page = shows_bot_page();
    for (uint16_t id = BT_TAB_FIRST; id <= BT_TAB_LAST; ++id)
        if (const auto it = buttons.find(id); it != buttons.end())
            it->second->set_active(page);
    if (page)
        for (uint16_t id : {BT_PARTY, BT_SPOTTED, BT_REPORT})
            buttons[id]->set_active(false);
}

void UICharInfo::place_close_button() {
    // At the top-right corner of the view shown: the page is narrower than
    // the main view, and a button beyond its edge could not be clicked.
    buttons[BT_CLOSE]->set_position({static_cast<int16_t>(dimension.x() - 22), 6});
}

void UICharInfo::clear_bot_icons() {
    // The state may hold one of them as the dragged icon.
    for (auto& [index, icon] : bot_icons_)
        UI::get().clear_dragged_icon(icon.get());
    bot_icons_.clear();
}

void UICharInfo::rebuild_bot_icons() {
    clear_bot_icons();
    const std::vector<BotItem>& items = tab_items(tab_);
    const bool counted = tab_ >= 1 && tab_ <= 3;
    const uint8_t type = tab_inventory_type(tab_);
    const size_t shown = std::min<size_t>(items.size(), INT16_MAX);
    for (size_t i = 0; i < shown; ++i) {
        const BotItem& item = items[i];
        const Texture& texture = ItemData::get(item.item_id).get_icon(bot_item_uses_raw_icon(item.item_id));
        auto kind = std::make_unique<BotItemIcon>(bot_.bot_id, type, item.slot, item.item_id, item.count, tab_);
        bot_icons_.emplace(static_cast<int16_t>(i),
                           std::make_unique<Icon>(std::move(kind), texture, counted ? item.count : int16_t{-1}));
    }
}

int16_t UICharInfo::bot_scroll_limit() const {
    // The last line of items can come up to the grid's bottom line, and no
    // further.
    const int64_t lines = (static_cast<int64_t>(tab_items(tab_).size()) + GRID_COLUMNS - 1) / GRID_COLUMNS;
    return static_cast<int16_t>(std::clamp<int64_t>(lines * CELL_HEIGHT - GRID_HEIGHT, 0, INT16_MAX));
}

int16_t UICharInfo::bot_slot_at(Point<int16_t> point) const {
    const int32_t x = point.x() - GRID_LEFT;
    const int32_t y = point.y() - GRID_TOP;
    if (x < 0 || y < 0 || y >= GRID_HEIGHT)
        return -1;
    const int32_t column = x / CELL_WIDTH;
    if (column >= GRID_COLUMNS)
        return -1;
    const int32_t index = column + GRID_COLUMNS * ((y + scroll_) / CELL_HEIGHT);
    return index <= INT16_MAX ? static_cast<int16_t>(index) : int16_t{-1};
}

Point<int16_t> UICharInfo::bot_slot_position(int16_t index) const {
    const int32_t column = index % GRID_COLUMNS;
    const int32_t line = index / GRID_COLUMNS;
    const int32_t y = GRID_TOP + CELL_HEIGHT * line - scroll_;
    return {static_cast<int16_t>(GRID_LEFT + CELL_WIDTH * column),
            static_cast<int16_t>(std::clamp<int32_t>(y, INT16_MIN, INT16_MAX))};
}

const Icon* UICharInfo::bot_icon_at(int16_t index) const {
    const auto it = bot_icons_.find(index);
    return it != bot_icons_.end() ? it->second.get() : nullptr;
}

void UICharInfo::draw_bot_page(float) const {
    const Point<int16_t> at = get_position();
    for (const Texture& background : bot_backgrounds_)
        background.draw(at);
    for (uint16_t id = BT_TAB_FIRST; id <= BT_TAB_LAST; ++id)
        if (const Button* tab = get_button(id))
            tab->draw(at);

    // The lines whose middle lies in the six-line grid: with the wheel's
    // whole steps, exactly six lines, the ones the hit test reaches.
    const size_t count = tab_items(tab_).size();
    const int32_t first_line = std::max<int32_t>(0, (scroll_ - CELL_HEIGHT / 2 + CELL_HEIGHT - 1) / CELL_HEIGHT);
    for (int32_t line = first_line; line <= first_line + GRID_LINES; ++line) {
        const int32_t top = GRID_TOP + CELL_HEIGHT * line - scroll_;
        const int32_t middle = top + CELL_HEIGHT / 2;
        if (middle < GRID_TOP || middle >= GRID_TOP + GRID_HEIGHT)
            continue;
        for (int32_t column = 0; column < GRID_COLUMNS; ++column) {
            const int32_t index = line * GRID_COLUMNS + column;
            const Point<int16_t> cell = at + Point<int16_t>(static_cast<int16_t>(GRID_LEFT + CELL_WIDTH * column),
                                                            static_cast<int16_t>(top));
            const Icon* icon = static_cast<size_t>(index) < count && index <= INT16_MAX
                                   ? bot_icon_at(static_cast<int16_t>(index))
                                   : nullptr;
            if (icon != nullptr)
                icon->draw(cell);
            else
                empty_cell_.draw(cell);
        }
    }

    bot_name_.draw(at + Point<int16_t>(10, 262));
    bot_level_.draw(at + Point<int16_t>(80, 262));
    bot_gold_.draw(at + Point<int16_t>(10, 278));
    if (const Button* close = get_button(BT_CLOSE))
        close->draw(at);
}

Cursor::State UICharInfo::send_bot_cursor(bool clicked, Point<int16_t> point, Cursor::State drag_state) {
    if (bot_.bot_id == 0)
        return drag_state;
    const int16_t index = bot_slot_at(point);
    const auto it = index >= 0 ? bot_icons_.find(index) : bot_icons_.end();
    if (it == bot_icons_.end())
        return drag_state;
    Icon& icon = *it->second;
    if (clicked) {
        icon.start_drag(point - bot_slot_position(index));
        UI::get().drag_icon(&icon);
        return Cursor::CARRYING;
    }
    const std::vector<BotItem>& items = tab_items(tab_);
    if (static_cast<size_t>(index) < items.size())
        UI::get().show_item(Tooltip::CHARINFO, items[static_cast<size_t>(index)].item_id);
    return Cursor::CANGRAB;
}

bool UICharInfo::send_icon(const Icon& icon, Point<int16_t>) {
    if (!bot_page_shown_)
        return true;
    if (bot_.bot_id == 0)
        return false;
    const uint8_t type = icon.get_inventory_type();
    const int16_t slot = icon.get_slot();
    if (type == 0 || slot < 0)
        return false;
    send_char_info_request(bot_give_request(bot_.bot_id, type, slot));
    return true;
}

void UICharInfo::send_scroll(double yoffset) {
    if (!shows_bot_page() || !std::isfinite(yoffset))
        return;
    // In 64 bits, truncated toward zero: a huge wheel step cannot wrap.
    const double step = std::trunc(std::clamp(yoffset * CELL_HEIGHT, -1.0e6, 1.0e6));
    const int64_t offset = int64_t{scroll_} - static_cast<int64_t>(step);
    scroll_ = static_cast<int16_t>(std::clamp<int64_t>(offset, 0, bot_scroll_limit()));
}

}  // namespace pq
