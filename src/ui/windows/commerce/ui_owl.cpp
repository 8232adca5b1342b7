/*
 * Lets the player search for an item by name or id and then lists the shops that sell it. In
 * search mode, update rebuilds the suggestions when the field's text changes and lays out the side
 * panel; a confirmed search sends the slot and item the window was opened with. The results reach
 * set_results, which switches to result mode, where first_row_ marks the page and a double-click
 * or link visits a shop. shown_list_ holds whatever the side panel lists: suggestions, the
 * server's items, categories or one category's items.
 */
#include "ui/windows/commerce/ui_owl.h"

#include "app/core/configuration.h"
#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "net/handlers/world/owl_result_handler.h"
#include "net/packet_reader.h"
#include "render/draw_params.h"
#include "render/solid_shapes.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/commerce/owl_requests.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr int16_t PANEL_WIDTH = 205;
// The band of result rows, measured from the window's top: 355 - 172 = 183, and 183 / 23 gives 7,
// so the cursor maps to rows 0 to 7 of a page.
constexpr int16_t RESULT_TOP = 172;
constexpr int16_t RESULT_BOTTOM = 355;
constexpr int16_t RESULT_ROW_HEIGHT = 23;

bool owl_in(int16_t value, int16_t low, int16_t high) {
    return value >= low && value <= high;
}

void send_owl_request(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

// The id a typed text names: digits are the id itself (0 when it does not
// fit 32 bits); a name is looked up in the index, an exact name first.
int32_t resolve_owl_text(const std::string& text) {
    // An empty text would pass this test too, but from_chars finds no digits in it and the answer
    // is 0. 2147483648 is out of range and gives 0 as well.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int32_t id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        return error == std::errc() && end == text.data() + text.size() ? id : 0;
    }
    const std::string lower = owl_lower(text);
    const std::vector<OwlNameEntry>& index = owl_name_index();
    // Exact matches get a whole pass of their own, so a longer name earlier in the index that
    // merely contains the text cannot win. Entries with id 0 are passed over in both passes.
    for (const OwlNameEntry& entry : index)
        if (entry.name == lower && entry.id != 0)
            return entry.id;
    for (const OwlNameEntry& entry : index)
        if (entry.id != 0 && entry.name.find(lower) != std::string::npos)
            return entry.id;
    return 0;
}

}  // namespace

UIOwl::UIOwl(int16_t slot, int32_t owl_item_id)
    : UIDragElement<PosOWL>(),
      slot_(slot),
      owl_item_id_(owl_item_id),
      label_(Text::REGULAR_11, Text::LEFT, Text::BLACK) {
    const NxNode art = nx_ui["UIWindow.img"]["itemSearch"];
    const NxNode basic = nx_ui["Basic.img"];
    search_background_ = Texture(art["backgrnd"]);
    result_background_ = Texture(art["resultback"]);
    panel_background_ = Texture(art["searchback"]);
    info_icon_ = Texture(art["BtInfo"]);
    link_normal_ = Texture(art["BtLink"]["normal"]["0"]);
    link_mouseover_ = Texture(art["BtLink"]["mouseOver"]["0"]);
    checkbox_unchecked_ = Texture(basic["CheckBox"]["0"]);
    checkbox_checked_ = Texture(basic["CheckBox"]["1"]);

    buttons[BT_SEARCH] = std::make_unique<PelkoButton>(art["BtSearch"], Point<int16_t>(178, 77));
    buttons[BT_LEFT] = std::make_unique<PelkoButton>(art["BtLeft"], Point<int16_t>(414, 24));
    buttons[BT_RIGHT] = std::make_unique<PelkoButton>(art["BtRight"], Point<int16_t>(430, 24));
    buttons[BT_SEARCH2] = std::make_unique<PelkoButton>(art["BtSearch2"], Point<int16_t>(381, 248));
    buttons[BT_SERVER_LIST] = std::make_unique<PelkoButton>(art["BtGo"], Point<int16_t>(196, 218));
    buttons[BT_CATEGORIES] = std::make_unique<PelkoButton>(art["BtGo"], Point<int16_t>(196, 243));
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(basic["BtClose3"], Point<int16_t>(230, 5));
    buttons[BT_HIDE] = std::make_unique<PelkoButton>(basic["BtHide"], Point<int16_t>(430, 6));
    buttons[BT_OK] = std::make_unique<PelkoButton>(art["BtOK"], Point<int16_t>(190, 397));
    // These belong to the side panel or the result mode; layout_search_mode and set_results turn
    // them on later.
    for (const uint16_t id : {BT_LEFT, BT_RIGHT, BT_SEARCH2, BT_HIDE, BT_OK})
        set_button_active(id, false);

    search_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(22, 168, 73, 89),
                              SEARCH_LIMIT);
    // The callback ignores the text it is handed, as search reads the field itself.
    search_field_.set_enter_callback([this](std::string) { search(); });
    search_field_.set_state(Textfield::FOCUSED);

    dimension = search_background_.get_dimensions();
    drag_area = {search_background_.width(), 20};

    send_owl_request(owl_opened_packet());
}

