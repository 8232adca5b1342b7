/*
 * Runs the trade window: it shows both sides' items, gold and chat, and sends the player's wishes
 * out as packets. Offering an item or gold changes nothing on screen by itself; set_item and
 * set_gold write the cells and sums, and draw and update turn them into icons and text when next
 * called. The confirm button works once set_partner has run, and confirming asks first, sends once
 * and opens a wait notice that set_partner_confirmed or show_result takes down. Prompts are
 * answered later, so they carry the room's serial, and asked_room finds that room again or drops
 * the answer.
 */
#include "ui/windows/commerce/ui_trade.h"

#include "app/string_utils.h"
#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/icon.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/chat/ui_report.h"
#include "ui/windows/commerce/trade_requests.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_wait_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr uint8_t TRADE_EQUIP_TYPE = 1;
constexpr int16_t TRADE_CELL_PITCH = 38;
constexpr int16_t TRADE_CELL_SIZE = 36;
constexpr int16_t TRADE_OWN_CELLS_X = 148;
constexpr int16_t TRADE_PARTNER_CELLS_X = 14;
constexpr int16_t TRADE_CELLS_Y = 150;
// The chat entry's reference box and where its text and caret go from it.
constexpr Rectangle<int16_t> TRADE_CHAT_BOX(241, 361, 176, 188);
constexpr int16_t TRADE_CHAT_TEXT_DX = 40;
constexpr int16_t TRADE_CHAT_TEXT_DY = 97;
constexpr int16_t TRADE_CHAT_CARET_DY = 104;
// A fixed estimate of one byte's width; the caret stops this far inside the box.
constexpr int16_t TRADE_CHAT_BYTE_WIDTH = 6;
constexpr int16_t TRADE_CHAT_CARET_MARGIN = 4;
constexpr uint16_t TRADE_CARET_BLINK_FRAMES = 30;
constexpr int16_t TRADE_CHAT_X = 280;
constexpr int16_t TRADE_CHAT_Y = 5;
constexpr int16_t TRADE_CHAT_PITCH = 12;
constexpr int16_t TRADE_CHAT_WIDTH = 200;

const char* const TRADE_TAKE_BACK_TEXT = "Items can't be taken back \xE2\x80\x94 press Cancel to reclaim them.";

NxNode trade_art() {
    return nx_ui["UIWindow2.img"]["TradingRoom"];
}

