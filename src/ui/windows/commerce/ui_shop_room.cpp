/*
 * Runs and draws a shop room window: the owner and visitors as characters, a chat, and a scrolling
 * list of item bundles with prices. Setters store the names, looks, lines and rows that draw then
 * shows. The player's actions go the other way, as request packets; buying, offering or taking
 * back an item sends a request and leaves the rows as they are. Both lists work alike: an offset,
 * clamped to a limit, says where the view starts, and a bar is rebuilt from it whenever the list
 * changes. Only the owner can offer items or take them back, so those handlers check is_owner_
 * first.
 */
#include "ui/windows/commerce/ui_shop_room.h"

#include "app/core/rectangle.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/icon.h"
#include "ui/windows/notice/ui_enter_number.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace pq {

namespace {

// The rows: 42 pixels apart from y 186, clicked within x 5..195.
constexpr int16_t ROOM_ROW_LEFT = 5;
constexpr int16_t ROOM_ROW_RIGHT = 195;
constexpr int16_t ROOM_ROW_TOP = 186;
// The last pixel of the fifth row: (395 - 186) / 42 is 4, while 396 would already give 5.
constexpr int16_t ROOM_ROW_BOTTOM = 395;
constexpr int16_t ROOM_ROW_PITCH = 42;
// The chat field with a margin.
constexpr Rectangle<int16_t> ROOM_CHAT_HIT(229, 429, 512, 538);
constexpr int16_t ROOM_CHAT_X = 230;
constexpr int16_t ROOM_CHAT_TOP = 279;
constexpr int16_t ROOM_CHAT_BOTTOM = 515;
constexpr int16_t ROOM_CHAT_LINE_MIN = 14;
constexpr int16_t ROOM_CHAT_WIDTH = 258;
constexpr size_t ROOM_CHAT_FIELD_LIMIT = 28;
// The wheel moves the item list over this box, else the chat.
constexpr int16_t ROOM_WHEEL_LIST_RIGHT = 205;
constexpr int16_t ROOM_WHEEL_LIST_TOP = 180;
constexpr int16_t ROOM_WHEEL_LIST_BOTTOM = 399;
// Most items a bundle and highest price a bundle the prompts accept.
constexpr int32_t ROOM_BUNDLE_MAX = 2000;
constexpr int32_t ROOM_PRICE_MAX = 999999999;
constexpr uint8_t ROOM_EQUIP_TYPE = 1;

// The pixels a chat line takes in the view: its laid-out height, wrapped
// rows included, and never less than the minimum.
int32_t room_chat_line_height(const Text& line) {
    return std::max<int32_t>(line.height(), ROOM_CHAT_LINE_MIN);
}

// Kinds without a case of their own come out black, among them 0, which send_chat uses for the
// owner's echoed line.
Text::Color room_chat_color(uint8_t kind) {
    switch (kind) {
        case 1:
            return Text::LIGHT_BLUE;
        case 2:
            return Text::DARK_GREEN;
        case 3:
            return Text::ORANGE;
        default:
            return Text::BLACK;
    }
}

// The constructor and add_button both start from this node, so the button names given to
// add_button are relative to it.
NxNode room_art() {
    return nx_ui["UIWindow.img"]["PersonalShop"]["main"];
}

void send_room_request(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

// Sums of int16_t are int, which braces refuse to narrow; casting here lets callers pass
// expressions such as 184 + top.
Point<int16_t> room_point(int32_t x, int32_t y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

}  // namespace

UIShopRoom::UIShopRoom(SettingAccess setting, Text::Color title_color) : UIDragElementBase(setting, {}) {
    const NxNode art = room_art();
    // Loaded apart from the sprites because its size is needed below for the window's dimension.
    const Texture background(art["backgrnd"]);
    for (const char* name : {"backgrnd", "backgrnd2", "backgrnd3"})
        sprites.emplace_back(art[name]);
    select_texture_ = Texture(art["select"]);
    soldout_texture_ = Texture(art["soldout"]);

    room_title_ = Text(Text::BOLD_12, Text::CENTER, title_color);
    for (size_t slot = 0; slot < SLOTS; ++slot)
        name_texts_[slot] = Text(Text::REGULAR_11, Text::CENTER, slot == 0 ? Text::BLACK : Text::WHITE);

    chat_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(233, 425, 516, 534),
                            ROOM_CHAT_FIELD_LIMIT);
    // This callback and those of the two sliders capture this, so the window must stay at one
    // address for as long as they can run.
    chat_field_.set_enter_callback([this](std::string text) { send_chat(text); });
    chat_slider_ = Slider(16, Range(279, 500), 503, 1, 1,
                          [this](bool upwards) { scroll_chat(upwards ? -1 : 1); });
    item_slider_ = Slider(16, Range(184, 388), 198, ITEM_ROWS_SHOWN, 1,
                          [this](bool upwards) { scroll_items(upwards ? -1 : 1); });
    // One place more than the limit, since add_chat appends the new line before it drops the
    // oldest; the vector then never has to reallocate.
    chat_lines_.reserve(CHAT_LIMIT + 1);

    dimension = background.get_dimensions();
    drag_area = {dimension.x(), 20};
}

UIShopRoom::~UIShopRoom() = default;

// An id already in use gets the new button, and the old one is destroyed, which ends any pointer
// get_button gave out for it.
void UIShopRoom::add_button(uint16_t id, const char* node, bool active) {
    buttons[id] = std::make_unique<PelkoButton>(room_art()[node]);
    buttons[id]->set_active(active);
}

void UIShopRoom::set_button_active(uint16_t id, bool active) {
    if (auto it = buttons.find(id); it != buttons.end())
        it->second->set_active(active);
}

// Null for an unknown id. The map keeps ownership of the button.
const Button* UIShopRoom::get_button(uint16_t id) const {
    const auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

const std::string& UIShopRoom::get_name(uint8_t slot) const {
    // Gives an out-of-range slot an empty string that outlives the call, as the result is a
    // reference.
    static const std::string none;
    return slot < SLOTS ? names_[slot] : none;
}

void UIShopRoom::set_owner_name(const std::string& text) {
    room_title_.change_text(text + "'s Shop");
}

// Slot 0 is the owner and is set here too, although remove_visitor refuses to clear it.
void UIShopRoom::set_visitor(uint8_t slot, const LookEntry& look, const std::string& name) {
    if (slot >= SLOTS)
        return;
    looks_[slot] = CharLook(look);
    // Set after the assignment, which replaces the whole look and its stance with it.
    looks_[slot].set_stance(Stance::STAND1);
    occupied_[slot] = true;
    names_[slot] = name;
    name_texts_[slot].change_text(name);
}

void UIShopRoom::remove_visitor(uint8_t slot) {
    if (slot < 1 || slot >= SLOTS)
        return;
    // The old look stays in looks_; this flag alone keeps draw and update from using it.
    occupied_[slot] = false;
    names_[slot].clear();
    name_texts_[slot].change_text("");
}

// Each new line moves the view to the newest ones, even when the player had scrolled up. The limit
// is worked out after the oldest line is dropped, because dropping it shifts every index, and
// before the bar is rebuilt, because the bar reads it.
void UIShopRoom::add_chat(const std::string& text, uint8_t kind) {
    chat_lines_.emplace_back(Text::REGULAR_11, Text::LEFT, room_chat_color(kind), text, ROOM_CHAT_WIDTH);
    if (chat_lines_.size() > CHAT_LIMIT)
        chat_lines_.erase(chat_lines_.begin());
    chat_last_view_ = max_chat_offset();
    chat_offset_ = chat_last_view_;
    rebuild_chat_slider();
    rebuild_item_slider();
}

void UIShopRoom::clear_items() {
    item_offset_ = 0;
    items_.fill(ItemRow{});
    for (RowView& view : views_)
        view = RowView{};
    item_count_ = 0;
    // With -1 buy_selected sends nothing, so a choice from the old list cannot carry over to the
    // new one.
    selected_ = -1;
    rebuild_item_slider();
}

void UIShopRoom::set_item(uint8_t row, int32_t item_id, int16_t quantity, int32_t price) {
    if (row < ROWS) {
        items_[row] = ItemRow{item_id, quantity, price, false};
        // The count reaches up to the highest row set: row 3 in an empty list makes it 4. It
        // shrinks only in clear_items.
        if (row >= item_count_)
            item_count_ = static_cast<int8_t>(row + 1);
        // Drops the cached icon and texts, so row_view lays them out again from the new item.
        views_[row] = RowView{};
    }
    rebuild_item_slider();
}

// The cached view can stay, as draw_rows reads this flag from the row itself on every draw.
void UIShopRoom::mark_sold_out(uint8_t row) {
    if (row < ROWS)
        items_[row].sold_out = true;
}

// Walks back from the newest line, adding heights until the view's 236 pixels are exceeded. With
// 20 lines of 14 pixels, 16 take 224 and a 17th would make 238, so the result is 4. An empty chat
// gives 0.
int16_t UIShopRoom::max_chat_offset() const {
    // The first of the newest lines that fit the view together; the newest
    // itself always counts, however tall.
    size_t first = chat_lines_.size();
    int32_t used = 0;
    while (first > 0) {
        used += room_chat_line_height(chat_lines_[first - 1]);
        if (used > ROOM_CHAT_BOTTOM - ROOM_CHAT_TOP && first < chat_lines_.size())
            break;
        --first;
    }
    return static_cast<int16_t>(first);
}

// Decides both whether the bar is drawn and whether it gets the cursor, so a bar that is not shown
// takes no clicks.
bool UIShopRoom::chat_scrolls() const {
    return chat_last_view_ > 0;
}

int16_t UIShopRoom::max_item_offset() const {
    return static_cast<int16_t>(std::max<int32_t>(item_count_ - ITEM_ROWS_SHOWN, 0));
}

// The bars start where the lists stand, so the thumb shows the rows in view.
void UIShopRoom::rebuild_chat_slider() {
    // At least 1, so that an empty chat still gives the bar one row of one. With 20 lines and a
    // last view of 4 the bar gets 16 rows out of 20, which leaves 4 steps.
    const auto lines = static_cast<int16_t>(std::max<size_t>(chat_lines_.size(), 1));
    // The bar scrolls as many steps as the view has places above the newest lines.
    chat_slider_.set_rows_from(chat_offset_, static_cast<int16_t>(lines - chat_last_view_), lines);
}

void UIShopRoom::rebuild_item_slider() {
    const auto rows = static_cast<int16_t>(std::max<int32_t>(item_count_, 1));
    item_slider_.set_rows_from(item_offset_, ITEM_ROWS_SHOWN, rows);
}

// Leaves the bar alone: the bar's own callback comes through here, and send_scroll rebuilds it
// afterwards.
void UIShopRoom::scroll_chat(int32_t step) {
    chat_offset_ = static_cast<int16_t>(std::clamp<int32_t>(chat_offset_ + step, 0, chat_last_view_));
}

void UIShopRoom::scroll_items(int32_t step) {
    item_offset_ = static_cast<int16_t>(std::clamp<int32_t>(item_offset_ + step, 0, max_item_offset()));
}

// Gives the index in the list, not the place on screen: y 270 with an offset of 2 is (270 - 186) /
// 42 + 2 = 4. The result can lie past the last item, so callers compare it with item_count_.
int32_t UIShopRoom::row_at(Point<int16_t> relative) const {
    const int16_t dx = relative.x();
    const int16_t dy = relative.y();
    if (dx < ROOM_ROW_LEFT || dx > ROOM_ROW_RIGHT || dy < ROOM_ROW_TOP || dy > ROOM_ROW_BOTTOM)
        return -1;
    return (dy - ROOM_ROW_TOP) / ROOM_ROW_PITCH + item_offset_;
}

void UIShopRoom::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = get_position();
    room_title_.draw(DrawParams(at + room_point(dimension.x() / 2, 9)));
    draw_owner(at, alpha);
    // Starts at 1 because draw_owner has already dealt with slot 0.
    for (size_t slot = 1; slot < SLOTS; ++slot) {
        if (!occupied_[slot])
            continue;
        // Slot 1 stands at x 266, and each further slot 96 pixels to the right.
        const auto x = static_cast<int16_t>(170 + 96 * slot);
        looks_[slot].draw(DrawParams(at + room_point(x, 124)), alpha);
        name_texts_[slot].draw(DrawParams(at + room_point(x, 129)));
    }
    draw_chat(at);
    if (chat_scrolls())
        chat_slider_.draw(at);
    if (item_count_ > ITEM_ROWS_SHOWN)
        item_slider_.draw(at);
    chat_field_.draw_with_offset(at, {0, -5});
    draw_rows(at);
}

// Does not look at occupied_[0]; whether there is an owner to draw is the caller's decision.
void UIShopRoom::draw_owner_look(Point<int16_t> at, float alpha) const {
    looks_[0].draw(DrawParams(at + room_point(52, 127)), alpha);
}

void UIShopRoom::draw_owner_name(Point<int16_t> at) const {
    name_texts_[0].draw(DrawParams(at + room_point(49, 131)));
}

void UIShopRoom::draw_chat(Point<int16_t> at) const {
    int32_t y = ROOM_CHAT_TOP;
    for (size_t i = static_cast<size_t>(chat_offset_); i < chat_lines_.size(); ++i) {
        const Text& line = chat_lines_[i];
        // The same height that max_chat_offset adds up, so at the last offset the newest line fits
        // in the view.
        const int32_t height = room_chat_line_height(line);
        // A line taller than the whole view still shows from its top.
        if (y + height > ROOM_CHAT_BOTTOM && i > static_cast<size_t>(chat_offset_))
            break;
        line.draw(DrawParams(at + room_point(ROOM_CHAT_X, y)));
        y += height;
    }
}

void UIShopRoom::draw_rows(Point<int16_t> at) const {
    for (int32_t r = 0; r < ITEM_ROWS_SHOWN; ++r) {
        const int32_t index = item_offset_ + r;
        if (index >= item_count_)
            break;
        const int32_t top = ROOM_ROW_PITCH * r;
        // Drawn first so that the icon and texts lie over the highlight.
        if (index == selected_)
            select_texture_.draw(DrawParams(at + room_point(33, 184 + top)));
        const ItemRow& row = items_[static_cast<size_t>(index)];
        if (row.item_id <= 0)
            continue;
        const RowView& view = row_view(static_cast<size_t>(index));
        view.icon.draw(DrawParams(at + room_point(10, 216 + top)));
        view.item_line.draw(DrawParams(at + room_point(49, 185 + top)));
        view.price_line.draw(DrawParams(at + room_point(49, 199 + top)));
        if (row.sold_out)
            soldout_texture_.draw(DrawParams(at + room_point(10, 186 + top)));
    }
}

// Lays a row out the first time it is drawn and returns the cached result afterwards. Code that
// changes a row's item, quantity or price must reset its view, as set_item does, or the old texts
// stay on screen.
const UIShopRoom::RowView& UIShopRoom::row_view(size_t index) const {
    RowView& view = views_[index];
    if (view.laid_out)
        return view;
    // Set before the item data is checked, so an unknown item keeps its fallback text, such as
    // "#123  x5", and is not looked up on every draw.
    view.laid_out = true;
    const ItemRow& row = items_[index];
    const ItemData& data = ItemData::get(row.item_id);
    const std::string count = "  x" + std::to_string(row.quantity);
    std::string line;
    if (data.is_valid()) {
        view.icon = data.get_icon(false);
        line = data.get_name() + count;
    } else {
        line = "#" + std::to_string(row.item_id) + count;
    }
    view.item_line = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, line);
    view.price_line = Text(Text::REGULAR_11, Text::LEFT, Text::BLUE, std::to_string(row.price) + " gold");
    return view;
}

