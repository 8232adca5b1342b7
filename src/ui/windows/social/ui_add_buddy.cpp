/*
 * Collects a buddy's name, group, nickname and memo in a window and submits them. draw() also
 * rebuilds the group rows and the selector's area in screen coordinates, and send_cursor() tests
 * clicks against those, so clicks are judged by the last drawn frame. focus() keeps one text field
 * focused at a time. Enter walks from field to field and ends in submit(), which sends the add
 * request and then stores nickname and memo for a buddy already in the list.
 */
#include "ui/windows/social/ui_add_buddy.h"

#include "character/social/buddy_list.h"
#include "character/social/buddy_memos.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "render/solid_shapes.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/social/buddy_requests.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace pq {

namespace {

constexpr Point<int16_t> DEFAULT_POSITION = {270, 180};
// Tops of the fields relative to the window. Fields, hints and click distances share them; the
// range of clicks accepted in send_cursor() is written there in its own numbers.
constexpr int16_t NAME_LINE = 72;
constexpr int16_t NICKNAME_LINE = 96;
constexpr int16_t MEMO_LINE = 122;
// The middle of a field's text below its top: the caret runs from 8 to 20.
constexpr int16_t TEXT_MIDDLE = 14;

// Clamped to the int16_t range, so 32760 + 22 gives 32767 and does not wrap to a negative
// coordinate.
Point<int16_t> add_window_point(Point<int16_t> p, int32_t x, int32_t y) {
    return {static_cast<int16_t>(std::clamp<int32_t>(p.x() + x, INT16_MIN, INT16_MAX)),
            static_cast<int16_t>(std::clamp<int32_t>(p.y() + y, INT16_MIN, INT16_MAX))};
}

Textfield make_field(int16_t top, std::size_t limit) {
    return Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(22, 234, top, int16_t(top + 14)),
                     limit);
}

}  // namespace

// The other constructors lead here. An empty group becomes the default one, so group_ is never
// empty when it is sent.
UIAddBuddy::UIAddBuddy(const std::string& name, const std::string& group, Point<int16_t> at)
    : UIDragElement<PosADDBUDDY>(Point<int16_t>(WIDTH, 22)),
      name_hint_(Text::REGULAR_11, Text::LEFT, Text::BLACK, "Please enter a character name."),
      nickname_hint_(Text::REGULAR_11, Text::LEFT, Text::BLACK, "Please enter a nickname."),
      memo_hint_(Text::REGULAR_11, Text::LEFT, Text::BLACK, "Memo (optional)"),
      group_label_(Text::REGULAR_11, Text::LEFT, Text::BLACK),
      row_label_(Text::REGULAR_11, Text::LEFT, Text::BLACK),
      name_field_(make_field(NAME_LINE, NAME_LIMIT)),
      nickname_field_(make_field(NICKNAME_LINE, NICKNAME_LIMIT)),
      memo_field_(make_field(MEMO_LINE, MEMO_LIMIT)),
      group_(group.empty() ? DEFAULT_BUDDY_GROUP : group) {
    // The opener's place counts only until the player has dragged the window.
    if (position == Point<int16_t>(0, 0))
        position = at;
    dimension = {WIDTH, HEIGHT};

    const NxNode art = nx_ui["UIWindow2.img"]["UserList"]["AddFriend"];
    sprites.emplace_back(art["backgrnd"]);
    sprites.emplace_back(art["bar"]);
    box_texture_ = Texture(art["CheckBox"]["box"]);
    check_texture_ = Texture(art["CheckBox"]["check"]);
    buttons[BT_OK] = std::make_unique<PelkoButton>(art["BtOK"]);
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancel"]);

    if (!name.empty())
        name_field_.change_text(name);

    // The callbacks capture this, which stays valid because the fields that hold them are members
    // of the same window.
    const auto close = [this] { deactivate(); };
    name_field_.set_enter_callback([this](const std::string&) { focus(nickname_field_); });
    nickname_field_.set_enter_callback([this](const std::string&) { focus(memo_field_); });
    memo_field_.set_enter_callback([this](const std::string&) { submit(); });
    for (Textfield* field : {&name_field_, &nickname_field_, &memo_field_})
        field->set_key_callback(KeyAction::ESCAPE, close);

    focus(name.empty() ? name_field_ : nickname_field_);
}

