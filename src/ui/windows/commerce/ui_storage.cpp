// The storage window's frame: art and layout, the entry points of the
// server's answers, tabs, buttons, gold, closing, drawing and updating. The
// two item grids live in ui_storage_grids.cpp.
#include "ui/windows/commerce/ui_storage.h"

#include "app/string_utils.h"
#include "character/inventory/inventory.h"
#include "character/look/char_look.h"
#include "data/nx/nx_files.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/storage_requests.h"
#include "ui/windows/notice/ui_enter_number.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace pq {

namespace {

constexpr uint8_t STORAGE_EQUIP_TAB = 1;
// Inventory types in the order of the tab art: equip, use, etc, setup, cash.
constexpr uint8_t STORAGE_TAB_ORDER[] = {1, 2, 4, 3, 5};

// The gold fields' hot spots where the art has no coin buttons.
constexpr Point<int16_t> STORAGE_IN_COIN_AREA(184, 317);
constexpr Point<int16_t> STORAGE_OUT_COIN_AREA(11, 317);
constexpr Point<int16_t> STORAGE_COIN_AREA_SIZE(70, 20);

constexpr int64_t STORAGE_NOTHING_SHOWN = INT64_MIN;

// A signed amount with thousands separators ("-1,234").
std::string storage_amount_text(int64_t amount) {
    const bool negative = amount < 0;
    const uint64_t magnitude = negative ? static_cast<uint64_t>(-(amount + 1)) + 1 : static_cast<uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    add_thousands_separators(digits);
    return negative ? "-" + digits : digits;
}

std::unique_ptr<Button> storage_coin_button(NxNode art, Point<int16_t> area) {
    if (art.size() > 0)
        return std::make_unique<PelkoButton>(art);
    return std::make_unique<AreaButton>(area, STORAGE_COIN_AREA_SIZE);
}

}  // namespace

UIStorage::UIStorage(const Inventory& inventory)
    : UIDragElement<PosSTORAGE>(Point<int16_t>(0, 30)), inventory_(inventory) {
    const NxNode art = nx_ui["UIWindow2.img"]["Trunk"];
    const Texture wide(art["FullBackgrnd"]);
    Point<int16_t> background;
    if (wide.is_valid() && wide.width() > 0) {
        sprites.emplace_back(art["FullBackgrnd"]);
        for (const char* layer : {"FullBackgrnd2", "FullBackgrnd3"})
            if (Texture(art[layer]).is_valid())
                sprites.emplace_back(art[layer]);
        background = wide.get_dimensions();
    } else {
        for (const char* layer : {"backgrnd", "backgrnd2", "backgrnd3"})
            sprites.emplace_back(art[layer]);
        background = Texture(art["backgrnd"]).get_dimensions();
        player_origin_ = {0, 102};
        player_columns_ = 0;
        player_rows_ = 0;
        split_x_ = background.x();
    }

    buttons[BT_GET] = std::make_unique<PelkoButton>(art["BtGet"]);
    buttons[BT_PUT] = std::make_unique<PelkoButton>(art["BtPut"]);
    buttons[BT_SORT] = std::make_unique<PelkoButton>(art["BtSort"]);
    buttons[BT_IN_COIN] = storage_coin_button(art["BtInCoin"], STORAGE_IN_COIN_AREA);
    buttons[BT_OUT_COIN] = storage_coin_button(art["BtOutCoin"], STORAGE_OUT_COIN_AREA);
    buttons[BT_EXIT] = std::make_unique<PelkoButton>(art["BtExit"]);
    const NxNode tabs = art["Tab"];
    const bool tab_art = tabs["enabled"].size() > 0 && tabs["disabled"].size() > 0;
    const int16_t first_tab_x = has_player_side() ? int16_t{352} : int16_t{7};
    for (uint16_t i = 0; i < 5; ++i) {
        const std::string index = std::to_string(i);
        if (tab_art)
            buttons[static_cast<uint16_t>(TAB_EQUIP + i)] =
                std::make_unique<TwoSpriteButton>(tabs["disabled"][index], tabs["enabled"][index]);
        else
            buttons[static_cast<uint16_t>(TAB_EQUIP + i)] = std::make_unique<AreaButton>(
                Point<int16_t>(static_cast<int16_t>(first_tab_x + 55 * i), 75), Point<int16_t>(53, 20));
    }
    // Sorting is left to the server's own time: the window never offers it.
    set_button_state(BT_SORT, Button::DISABLED);
    set_button_state(TAB_EQUIP, Button::PRESSED);

    gold_icon_ = Texture(nx_ui["UIWindow2.img"]["Shop2"]["gold"]);
    selection_mark_ = Animation(nx_ui["UIWindow.img"]["Item"]["New"]["inventory"]);
    stored_gold_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL);
    player_gold_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL);
    shown_stored_gold_ = STORAGE_NOTHING_SHOWN;
    shown_player_gold_ = STORAGE_NOTHING_SHOWN;

    int16_t width = background.x();
    if (has_player_side() && width < WIDE_WIDTH)
        width = WIDE_WIDTH;
    dimension = {width, background.y()};
    drag_area = {width, 30};
    active = false;
}