void UIShopRoom::update() {
    UIElement::update();
    chat_field_.update(get_position());
    update_owner();
    for (size_t slot = first_stepped_slot(); slot < SLOTS; ++slot)
        if (occupied_[slot])
            looks_[slot].update(8);
}

// Takes the focus from the chat field first, so it is not left focused in a hidden window.
void UIShopRoom::hide() {
    if (chat_field_.get_state() == Textfield::FOCUSED)
        chat_field_.set_state(Textfield::NORMAL);
    deactivate();
}

// The window closes at once, without waiting for an answer to the request.
void UIShopRoom::send_and_hide(ShopRoomAction action) {
    send_room_request(shop_room_action_packet(action));
    hide();
}

void UIShopRoom::buy_selected() {
    if (selected_ < 0 || selected_ >= static_cast<int8_t>(ROWS))
        return;
    const ItemRow& row = items_[static_cast<size_t>(selected_)];
    if (row.sold_out)
        return;
    send_room_request(shop_room_buy_packet(static_cast<uint8_t>(selected_), row.quantity));
}

void UIShopRoom::send_chat(const std::string& text) {
    if (text.empty())
        return;
    send_room_request(shop_room_chat_packet(text));
    // The owner's own line is added here only when echoes_own_chat() says so; visitors never get a
    // local copy of what they send.
    if (is_owner_ && echoes_own_chat())
        add_chat(UI::get().host().player_name() + " : " + text, 0);
    chat_field_.change_text("");
}