void send_trade_request(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

// Sums of int16_t values are computed as int, and Point's braces would reject the narrowing, so
// the cast is made here once for all callers.
Point<int16_t> trade_point(int32_t x, int32_t y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// Cells run left to right, three to a row, and p is relative to the window. Both edges count as
// inside: own cell 4 is column 1, row 1, so it covers x 186 to 222 and y 188 to 224. The pitch is
// 2 more than the size, so neighbouring cells never share a point; x 185 belongs to none.
bool in_trade_cell(Point<int16_t> p, int16_t left, size_t cell) {
    const auto column = static_cast<int16_t>(cell % 3);
    const auto row = static_cast<int16_t>(cell / 3);
    const int32_t x = left + TRADE_CELL_PITCH * column;
    const int32_t y = TRADE_CELLS_Y + TRADE_CELL_PITCH * row;
    return p.x() >= x && p.x() <= x + TRADE_CELL_SIZE && p.y() >= y && p.y() <= y + TRADE_CELL_SIZE;
}

// Uses the same column and row split as in_trade_cell, so a new pitch or column count has to be
// changed in both. Own cell 4 gives x 148 + 2 + 38 = 188 and y 182 + 38 = 220.
Point<int16_t> trade_icon_point(int16_t left, size_t cell) {
    return trade_point(left + 2 + TRADE_CELL_PITCH * static_cast<int32_t>(cell % 3),
                       182 + TRADE_CELL_PITCH * static_cast<int32_t>(cell / 3));
}

// Serials start at 1 and grow with each window built, so a later window can be told from an
// earlier one even if it takes its place in the UI.
uint64_t next_room_serial() {
    static uint64_t rooms_built = 0;
    return ++rooms_built;
}

}  // namespace

UITrade::UITrade() : serial_(next_room_serial()) {
    const NxNode art = trade_art();
    // The first layer is also kept apart from the sprites: its size sets the window's dimension,
    // and an empty one later tells draw to write the button labels itself.
    if (const NxNode backgrnd = art["backgrnd"]) {
        background_ = Texture(backgrnd);
        sprites.emplace_back(backgrnd);
        for (const char* name : {"backgrnd2", "backgrnd3"})
            if (const NxNode more = art[name])
                sprites.emplace_back(more);
    }
    const Point<int16_t> size = background_.get_dimensions();
    dimension = size.x() == 0 || size.y() == 0 ? Point<int16_t>(DEFAULT_WIDTH, DEFAULT_HEIGHT) : size;
    const int16_t w = dimension.x();
    const int16_t h = dimension.y();

    add_button(BT_TRADE, "BtTrade", trade_point(w / 2 - 80, h - 35), {70, 24});
    add_button(BT_RESET, "BtReset", trade_point(w / 2 + 10, h - 35), {70, 24});
    // With no fallback size, these two buttons are simply absent when their art is missing, so
    // code that looks up a button by id has to allow for that.
    add_button(BT_ENTER, "BtEnter", {}, {});
    add_button(BT_CLAME, "BtClame", {}, {});
    add_button(BT_COIN, "BtCoin", {148, 247}, {120, 20});
    // The direct lookup relies on BT_TRADE having a fallback size, which makes add_button store a
    // button with or without art. It stays disabled until set_partner runs.
    buttons[BT_TRADE]->set_state(Button::DISABLED);

    own_name_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, UI::get().host().player_name());
    partner_name_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);
    own_gold_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, "0");
    partner_gold_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, "0");
    status_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, WAIT_TEXT);
    confirmed_ = Text(Text::REGULAR_11, Text::LEFT, Text::GREEN, "Confirmed");
    confirm_label_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE, "Confirm");
    cancel_label_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE, "Cancel");
    chat_mirror_ = Text(Text::REGULAR_11, Text::LEFT, Text::SKY_BLUE, "", 0, false);
    caret_ = ColorBox(2, 11, Text::SKY_BLUE, 1.0f);
    // add_chat appends before it trims, so the list briefly holds one line over the limit; the
    // extra place avoids a reallocation then.
    chat_lines_.reserve(CHAT_LIMIT + 1);

    drag_area = {w, 20};

    // The field's own text gets an opacity of zero. What the player sees is chat_mirror_ and
    // caret_, which draw places itself so that long text can slide left.
    chat_field_ =
        Textfield(Text::REGULAR_11, Text::LEFT, Text::SKY_BLUE, Text::SKY_BLUE, 0.0f, TRADE_CHAT_BOX, CHAT_FIELD_LIMIT);
    // The field is a member of the window, so its callbacks can capture this. The yes/no and
    // number prompts are separate UI elements and capture a serial instead.
    chat_field_.set_enter_callback([this](const std::string&) { send_chat(); });
    // The entry holds the keyboard, so Escape reaches the window through it.
    chat_field_.set_key_callback(KeyAction::ESCAPE, [this] { cancel(); });
    chat_field_.set_state(Textfield::FOCUSED);
}

UITrade::~UITrade() = default;

// Uses the art node if it has children, otherwise an invisible-art area of the given place and
// size. A fallback width of zero means no button is made.
void UITrade::add_button(uint16_t id, const char* node, Point<int16_t> fallback, Point<int16_t> fallback_size) {
    const NxNode source = trade_art()[node];
    if (source.size() > 0)
        buttons[id] = std::make_unique<PelkoButton>(source);
    else if (fallback_size.x() > 0)
        buttons[id] = std::make_unique<AreaButton>(fallback, fallback_size);
}

// Gives null for a button that was not built.
const Button* UITrade::get_button(uint16_t id) const {
    const auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

// An index past the end is clamped to the last cell rather than refused.
const TradeSlot& UITrade::get_cell(bool partner, size_t cell) const {
    auto& cells = partner ? partner_cells_ : own_cells_;
    return laid_out(cells[std::min(cell, CELLS - 1)]);
}

// Builds a cell's icon and texts the first time they are needed and marks the slot, so later draws
// cost nothing. An empty slot stays unmarked. An item without valid data is still marked, with a
// blank name and no icon, so its data is not looked up again at each draw.
const TradeSlot& UITrade::laid_out(TradeSlot& slot) {
    if (slot.laid_out || slot.item_id == 0)
        return slot;
    slot.laid_out = true;
    const ItemData& data = ItemData::get(slot.item_id);
    std::string name;
    if (data.is_valid()) {
        slot.icon = data.get_icon(false);
        name = data.get_name();
    }
    // Cut at a character boundary: a name never ends in half a character.
    if (name.size() > NAME_BYTES)
        name = utf8_cut(name, NAME_BYTES) + "..";
    slot.name = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, name);
    slot.count_text = Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY,
                           slot.count >= 2 ? "x" + std::to_string(slot.count) : "");
    return slot;
}