UIStorage::~UIStorage() {
    clear_storage_icons();
    clear_player_icons();
}

const Button* UIStorage::get_button(uint16_t id) const {
    auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

void UIStorage::set_button_state(uint16_t id, Button::State state) {
    if (auto it = buttons.find(id); it != buttons.end())
        it->second->set_state(state);
}

uint16_t UIStorage::tab_button(uint8_t type) {
    switch (type) {
        case 2:
            return TAB_USE;
        case 3:
            return TAB_SETUP;
        case 4:
            return TAB_ETC;
        case 5:
            return TAB_CASH;
        default:
            return TAB_EQUIP;
    }
}

std::vector<UIStorage::StorageItem>& UIStorage::stored_list(uint8_t type) {
    switch (type) {
        case 1:
            return equip_items_;
        case 2:
            return use_items_;
        case 3:
            return setup_items_;
        case 5:
            return cash_items_;
        default:
            return etc_items_;
    }
}

const std::vector<UIStorage::StorageItem>& UIStorage::items_of(uint8_t type) const {
    return const_cast<UIStorage*>(this)->stored_list(type);
}

void UIStorage::load_npc(int32_t npc_id) {
    std::string image = zero_pad(npc_id, 7) + ".img";
    NxNode node = nx_npc[image];
    if (const std::string link = node["info"]["link"].get_string(); !link.empty()) {
        image = link + ".img";
        node = nx_npc[image];
    }
    // The child with the most pictures; a later one wins only with more.
    NxNode chosen;
    std::string chosen_name;
    size_t most = 0;
    for (const NxNode child : node) {
        std::string name = child.name();
        if (name == "info")
            continue;
        size_t pictures = 0;
        for (const NxNode frame : child)
            if (frame.data_type() == NxNode::BITMAP)
                ++pictures;
        if (pictures > most) {
            most = pictures;
            chosen = child;
            chosen_name = std::move(name);
        }
    }
    if (most == 0) {
        chosen = node["stand"];
        chosen_name = "stand";
    }
    if (chosen.size() > 0) {
        npc_ = Animation(chosen);
        npc_art_ = image + "/" + chosen_name;
    }
}

void UIStorage::reset(int32_t npc_id, uint8_t slot_count, int32_t gold) {
    ++visit_;
    npc_id_ = npc_id;
    slot_count_ = slot_count;
    gold_ = gold;
    load_npc(npc_id);

    storage_selection_.clear();
    player_selection_.clear();
    for (uint8_t type = 1; type <= 5; ++type)
        stored_list(type).clear();
    clear_storage_icons();
    clear_player_icons();
    storage_cells_.clear();
    player_cells_.clear();
    storage_memory_.clear();
    player_memory_.clear();
    scroll_row_ = 0;
    // A new visit starts clean: a partial take-out of the last one is not
    // settled against this one's gains.
    give_backs_.clear();

    shown_tab_ = STORAGE_EQUIP_TAB;
    for (uint8_t type : STORAGE_TAB_ORDER)
        set_button_state(tab_button(type), Button::NORMAL);
    set_button_state(TAB_EQUIP, Button::PRESSED);
    // Exit stayed pressed when it closed the last visit.
    set_button_state(BT_EXIT, Button::NORMAL);
    load_player_items();
    make_active();
}

void UIStorage::set_items(const std::vector<uint8_t>& types, const std::vector<std::vector<StorageItem>>& lists) {
    const size_t count = std::min(types.size(), lists.size());
    const std::vector<StorageItem> shown_before = items_of(shown_tab_);
    for (size_t i = 0; i < count; ++i)
        stored_list(types[i]) = lists[i];
    // The selection holds list indices: once the list changed they would
    // name other stacks.
    if (items_of(shown_tab_) != shown_before)
        storage_selection_.clear();
    build_storage_icons();
    build_player_icons();
}

void UIStorage::set_items_of(uint8_t type, const std::vector<StorageItem>& items) {
    std::vector<StorageItem>& list = stored_list(type);
    const bool changed = list != items;
    list = items;
    if (type != shown_tab_)
        return;
    if (changed)
        storage_selection_.clear();
    build_storage_icons();
    load_player_items();
}

void UIStorage::refresh_inventory(uint8_t type) {
    settle_give_backs(type);
    if (type == shown_tab_)
        load_player_items();
}

void UIStorage::change_tab(uint8_t type) {
    if (type < 1 || type > 5)
        return;
    set_button_state(tab_button(shown_tab_), Button::NORMAL);
    set_button_state(tab_button(type), Button::PRESSED);
    shown_tab_ = type;
    storage_selection_.clear();
    player_selection_.clear();
    scroll_row_ = 0;
    build_storage_icons();
    load_player_items();
}

void UIStorage::ask_gold(bool store) {
    int32_t maximum = 0;
    if (store)
        maximum = static_cast<int32_t>(std::clamp<int64_t>(inventory_.get_gold(), 0, INT32_MAX));
    else
        maximum = std::max(gold_, 0);
    if (maximum < 1)
        return;
    if (store)
        UI::get().emplace<UIEnterNumber>(
            "How much gold would you like to store?",
            visit_answer([](UIStorage&, int32_t amount) { send_storage_request(storage_gold_packet(-amount)); }),
            maximum, 1);
    else
        UI::get().emplace<UIEnterNumber>(
            "How much gold would you like to take out?",
            visit_answer([](UIStorage&, int32_t amount) { send_storage_request(storage_gold_packet(amount)); }),
            maximum, 1);
}

void UIStorage::close() {
    UI::get().clear_tooltip(Tooltip::SHOP);
    deactivate();
    storage_selection_.clear();
    player_selection_.clear();
    clear_storage_icons();
    clear_player_icons();
    storage_cells_.clear();
    player_cells_.clear();
    // A take-out still on its way when the storage closes is not settled
    // later against whatever the player gains next.
    give_backs_.clear();
    send_storage_request(storage_close_packet());
}

Button::State UIStorage::button_pressed(uint16_t buttonid) {
    UI::get().clear_tooltip(Tooltip::SHOP);
    switch (buttonid) {
        case BT_GET:
            press_get();
            return Button::NORMAL;
        case BT_PUT:
            press_put();
            return Button::NORMAL;
        case BT_SORT:
            send_storage_request(storage_sort_packet());
            return Button::NORMAL;
        case BT_IN_COIN:
            ask_gold(true);
            return Button::NORMAL;
        case BT_OUT_COIN:
            ask_gold(false);
            return Button::NORMAL;
        case BT_EXIT:
            close();
            return Button::PRESSED;
        case TAB_EQUIP:
        case TAB_USE:
        case TAB_ETC:
        case TAB_SETUP:
        case TAB_CASH:
            change_tab(STORAGE_TAB_ORDER[buttonid - TAB_EQUIP]);
            return Button::IDENTITY;
        default:
            return Button::NORMAL;
    }
}

void UIStorage::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        close();
}