UIAddBuddy::UIAddBuddy(const std::string& name, const std::string& group)
    : UIAddBuddy(name, group, DEFAULT_POSITION) {}

UIAddBuddy::UIAddBuddy(Point<int16_t> at) : UIAddBuddy("", "", at) {}

UIAddBuddy::UIAddBuddy() : UIAddBuddy("", "", DEFAULT_POSITION) {}

// The other fields leave the focus first, so at most one is FOCUSED afterwards. send_cursor()
// counts on that when it stops at the first focused field.
void UIAddBuddy::focus(Textfield& field) {
    for (Textfield* other : {&name_field_, &nickname_field_, &memo_field_})
        if (other != &field)
            other->set_state(Textfield::NORMAL);
    field.set_state(Textfield::FOCUSED);
}

// The default group goes in before the list is read, so it is offered even without a buddy list.
// Entries with an empty group text add no row.
void UIAddBuddy::build_group_rows() const {
    group_rows_.clear();
    group_names_.clear();
    group_names_.emplace_back(DEFAULT_BUDDY_GROUP);
    if (const BuddyList* list = UI::get().host().player_buddylist())
        for (const auto& [id, entry] : list->get_entries())
            if (!entry.group.empty())
                group_names_.push_back(entry.group);
    // std::string orders by unsigned bytes, a prefix first.
    std::sort(group_names_.begin(), group_names_.end());
    // unique() drops only neighbouring duplicates, so it needs the sort before it: Guild, Default
    // Group, Guild becomes Default Group, Guild.
    group_names_.erase(std::unique(group_names_.begin(), group_names_.end()), group_names_.end());

    const Point<int16_t> p = get_position();
    // Names past MAX_GROUP_ROWS in sorted order are not offered. A group passed in by the opener
    // still stays in group_ until another row is picked.
    const std::size_t count = std::min(group_names_.size(), MAX_GROUP_ROWS);
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t top = 74 + 16 * static_cast<int32_t>(i);
        group_rows_.push_back({group_names_[i], Rectangle<int16_t>(add_window_point(p, 22, top), add_window_point(p, 234, top + 16))});
    }
}

void UIAddBuddy::draw(float alpha) const {
    UIElement::draw(alpha);
    // Also runs while the list is closed, so the rows are ready for the first click after it
    // opens, and they move along when the window is dragged.
    build_group_rows();
    const Point<int16_t> p = get_position();

    if (name_field_.get_state() != Textfield::FOCUSED && name_field_.empty())
        name_hint_.draw(DrawParams(add_window_point(p, 22, NAME_LINE)));
    if (nickname_field_.get_state() != Textfield::FOCUSED && nickname_field_.empty())
        nickname_hint_.draw(DrawParams(add_window_point(p, 22, NICKNAME_LINE)));
    if (memo_field_.get_state() != Textfield::FOCUSED && memo_field_.empty())
        memo_hint_.draw(DrawParams(add_window_point(p, 22, MEMO_LINE)));
    for (const Textfield* field : {&name_field_, &nickname_field_, &memo_field_})
        field->draw_with_offset(p, {4, 0});

    group_label_.change_text(group_ + (dropdown_open_ ? "  (click to close)" : "  (click to choose)"));
    group_label_.draw(DrawParams(add_window_point(p, 22, 54)));
    selector_area_ = Rectangle<int16_t>(add_window_point(p, 16, 56), add_window_point(p, 234, 72));

    // Drawn last, so the open list lies over the fields.
    if (!dropdown_open_ || group_rows_.empty())
        return;
    ColorBox(212, static_cast<int16_t>(16 * group_rows_.size() + 2), Text::DARK_BROWN, 0.94f)
        .draw(DrawParams(add_window_point(p, 22, 73)));
    for (const GroupRow& row : group_rows_) {
        const Point<int16_t> corner = row.bounds.get_left_top();
        const bool chosen = row.name == group_;
        if (chosen)
            ColorBox(212, 16, Text::WHITE, 0.95f).draw(DrawParams(corner));
        box_texture_.draw(DrawParams(add_window_point(corner, 4, 3)));
        if (chosen)
            check_texture_.draw(DrawParams(add_window_point(corner, 7, 6)));
        row_label_.change_color(chosen ? Text::BLACK : Text::WHITE);
        row_label_.change_text(row.name);
        row_label_.draw(DrawParams(add_window_point(corner, 22, -1)));
    }
}