// Opens the way to confirming: until partner_joined_ is set, ask_confirm only writes a status
// line. The name kept here also serves the result messages and the report window.
void UITrade::set_partner(uint8_t, const std::string& name, const LookEntry& look) {
    partner_name_ = name;
    partner_name_text_.change_text(name);
    status_.change_text("Trading with " + name);
    partner_look_ = CharLook(look);
    partner_joined_ = true;
    // The button must not come back to life once this side has confirmed.
    if (!own_confirmed_)
        if (auto it = buttons.find(BT_TRADE); it != buttons.end())
            it->second->set_state(Button::NORMAL);
}

// Cells count from 0 here, unlike on the wire, and an index out of range is ignored.
void UITrade::set_item(bool partner, uint8_t cell, int32_t item_id, int16_t count) {
    if (cell >= CELLS)
        return;
    TradeSlot& slot = (partner ? partner_cells_ : own_cells_)[cell];
    // Starting from a fresh slot also clears its laid_out mark; without that, the old item's icon
    // and name would stay on screen.
    slot = TradeSlot{};
    slot.item_id = item_id;
    slot.count = count;
}

// Stores the sum only; the text follows at the next update.
void UITrade::set_gold(bool partner, int32_t gold) {
    (partner ? partner_gold_ : own_gold_) = gold;
}

// The flag is set even when this side has not confirmed yet, so draw can show the partner's mark.
// The notice part applies only while confirm's own wait is pending.
void UITrade::set_partner_confirmed() {
    partner_confirmed_ = true;
    if (!waiting_)
        return;
    waiting_ = false;
    // A prompt the player opened since then stays.
    UI& ui = UI::get();
    // The notice is recognised by its text, so another wait notice is left alone. Focus returns to
    // the chat entry only if the trade window is still up.
    if (auto* wait = ui.get_element<UIWaitNotice>(); wait && wait->is_active() && wait->get_message() == WAIT_TEXT) {
        ui.remove(NOTICE);
        if (is_active())
            chat_field_.set_state(Textfield::FOCUSED);
    }
}

// A line counts as the player's own if it starts with the player's name followed by " :". For a
// player called Ann, "Ann : hi" is drawn in blue, while "Anna : hi" has an "a" where the space
// should be and stays black. An empty player name matches nothing.
void UITrade::add_chat(const std::string& line) {
    const std::string name = UI::get().host().player_name();
    const bool own = !name.empty() && line.size() >= name.size() + 2 && line.compare(0, name.size(), name) == 0 &&
                     line.compare(name.size(), 2, " :") == 0;
    chat_lines_.emplace_back(Text::REGULAR_11, Text::LEFT, own ? Text::SKY_BLUE : Text::BLACK, line,
                             TRADE_CHAT_WIDTH);
    // The oldest line goes first, so the list keeps its order and draw can place each line by its
    // index.
    if (chat_lines_.size() > CHAT_LIMIT)
        chat_lines_.erase(chat_lines_.begin());
}

// Codes without a case of their own get the general ending, and a decline is worded without a name
// if the partner's is not known.
std::string UITrade::result_text(uint8_t code, const std::string& partner) {
    switch (code) {
        case 1:
            return "The trade was cancelled \xE2\x80\x94 the other player did not respond.";
        case 2:
            return partner.empty() ? "The other player declined or cancelled the trade."
                                   : partner + " declined or cancelled the trade.";
        case 7:
            return "Trade completed successfully.";
        case 8:
            return "The trade could not be completed.";
        case 9:
            return "Trade failed \xE2\x80\x94 that would exceed a one-of-a-kind item limit.";
        case 12:
            return "The trade failed because a player changed maps.";
        case 13:
            return "The trade failed due to a data error.";
        default:
            return "The trade has ended.";
    }
}

// Unlike set_partner_confirmed, this removes the notice without checking its text, since a
// question about an ended trade has no use. The window itself is not hidden here.
void UITrade::show_result(uint8_t code) {
    waiting_ = false;
    UI::get().remove(NOTICE);
    show_chat_line(result_text(code, partner_name_), code == 7 ? ChatLineType::NORMAL : ChatLineType::ERROR);
}