void UIStorage::update() {
    npc_.update();
    selection_mark_.update(6);
    if (gold_ != shown_stored_gold_) {
        shown_stored_gold_ = gold_;
        stored_gold_label_.change_text(storage_amount_text(gold_));
    }
    if (const int64_t held = inventory_.get_gold(); held != shown_player_gold_) {
        shown_player_gold_ = held;
        player_gold_label_.change_text(storage_amount_text(held));
    }
}

void UIStorage::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> origin = get_position();

    const Point<int16_t> npc_at = origin + Point<int16_t>(55, 85);
    const Point<int16_t> frame = npc_.get_dimensions();
    float scale = 1.0f;
    if (frame.x() > 0 && frame.y() > 0)
        scale = std::min({1.0f, 75.0f / static_cast<float>(frame.y()), 75.0f / static_cast<float>(frame.x())});
    npc_.draw(DrawParams(npc_at, npc_at, scale, scale, 1.0f), alpha);

    if (has_player_side()) {
        if (const CharLook* look = UI::get().host().player_look()) {
            const Point<int16_t> at = origin + Point<int16_t>(static_cast<int16_t>(split_x_ + 30), 60);
            look->draw(DrawParams(at, at, 0.75f, 0.75f, 1.0f), 1.0f);
        }
    }

    draw_grids(origin, alpha);

    if (gold_icon_.is_valid())
        gold_icon_.draw(DrawParams(origin + Point<int16_t>(52, 318)));
    stored_gold_label_.draw(DrawParams(origin + Point<int16_t>(72, 314)));
    if (has_player_side()) {
        if (gold_icon_.is_valid())
            gold_icon_.draw(DrawParams(origin + Point<int16_t>(static_cast<int16_t>(split_x_ + 49), 320)));
        player_gold_label_.draw(DrawParams(origin + Point<int16_t>(static_cast<int16_t>(split_x_ + 69), 313)));
    }
}

}  // namespace pq