void UIAddBuddy::update() {
    UIElement::update();
    const Point<int16_t> p = get_position();
    name_field_.update(p);
    nickname_field_.update(p);
    memo_field_.update(p);
}

Cursor::State UIAddBuddy::send_cursor(bool clicked, Point<int16_t> cursor) {
    const auto hits = [cursor](const Rectangle<int16_t>& r) { return !r.empty() && r.contains(cursor); };
    // While the list is open it takes every call: a click on a row picks it, any other click only
    // closes the list, and neither fields nor buttons see it.
    if (dropdown_open_) {
        if (!clicked)
            return Cursor::CANCLICK;
        for (const GroupRow& row : group_rows_) {
            if (hits(row.bounds)) {
                group_ = row.name;
                dropdown_open_ = false;
                return Cursor::CLICKING;
            }
        }
        dropdown_open_ = false;
        return hits(selector_area_) ? Cursor::CLICKING : Cursor::CANCLICK;
    }

    const Point<int16_t> p = get_position();
    if (clicked) {
        // The selector is tested before the fields because its area, 56 to 72, overlaps the field
        // range that begins at 66.
        if (hits(selector_area_)) {
            dropdown_open_ = true;
            return Cursor::CLICKING;
        }
        const int32_t x = cursor.x() - p.x();
        const int32_t d = cursor.y() - p.y();
        if (x >= 22 && x <= 234 && d >= 66 && d <= 192) {
            // Measured to the middle of each field's line of text, which a
            // field draws from 8 pixels below its top down past its bottom:
            // measured to the tops, the lower half of a line took the click
            // to the next field.
            const int32_t to_name = std::abs(d - (NAME_LINE + TEXT_MIDDLE));
            const int32_t to_nickname = std::abs(d - (NICKNAME_LINE + TEXT_MIDDLE));
            const int32_t to_memo = std::abs(d - (MEMO_LINE + TEXT_MIDDLE));
            // The middles are 86, 110 and 136, and a tie goes to the upper field: up to 98 picks
            // the name, 99 to 123 the nickname, from 124 the memo. At 100 the distances are 14, 10
            // and 36, so the nickname gets the click.
            if (to_name <= to_nickname && to_name <= to_memo)
                focus(name_field_);
            else if (to_nickname <= to_memo)
                focus(nickname_field_);
            else
                focus(memo_field_);
            return Cursor::CLICKING;
        }
    }

    for (Textfield* field : {&name_field_, &nickname_field_, &memo_field_}) {
        if (field->get_state() == Textfield::FOCUSED) {
            field->send_cursor(cursor, clicked);
            break;
        }
    }
    return UIDragElementBase::send_cursor(clicked, cursor);
}

Button::State UIAddBuddy::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK)
        submit();
    else if (buttonid == BT_CANCEL)
        deactivate();
    return Button::NORMAL;
}

// Escape closes one layer at a time: an open list first, the window on the next press.
void UIAddBuddy::send_key(int32_t, bool pressed, bool escape) {
    if (!pressed || !escape)
        return;
    if (dropdown_open_)
        dropdown_open_ = false;
    else
        deactivate();
}

void UIAddBuddy::submit() {
    // An empty name sends nothing and leaves the window open.
    const std::string name = name_field_.get_text();
    if (name.empty())
        return;
    UI::get().host().send_packet(BuddyAddPacket(name, group_));

    const std::string& nickname = nickname_field_.get_text();
    const std::string& memo = memo_field_.get_text();
    // Nickname and memo are not in the packet. They are stored under the id of the first entry
    // whose name matches exactly; without a match nothing is stored. When both are empty, set() is
    // not called.
    if (!nickname.empty() || !memo.empty()) {
        if (const BuddyList* list = UI::get().host().player_buddylist()) {
            for (const auto& [id, entry] : list->get_entries()) {
                if (entry.name == name) {
                    BuddyMemos::get().set(id, nickname, memo);
                    break;
                }
            }
        }
    }
    deactivate();
}

}  // namespace pq