// The chat entry gives up the keyboard before the window goes inactive, or typing would still go
// to a hidden field.
void UITrade::hide() {
    if (chat_field_.get_state() == Textfield::FOCUSED)
        chat_field_.set_state(Textfield::NORMAL);
    deactivate();
}

void UITrade::confirm() {
    if (own_confirmed_)
        return;
    // Set before anything is sent, so a second answer returns above and the confirmation goes out
    // once.
    own_confirmed_ = true;
    send_trade_request(trade_action_packet(TradeAction::CONFIRM));
    if (auto it = buttons.find(BT_TRADE); it != buttons.end())
        it->second->set_state(Button::DISABLED);
    UI::get().emplace<UIWaitNotice>(WAIT_TEXT);
    waiting_ = true;
}

// Sends the cancellation and hides at once, without waiting for a reply. Escape comes straight
// here, while the cancel button asks first.
void UITrade::cancel() {
    send_trade_request(trade_action_packet(TradeAction::CANCEL));
    hide();
}

// The text is not added to the chat list here; own lines show up when add_chat is handed them. An
// empty entry sends nothing.
void UITrade::send_chat() {
    const std::string text = chat_field_.get_text();
    if (text.empty())
        return;
    send_trade_request(trade_chat_packet(text));
    chat_field_.change_text("");
}

void UITrade::ask_confirm() {
    if (!partner_joined_) {
        status_.change_text("Waiting for the other player to accept...");
        return;
    }
    if (own_confirmed_)
        return;
    // The lambda holds the serial, not this, because the room may be hidden or replaced before the
    // player answers.
    UI::get().emplace<UIYesNo>("Are you sure you want to trade?", [room = serial_](bool yes) {
        if (UITrade* trade = yes ? asked_room(room) : nullptr)
            trade->confirm();
    });
}

void UITrade::offer_gold() {
    if (own_confirmed_)
        return;
    const Inventory* inventory = UI::get().host().player_inventory();
    const int64_t gold = inventory ? inventory->get_gold() : 0;
    // The purse is 64 bits wide but the prompt and packet take 32, so 3,000,000,000 is offered as
    // at most 2,147,483,647. A missing inventory counts as no gold, and then no prompt opens.
    const auto most = static_cast<int32_t>(std::min<int64_t>(gold, std::numeric_limits<int32_t>::max()));
    if (most < 1)
        return;
    UI::get().emplace<UIEnterNumber>(
        "How much gold would you like to trade?",
        [room = serial_](int32_t amount) {
            if (asked_room(room) != nullptr)
                send_trade_request(trade_gold_packet(amount));
        },
        most, 1);
}

// Gives the window a prompt was opened for, or null if it is gone, hidden or replaced by a newer
// room. Each delayed answer has to pass through here before it acts, or it could confirm or fill a
// different trade.
UITrade* UITrade::asked_room(uint64_t serial) {
    UITrade* room = UI::get().get_element<UITrade>();
    return room != nullptr && room->serial_ == serial && room->is_active() ? room : nullptr;
}

void UITrade::open_report() {
    // A report left open for someone else is not the partner's: it goes,
    // and the partner's is built in its place. The partner's own report is
    // shown or hidden again, as the button toggles.
    UI& ui = UI::get();
    if (const UIReport* shown = ui.get_element<UIReport>(); shown != nullptr && shown->get_name() != partner_name_)
        ui.remove(UIReport::TYPE);
    ui.emplace<UIReport>(partner_name_);
}

Button::State UITrade::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_TRADE:
            ask_confirm();
            // The returned state is worked out after ask_confirm and repeats the rule of
            // set_partner and confirm; a plain NORMAL would enable the button too early or again
            // after confirming.
            return partner_joined_ && !own_confirmed_ ? Button::NORMAL : Button::DISABLED;
        case BT_RESET:
            UI::get().emplace<UIYesNo>("Are you sure you want to cancel?", [room = serial_](bool yes) {
                if (UITrade* trade = yes ? asked_room(room) : nullptr)
                    trade->cancel();
            });
            break;
        case BT_ENTER:
            send_chat();
            break;
        case BT_CLAME:
            open_report();
            break;
        case BT_COIN:
            offer_gold();
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