UIOwl::~UIOwl() = default;

std::string UIOwl::cut_column(const std::string& text, size_t limit) {
    // The text has to be shorter than limit to stay whole. With limit 10, nine characters pass
    // unchanged and ten become the first eight plus two dots. limit must be at least 2, or the
    // subtraction below wraps around.
    if (utf8_length(text) < limit)
        return text;
    return utf8_head(text, limit - 2) + "..";
}

const Button* UIOwl::get_button(uint16_t id) const {
    auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

void UIOwl::set_button_active(uint16_t id, bool active_now) {
    auto it = buttons.find(id);
    if (it != buttons.end())
        it->second->set_active(active_now);
}

// A new list starts at its first page with nothing selected, as an old page or row could lie past
// the end of a shorter list.
void UIOwl::show_list(std::vector<NameEntry> list, bool categories) {
    shown_list_ = std::move(list);
    category_mode_ = categories;
    list_page_ = 0;
    list_selected_ = -1;
}

void UIOwl::refresh_suggestions() {
    const std::string& text = search_field_.get_text();
    // Without this check every update would put the suggestions back over a server or category
    // list. Such a list stays until the text itself changes.
    if (text == last_text_)
        return;
    last_text_ = text;
    suggestions_.clear();
    // Shorter text leaves the suggestions empty, which closes the panel at the next layout.
    if (utf8_length(text) >= 2) {
        const std::string lower = owl_lower(text);
        for (const NameEntry& entry : owl_name_index()) {
            if (entry.name.find(lower) == std::string::npos)
                continue;
            suggestions_.push_back(entry);
            if (suggestions_.size() >= MAX_SUGGESTIONS)
                break;
        }
    }
    show_list(suggestions_, false);
}

void UIOwl::update() {
    UIElement::update();
    search_field_.update(position);
    // Runs before the layout so that the panel opens or closes in the same update as the text
    // change.
    refresh_suggestions();
    // The early return keeps layout_search_mode from moving the paging buttons back and
    // reactivating what set_results turned off.
    if (result_mode_) {
        dimension = result_background_.get_dimensions();
        return;
    }
    layout_search_mode();
}

void UIOwl::layout_search_mode() {
    const bool shown = !shown_list_.empty();
    dimension = search_background_.get_dimensions();
    if (shown)
        dimension = {static_cast<int16_t>(dimension.x() + PANEL_WIDTH), dimension.y()};
    buttons[BT_LEFT]->set_position({414, 24});
    buttons[BT_RIGHT]->set_position({430, 24});
    set_button_active(BT_LEFT, shown);
    set_button_active(BT_RIGHT, shown);
    set_button_active(BT_SEARCH2, shown && !category_mode_);
    set_button_active(BT_SERVER_LIST, true);
    set_button_active(BT_CATEGORIES, true);
    set_button_active(BT_HIDE, shown);
}

void UIOwl::search() {
    const std::string text = search_field_.get_text();
    if (text.empty())
        return;
    const int32_t id = resolve_owl_text(text);
    if (id == 0) {
        show_status_line(Text::RED, "No item matching '" + text + "' was found.");
        return;
    }
    const std::string name = ItemData::get(id).get_name();
    // The prompt takes the keys: Return then answers it instead of
    // searching again.
    if (search_field_.get_state() == Textfield::FOCUSED)
        search_field_.set_state(Textfield::NORMAL);
    // The answer comes after this function has returned, so the callback holds copies of the slot
    // and ids and not the window, which may be closed by then.
    const int16_t slot = slot_;
    const int32_t owl_item = owl_item_id_;
    UI::get().emplace<UIYesNo>("Would you like to search for [" + name +
                                   "]? The Zev iz Ozuzevo will disappear if there's a search result after pressing OK.",
                               [slot, owl_item, id](bool yes) {
                                   if (yes)
                                       send_owl_request(owl_search_packet(slot, owl_item, id));
                               });
}

void UIOwl::read_results(int32_t item_id, PacketReader& reader) {
    set_results(item_id, read_owl_results(reader));
}

void UIOwl::set_results(int32_t item_id, std::vector<ShopRow> rows) {
    searched_item_id_ = item_id;
    results_ = std::move(rows);
    first_row_ = 0;
    // The checkbox ticked in search mode takes effect here. The sort is stable, so shops of equal
    // value keep the order they arrived in: values 5, 3, 5 become 3, then the first 5, then the
    // second.
    if (sort_by_value_)
        std::stable_sort(results_.begin(), results_.end(),
                         [](const ShopRow& a, const ShopRow& b) { return a.sort_value < b.sort_value; });
    result_mode_ = true;
    search_field_.set_state(Textfield::DISABLED);
    dimension = result_background_.get_dimensions();
    drag_area = {result_background_.width(), 20};
    for (const uint16_t id : {BT_SEARCH, BT_SEARCH2, BT_SERVER_LIST, BT_CATEGORIES, BT_CLOSE, BT_HIDE})
        set_button_active(id, false);
    set_button_active(BT_OK, true);
    // The same two buttons page the side list and the results, so they move to their place on the
    // result page.
    buttons[BT_LEFT]->set_position({155, 369});
    buttons[BT_RIGHT]->set_position({263, 369});
    set_button_active(BT_LEFT, true);
    set_button_active(BT_RIGHT, true);
}

void UIOwl::set_server_items(const std::vector<int32_t>& ids) {
    server_items_.clear();
    for (const int32_t id : ids) {
        const ItemData& item = ItemData::get(id);
        // Ids without valid item data get no row. A list already on show is a copy, so new items
        // appear at the next press of the server list button.
        if (item.is_valid())
            server_items_.push_back({item.get_name(), id});
    }
}

Button::State UIOwl::button_pressed(uint16_t buttonid) {
    const auto list_size = static_cast<int32_t>(shown_list_.size());
    switch (buttonid) {
    case BT_SEARCH:
        search();
        break;
    case BT_LEFT:
        if (result_mode_) {
            if (first_row_ > 7)
                first_row_ = static_cast<int16_t>(first_row_ - RESULT_ROWS);
        } else if (list_page_ > 0) {
            --list_page_;
        }
        break;
    case BT_RIGHT:
        if (result_mode_) {
            // The page turns only when the next one has a first row, so the last page is never
            // followed by an empty one.
            if (int32_t{first_row_} + RESULT_ROWS < static_cast<int32_t>(results_.size()))
                first_row_ = static_cast<int16_t>(first_row_ + RESULT_ROWS);
        } else if (list_page_ + 1 < (list_size + LIST_ROWS - 1) / LIST_ROWS) {
            ++list_page_;
        }
        break;
    case BT_SEARCH2:
        if (!category_mode_) {
            if (list_selected_ >= 0 && list_selected_ < list_size)
                pick_row(list_selected_);
            search();
        }
        break;
    case BT_SERVER_LIST:
        show_list(server_items_, false);
        break;
    case BT_CATEGORIES: {
        std::vector<NameEntry> categories;
        // Category rows carry id 0 since they name no item; a click on one opens its items.
        for (const std::string& name : owl_category_names())
            categories.push_back({name, 0});
        show_list(std::move(categories), true);
        break;
    }
    case BT_CLOSE:
    case BT_OK:
        deactivate();
        break;
    case BT_HIDE:
        // last_text_ stays as it is, so the panel remains closed until the text changes or a list
        // button is pressed.
        shown_list_.clear();
        suggestions_.clear();
        category_mode_ = false;
        list_page_ = 0;
        list_selected_ = -1;
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

void UIOwl::pick_row(int16_t row) {
    const std::string name = shown_list_[static_cast<size_t>(row)].name;
    search_field_.change_text(name);
    // Marking the name as seen keeps refresh_suggestions from replacing the list the player picked
    // from.
    last_text_ = name;
}

// Takes an index into all results, not into the page; the caller must have checked it, as
// result_row_at does.
void UIOwl::visit(int16_t row) const {
    const ShopRow& shop = results_[static_cast<size_t>(row)];
    send_owl_request(owl_visit_packet(shop.visit_a, shop.visit_b));
}

int16_t UIOwl::result_row_at(Point<int16_t> relative) const {
    if (!owl_in(relative.y(), RESULT_TOP, RESULT_BOTTOM))
        return -1;
    // With first_row_ 0, y 200 gives (200 - 172) / 23 = 1, the second row. The band test above
    // matters: y 160 would otherwise round towards zero and hit row 0.
    const int32_t row = (relative.y() - RESULT_TOP) / RESULT_ROW_HEIGHT + first_row_;
    return row < static_cast<int32_t>(results_.size()) ? static_cast<int16_t>(row) : int16_t{-1};
}

void UIOwl::doubleclick(Point<int16_t> cursor) {
    if (!result_mode_)
        return;
    const Point<int16_t> relative = cursor - position;
    if (!owl_in(relative.x(), 14, 424))
        return;
    // The channel plays no part here: the server answers a visit to
    // another channel's shop with its own refusal.
    const int16_t row = result_row_at(relative);
    if (row >= 0)
        visit(row);
}

Cursor::State UIOwl::send_cursor(bool clicked, Point<int16_t> cursor) {
    // Hover is worked out afresh on every call, so a row stops being lit once the cursor leaves
    // it.
    list_hover_ = -1;
    link_hover_ = -1;
    const Point<int16_t> relative = cursor - position;
    const int16_t x = relative.x();
    const int16_t y = relative.y();
    if (!result_mode_) {
        if (search_field_.get_state() == Textfield::NORMAL) {
            const Cursor::State state = search_field_.send_cursor(cursor, clicked);
            if (state != Cursor::IDLE)
                return state;
        }
        const bool shown = !shown_list_.empty();
        // At y 70 on the first page this is (70 - 36) / 16 = 2, the third row. The value means
        // something only inside the bounds tested next.
        const int32_t row = list_page_ * LIST_ROWS + (y - 36) / 16;
        if (shown && owl_in(x, 252, 448) && owl_in(y, 36, 243) && row < static_cast<int32_t>(shown_list_.size())) {
            list_hover_ = static_cast<int16_t>(row);
            if (!category_mode_)
                UI::get().show_item(Tooltip::SHOP, shown_list_[static_cast<size_t>(row)].id);
            if (!clicked)
                return Cursor::CANCLICK;
            if (category_mode_) {
                // The category's items are fetched before show_list replaces the list that holds
                // its name.
                show_list(owl_category_items(shown_list_[static_cast<size_t>(row)].name), false);
            } else {
                list_selected_ = static_cast<int16_t>(row);
                pick_row(list_selected_);
            }
            return Cursor::CLICKING;
        }
        UI::get().clear_tooltip(Tooltip::SHOP);
        if (clicked && shown && owl_in(x, 258, 276) && owl_in(y, 249, 266)) {
            // Only the flag flips here; it orders the rows when set_results next runs.
            sort_by_value_ = !sort_by_value_;
            return Cursor::CLICKING;
        }
    } else {
        const int16_t row = result_row_at(relative);
        // The offset from the top of the row under the cursor: y 200 gives 200 - (172 + 23 * 1) =
        // 5. The limits 16 and 18 below leave a row's lowest pixels out of the icon and link
        // areas.
        const int16_t dy = static_cast<int16_t>(y - (RESULT_TOP + RESULT_ROW_HEIGHT * ((y - RESULT_TOP) / RESULT_ROW_HEIGHT)));
        if (row >= 0 && owl_in(x, 308, 365) && dy <= 16) {
            UI::get().show_item(Tooltip::SHOP, searched_item_id_);
            return Cursor::CANCLICK;
        }
        // The link works only for shops on the player's own channel, the same rows for which
        // shown_row sets link.
        if (row >= 0 && owl_in(x, 368, 427) && dy <= 18 &&
            int32_t{results_[static_cast<size_t>(row)].channel} == int32_t{Configuration::get().get_channel()}) {
            link_hover_ = row;
            if (!clicked)
                return Cursor::CANCLICK;
            visit(row);
            return Cursor::CLICKING;
        }
        UI::get().clear_tooltip(Tooltip::SHOP);
    }
    return UIDragElement<PosOWL>::send_cursor(clicked, cursor);
}

void UIOwl::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

std::string UIOwl::list_page_text() const {
    const auto size = static_cast<int32_t>(shown_list_.size());
    // The row count is rounded up to whole pages. An empty list would read 1/0, but
    // draw_search_mode returns before asking for it.
    return std::to_string(list_page_ + 1) + "/" + std::to_string((size + LIST_ROWS - 1) / LIST_ROWS);
}

std::string UIOwl::result_page_text() const {
    const auto count = static_cast<int32_t>(results_.size());
    // At least one page is reported, so an empty result reads [1/1].
    return "[" + std::to_string(first_row_ / RESULT_ROWS + 1) + "/" +
           std::to_string(std::max(1, (count + RESULT_ROWS - 1) / RESULT_ROWS)) + "]";
}

std::string UIOwl::no_shops_text() const {
    return results_.empty() ? "No shops are selling this item right now." : "";
}

std::string UIOwl::searched_item_name() const {
    const ItemData& item = ItemData::get(searched_item_id_);
    return item.is_valid() ? item.get_name() : "#" + std::to_string(searched_item_id_);
}

int16_t UIOwl::rows_on_page() const {
    const auto left = static_cast<int32_t>(results_.size()) - first_row_;
    return static_cast<int16_t>(std::clamp<int32_t>(left, 0, RESULT_ROWS));
}

UIOwl::ShownRow UIOwl::shown_row(int16_t k) const {
    // k counts from the page's first row and must stay below rows_on_page(); at() throws
    // std::out_of_range for an index past the results.
    const ShopRow& row = results_.at(static_cast<size_t>(first_row_ + k));
    ShownRow shown;
    shown.text1 = cut_column(row.text1, 10);
    shown.text2 = cut_column(row.text2, 12);
    shown.number1 = std::to_string(row.number1);
    shown.sort_value = std::to_string(row.sort_value);
    shown.number2 = std::to_string(row.number2);
    shown.link = int32_t{row.channel} == int32_t{Configuration::get().get_channel()};
    // Channels are numbered from 0, so channel 4 is shown as "Ch. 5".
    if (!shown.link)
        shown.channel_text = "Ch. " + std::to_string(int32_t{row.channel} + 1);
    return shown;
}

// One label is reused for all the window's texts. Its width is returned so that a caller can place
// the next piece of a line right after this one.
int16_t UIOwl::draw_label(Point<int16_t> at, Point<int16_t> offset, const std::string& text,
                          Text::Color color) const {
    label_.change_color(color);
    label_.change_text(text);
    label_.draw(DrawParams(at + offset));
    return label_.width();
}

void UIOwl::draw(float alpha) const {
    const Point<int16_t> at = position;
    if (result_mode_)
        draw_result_mode(at);
    else
        draw_search_mode(at);
    // Drawn last so that the buttons lie on top of the mode's background.
    draw_buttons(alpha);
}

void UIOwl::draw_search_mode(Point<int16_t> at) const {
    search_background_.draw(DrawParams(at));
    search_field_.draw(at);
    if (shown_list_.empty())
        return;
    panel_background_.draw(DrawParams(at + Point<int16_t>(248, 0)));
    (sort_by_value_ ? checkbox_checked_ : checkbox_unchecked_).draw(DrawParams(at + Point<int16_t>(262, 251)));
    const auto size = static_cast<int32_t>(shown_list_.size());
    for (int32_t i = 0; i < LIST_ROWS; ++i) {
        const int32_t row = list_page_ * LIST_ROWS + i;
        if (row >= size)
            break;
        const auto y = static_cast<int16_t>(38 + 16 * i);
        const bool lit = row == list_selected_ || row == list_hover_;
        if (lit)
            ColorBox(190, 15, Text::BLUE, 0.75f).draw(DrawParams(at + Point<int16_t>(254, y)));
        draw_label(at, {262, y}, shown_list_[static_cast<size_t>(row)].name, lit ? Text::WHITE : Text::BLACK);
    }
    draw_label(at, {384, 24}, list_page_text(), Text::BLACK);
}

void UIOwl::draw_result_mode(Point<int16_t> at) const {
    result_background_.draw(DrawParams(at));
    const std::string item_name = searched_item_name();
    int16_t x = 26;
    // x grows by the width of each piece: were the first 100 wide, the item name would start at
    // 126, and the last piece 5 pixels after the name ends.
    x = static_cast<int16_t>(x + draw_label(at, {x, 66}, "Search results for ", Text::BLACK));
    x = static_cast<int16_t>(x + draw_label(at, {x, 66}, item_name, Text::RED) + 5);
    draw_label(at, {x, 66}, "that you entered.", Text::BLACK);
    x = 26;
    x = static_cast<int16_t>(x + draw_label(at, {x, 82}, "Total of ", Text::BLACK));
    x = static_cast<int16_t>(x + draw_label(at, {x, 82}, std::to_string(results_.size()), Text::RED) + 5);
    draw_label(at, {x, 82}, "results available.", Text::BLACK);
    draw_label(at, {26, 98}, "You may not use \"GO\" if the store is either on a different channel or closed.",
               Text::RED);

    for (int16_t k = 0; k < rows_on_page(); ++k) {
        const ShownRow row = shown_row(k);
        const auto y = static_cast<int16_t>(174 + RESULT_ROW_HEIGHT * k);
        draw_label(at, {16, y}, row.text1, Text::BLACK);
        draw_label(at, {96, y}, row.text2, Text::BLACK);
        draw_label(at, {189, y}, row.number1, Text::BLACK);
        draw_label(at, {224, y}, row.sort_value, Text::ORANGE);
        draw_label(at, {277, y}, row.number2, Text::BLACK);
        info_icon_.draw(DrawParams(at + Point<int16_t>(308, y)));
        if (row.link) {
            // Falls back to the normal picture when the hover one is not valid.
            const bool lit = first_row_ + k == link_hover_ && link_mouseover_.is_valid();
            (lit ? link_mouseover_ : link_normal_).draw(DrawParams(at + Point<int16_t>(368, static_cast<int16_t>(y - 1))));
        } else {
            draw_label(at, {378, y}, row.channel_text, Text::RED);
        }
    }
    if (results_.empty())
        draw_label(at, {80, 250}, no_shops_text(), Text::RED);
    draw_label(at, {205, 367}, result_page_text(), Text::BLACK);
}

}  // namespace pq