// The callback captures plain values and not the window, so it does not depend on the window still
// being there when the price is entered.
void UIShopRoom::ask_bundle_price(uint8_t type, int16_t slot, int16_t quantity) {
    UI::get().emplace<UIEnterNumber>(
        "Price per bundle?",
        [type, slot, quantity](int32_t price) {
            if (price > 0)
                send_room_request(shop_room_put_item_packet(type, slot, quantity, price));
        },
        ROOM_PRICE_MAX, 1);
}

// Every path returns true, also when the icon is turned down. An equip or a single item goes
// straight to the price as a bundle of 1; a stack first asks for the bundle size, and its answer
// opens the price prompt.
bool UIShopRoom::send_icon(const Icon& icon, Point<int16_t>) {
    if (!is_owner_)
        return true;
    const uint8_t type = icon.get_inventory_type();
    const int16_t slot = icon.get_slot();
    if (type == 0 || slot == 0)
        return true;
    // A count of 0 or less is treated as one item.
    const int32_t count = std::max<int32_t>(icon.get_count(), 1);
    if (type == ROOM_EQUIP_TYPE || count == 1) {
        ask_bundle_price(type, slot, 1);
        return true;
    }
    UI::get().emplace<UIEnterNumber>(
        "How many per bundle?",
        [type, slot, count](int32_t quantity) {
            // Checked against the count at the time of the drop. The prompt's own maximum is the
            // smaller of that count and 2000, so a stack of 50 offers up to 50, and the value fits
            // the int16_t cast.
            if (quantity > 0 && quantity <= count)
                ask_bundle_price(type, slot, static_cast<int16_t>(quantity));
        },
        std::min(count, ROOM_BUNDLE_MAX), 1);
    return true;
}