// Returns the cell under a window-relative point, or -1. partner is written only on a hit, so
// callers check the index first. The partner's columns end at x 14 + 76 + 36 = 126 and the own
// ones begin at 148, so a point never matches both grids.
int32_t UITrade::slot_at(Point<int16_t> relative, bool& partner) const {
    for (size_t i = 0; i < CELLS; ++i) {
        if (in_trade_cell(relative, TRADE_OWN_CELLS_X, i)) {
            partner = false;
            return static_cast<int32_t>(i);
        }
        if (in_trade_cell(relative, TRADE_PARTNER_CELLS_X, i)) {
            partner = true;
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Turns a dropped icon into an offer for the own cell under the cursor. Drops elsewhere, or on the
// partner's side, do nothing. Neither the icon nor the cell is changed here; the cell fills when
// set_item is called.
bool UITrade::send_icon(const Icon& icon, Point<int16_t> cursor) {
    const uint8_t type = icon.get_inventory_type();
    const int16_t slot = icon.get_slot();
    if (type == 0 || slot == 0)
        return true;
    bool partner = false;
    const int32_t index = slot_at(cursor - get_position(), partner);
    if (index < 0 || partner)
        return true;
    // A count of zero or less is treated as one, so such an icon skips the prompt and is sent as a
    // single item.
    const int16_t count = std::max<int16_t>(icon.get_count(), 1);
    // The wire counts the cells from 1, both ways.
    const auto cell = static_cast<uint8_t>(index + 1);
    // Equipment and single items need no question about the amount.
    if (type == TRADE_EQUIP_TYPE || count == 1) {
        send_trade_request(trade_put_item_packet(type, slot, 1, cell));
        return true;
    }
    UI::get().emplace<UIEnterNumber>(
        "How many would you like to trade?",
        [room = serial_, type, slot, cell](int32_t amount) {
            if (asked_room(room) != nullptr)
                send_trade_request(trade_put_item_packet(type, slot, static_cast<int16_t>(amount), cell));
        },
        count, 1);
    return true;
}

// Only a filled cell on the player's own side brings up the hint; nothing is sent.
void UITrade::doubleclick(Point<int16_t> cursor) {
    bool partner = false;
    const int32_t index = slot_at(cursor - get_position(), partner);
    if (index >= 0 && !partner && own_cells_[static_cast<size_t>(index)].item_id != 0)
        status_.change_text(TRADE_TAKE_BACK_TEXT);
}

Cursor::State UITrade::send_cursor(bool clicked, Point<int16_t> cursor) {
    // Typed characters always go to the trade chat.
    if (chat_field_.get_state() != Textfield::FOCUSED)
        chat_field_.set_state(Textfield::FOCUSED);
    return UIDragElementBase::send_cursor(clicked, cursor);
}

// The key codes 0 to 3 double as indexes into the menu entries, so the range check must come
// before the lookup. The cast gives null when the current state is not the in-game one, and the
// key is then ignored.
void UITrade::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape) {
        cancel();
        return;
    }
    // The equipment, item, stats and skill windows, opened beside the trade.
    if (keycode < 0 || keycode > 3)
        return;
    const UIStateGame::MenuEntry& entry = UIStateGame::menu_entry(keycode);
    if (auto* game = dynamic_cast<UIStateGame*>(&UI::get().get_state()); game && entry.open)
        entry.open(*game);
}

// Shifts the text left by as much as the caret would overrun the box. With left at 100, limit at
// 176 and 15 bytes typed, the caret would be at 190, so the text starts at 86 and its end meets
// the caret at 176. Widths are counted in bytes, as in chat_caret_x, and the two formulas must
// change together.
int16_t UITrade::chat_text_x() const {
    const Point<int16_t> at = get_position();
    const int32_t left = at.x() + TRADE_CHAT_BOX.left() + TRADE_CHAT_TEXT_DX;
    const int32_t caret = left + TRADE_CHAT_BYTE_WIDTH * static_cast<int32_t>(chat_field_.get_text().size());
    const int32_t limit = at.x() + TRADE_CHAT_BOX.right() - TRADE_CHAT_CARET_MARGIN;
    return static_cast<int16_t>(caret > limit ? left - (caret - limit) : left);
}

int16_t UITrade::chat_caret_x() const {
    const Point<int16_t> at = get_position();
    const int32_t left = at.x() + TRADE_CHAT_BOX.left() + TRADE_CHAT_TEXT_DX;
    const int32_t caret = left + TRADE_CHAT_BYTE_WIDTH * static_cast<int32_t>(chat_field_.get_text().size());
    const int32_t limit = at.x() + TRADE_CHAT_BOX.right() - TRADE_CHAT_CARET_MARGIN;
    return static_cast<int16_t>(std::min(caret, limit));
}

// Later calls paint over earlier ones, so the base class draws sprites and buttons first. Though
// const, this advances the blink counter, refreshes the chat mirror and may lay out cells.
void UITrade::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = get_position();
    if (const CharLook* own = UI::get().host().player_look())
        own->draw_at(at + trade_point(223, 115), false, Stance::STAND1, Expression::DEFAULT);
    if (partner_joined_)
        partner_look_.draw_at(at + trade_point(59, 115), true, Stance::STAND1, Expression::DEFAULT);
    partner_name_text_.draw(DrawParams(at + trade_point(34, 115)));
    own_name_.draw(DrawParams(at + trade_point(208, 115)));

    for (size_t k = 0; k < chat_lines_.size(); ++k)
        chat_lines_[k].draw(
            DrawParams(at + trade_point(TRADE_CHAT_X, TRADE_CHAT_Y + TRADE_CHAT_PITCH * static_cast<int32_t>(k))));

    const int16_t top = static_cast<int16_t>(at.y() + TRADE_CHAT_BOX.top());
    ++draw_counter_;
    // Blinking follows draw calls, not time: calls 1 to 29 show the caret, 30 to 59 hide it, 60 to
    // 89 show it again.
    if ((draw_counter_ / TRADE_CARET_BLINK_FRAMES) % 2 == 0)
        caret_.draw(DrawParams(trade_point(chat_caret_x(), top + TRADE_CHAT_CARET_DY)));
    chat_mirror_.change_text(chat_field_.get_text());
    chat_mirror_.draw(DrawParams(trade_point(chat_text_x(), top + TRADE_CHAT_TEXT_DY)));

    for (size_t i = 0; i < CELLS; ++i) {
        const TradeSlot& own = laid_out(own_cells_[i]);
        if (own.item_id != 0 && own.icon.is_valid())
            own.icon.draw(DrawParams(at + trade_icon_point(TRADE_OWN_CELLS_X, i)));
        const TradeSlot& theirs = laid_out(partner_cells_[i]);
        if (theirs.item_id != 0 && theirs.icon.is_valid())
            theirs.icon.draw(DrawParams(at + trade_icon_point(TRADE_PARTNER_CELLS_X, i)));
    }

    own_gold_text_.draw(DrawParams(at + trade_point(183, 257)));
    partner_gold_text_.draw(DrawParams(at + trade_point(49, 257)));
    if (own_confirmed_)
        confirmed_.draw(DrawParams(at + trade_point(148, 277)));
    if (partner_confirmed_)
        confirmed_.draw(DrawParams(at + trade_point(14, 277)));

    // Without background art the labels name the two fallback areas. Each sits at its area's
    // middle: the left one starts at w / 2 - 80 and is 70 wide, which gives w / 2 - 45.
    if (background_.get_dimensions().x() == 0) {
        const int16_t w = dimension.x();
        const int16_t h = dimension.y();
        confirm_label_.draw(DrawParams(at + trade_point(w / 2 - 45, h - 30)));
        cancel_label_.draw(DrawParams(at + trade_point(w / 2 + 45, h - 30)));
    }
}

// shown remembers the sum last laid out, so each side needs its own.
void UITrade::update_gold_text(Text& text, int32_t gold, int32_t& shown) {
    // Laid out again only when the sum changed: the step allocates nothing.
    if (gold == shown)
        return;
    shown = gold;
    // Widened to 64 bits first because the lowest int32_t has no positive counterpart in 32 bits.
    // The sign is added after the separators, so they are placed among digits alone.
    std::string digits = std::to_string(std::abs(int64_t{gold}));
    add_thousands_separators(digits);
    text.change_text(gold < 0 ? "-" + digits : digits);
}

void UITrade::update() {
    UIElement::update();
    update_gold_text(own_gold_text_, own_gold_, own_gold_shown_);
    update_gold_text(partner_gold_text_, partner_gold_, partner_gold_shown_);
    // The entry is given the window's position on each update, so it follows when the window is
    // dragged.
    chat_field_.update(get_position());
}

}  // namespace pq