// Sends the list index, so with an offset of 2 the top row on screen is sent as 2.
void UIShopRoom::doubleclick(Point<int16_t> cursor) {
    if (!is_owner_)
        return;
    const int32_t row = row_at(cursor - get_position());
    if (row < 0 || row >= item_count_ || items_[static_cast<size_t>(row)].sold_out)
        return;
    send_room_request(shop_room_take_back_packet(take_back_action(), static_cast<int16_t>(row)));
}

Cursor::State UIShopRoom::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> relative = cursor - get_position();
    // The bars come first: while one reports anything but idle, rows, chat field and buttons do
    // not see the cursor.
    if (chat_scrolls()) {
        if (const Cursor::State state = chat_slider_.send_cursor(relative, clicked); state != Cursor::IDLE)
            return state;
    }
    if (item_count_ > ITEM_ROWS_SHOWN) {
        if (const Cursor::State state = item_slider_.send_cursor(relative, clicked); state != Cursor::IDLE)
            return state;
    }
    if (clicked) {
        const int32_t row = row_at(relative);
        // Clicks on empty rows or beside the list keep the earlier selection. There is no return
        // here, so the same click still unfocuses the chat and reaches the base class.
        if (row >= 0 && row < item_count_ && items_[static_cast<size_t>(row)].item_id > 0)
            selected_ = static_cast<int8_t>(row);
        if (ROOM_CHAT_HIT.contains(relative)) {
            chat_field_.set_state(Textfield::FOCUSED);
            return Cursor::CLICKING;
        }
        if (chat_field_.get_state() == Textfield::FOCUSED)
            chat_field_.set_state(Textfield::NORMAL);
    }
    return UIDragElementBase::send_cursor(clicked, cursor);
}

void UIShopRoom::send_scroll(double yoffset) {
    const Point<int16_t> relative = UI::get().get_cursor_position() - get_position();
    const int32_t step = yoffset > 0 ? -1 : 1;
    if (relative.x() < ROOM_WHEEL_LIST_RIGHT && relative.y() >= ROOM_WHEEL_LIST_TOP &&
        relative.y() <= ROOM_WHEEL_LIST_BOTTOM) {
        scroll_items(step);
        // Needed because scroll_items moves only the offset; without it the thumb would stay where
        // it was.
        rebuild_item_slider();
    } else {
        scroll_chat(step);
        rebuild_chat_slider();
    }
}

void UIShopRoom::send_key(int32_t, bool pressed, bool escape) {
    // Reacts to the press alone, so releasing Escape does not send a second leave request.
    if (escape && pressed)
        send_and_hide(ShopRoomAction::LEAVE);
}

}  // namespace pq
