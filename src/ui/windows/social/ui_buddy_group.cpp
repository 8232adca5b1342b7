/*
 * Shows a scrolling list of buddies with their groups and sends one request for each ticked buddy
 * to change group. Drawing rebuilds the rows and their screen rectangles from the player's buddy
 * list, and the cursor and double-click handlers test against the rectangles of the last draw.
 * Ticks are kept by buddy id, so they survive that rebuild. A group is chosen either through the
 * text field and OK or by a confirmed double-click, and both ways end in move_selected. While the
 * missing-name message is up, ticking and double-clicking are ignored and a button press or Escape
 * dismisses it first.
 */
#include "ui/windows/social/ui_buddy_group.h"

#include "character/social/buddy_list.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "render/solid_shapes.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/social/buddy_requests.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace pq {

namespace {

// Adds in 32 bits and clamps, so that a row far down a long list sticks to the edge of the 16-bit
// range instead of wrapping round into view: 100 + 40000 gives 32767.
Point<int16_t> group_point(Point<int16_t> p, int32_t x, int32_t y) {
    return {static_cast<int16_t>(std::clamp<int32_t>(p.x() + x, INT16_MIN, INT16_MAX)),
            static_cast<int16_t>(std::clamp<int32_t>(p.y() + y, INT16_MIN, INT16_MAX))};
}

// The buddy's group as the list holds it now; the default group when she
// has none or left.
const std::string& current_group(int32_t id) {
    // Static because the function returns a reference, which must outlive the call. The other
    // return refers to the list's own string, so use the result before the list changes.
    static const std::string default_group = DEFAULT_BUDDY_GROUP;
    if (const BuddyList* list = UI::get().host().player_buddylist()) {
        const auto entry = list->get_entries().find(id);
        if (entry != list->get_entries().end() && !entry->second.group.empty())
            return entry->second.group;
    }
    return default_group;
}

}  // namespace

UIBuddyGroup::UIBuddyGroup(Point<int16_t> at)
    : UIDragElement<PosBUDDYGROUP>(Point<int16_t>(WIDTH, 28)),
      group_field_(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(18, 240, 60, 76), 13) {
    // The opener's place counts only until the player has dragged the window.
    if (position == Point<int16_t>(0, 0))
        position = at;
    dimension = {WIDTH, HEIGHT};

    const NxNode art = nx_ui["UIWindow.img"]["UserList"]["Friend"];
    sprites.emplace_back(art["GroupMod"]["backgrnd"]);
    buttons[BT_OK] = std::make_unique<PelkoButton>(art["GroupMod"]["BtOk"], Point<int16_t>(70, 335));
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["GroupMod"]["BtCancel"], Point<int16_t>(140, 335));
    need_name_texture_ = Texture(art["Popup"]["NeedMessage"]);
    const NxNode check_box = nx_ui["UIWindow2.img"]["UserList"]["AddFriend"]["CheckBox"];
    box_texture_ = Texture(check_box["box"]);
    box_texture_.shift_origin({-22, -215});
    check_texture_ = Texture(check_box["check"]);
    check_texture_.shift_origin({-25, -218});

    for (std::size_t i = 0; i < VISIBLE_PLACES; ++i) {
        name_texts_[i] = Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY, "", 90);
        group_texts_[i] = Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY, "", 106);
    }
    group_field_.set_key_callback(KeyAction::ESCAPE, [this] { deactivate(); });
}

UIBuddyGroup::UIBuddyGroup() : UIBuddyGroup(Point<int16_t>(170, 100)) {}

void UIBuddyGroup::build_rows() const {
    const BuddyList* list = UI::get().host().player_buddylist();
    const std::size_t n = list != nullptr ? list->get_entries().size() : 0;
    // Computed in 32 bits: a list of thousands would overflow 16.
    const int32_t limit = std::max<int32_t>(0, (static_cast<int32_t>(std::min<std::size_t>(n, 100000)) -
                                                UNSCROLLED_ROWS) * ROW_PITCH);
    // Ten buddies allow a scroll of (10 - 7) * 21 = 63; seven or fewer allow none. The inner
    // minimum keeps the limit within the 16 bits of scroll_.
    scroll_ = static_cast<int16_t>(std::clamp<int32_t>(scroll_, 0, std::min<int32_t>(limit, INT16_MAX)));

    // Rows are overwritten in place so that their texts keep their storage.
    rows_.resize(n);
    // Without a list n is 0, so the rows are already emptied and the scroll is back at 0.
    if (list == nullptr)
        return;
    const Point<int16_t> p = get_position();
    int32_t i = 0;
    for (const auto& [id, entry] : list->get_entries()) {
        BuddyRow& row = rows_[static_cast<std::size_t>(i)];
        // Relative to the window's top. With a scroll of 21 the first row gets 124 - 21 = 103,
        // just above the band, and the second takes its place at 124.
        const int32_t top = FIRST_ROW - scroll_ + ROW_PITCH * i;
        row.id = id;
        row.name = entry.name;
        if (entry.group.empty())
            row.group = DEFAULT_BUDDY_GROUP;
        else
            row.group = entry.group;
        row.name_cell = Rectangle<int16_t>(group_point(p, 18, top), group_point(p, 126, top + ROW_HEIGHT));
        row.group_cell = Rectangle<int16_t>(group_point(p, 130, top), group_point(p, 240, top + ROW_HEIGHT));
        ++i;
    }
}

bool UIBuddyGroup::is_visible(const BuddyRow& row) const {
    // Both ends count. Unscrolled, the tops run 124, 145 and so on to 250, which makes seven rows,
    // as the next would be 271. When scrolled, tops from 107 to 254 fit eight, which is why
    // VISIBLE_PLACES is one more than UNSCROLLED_ROWS.
    const int32_t below = row.name_cell.top() - get_position().y();
    return below >= BAND_TOP && below <= BAND_BOTTOM;
}

void UIBuddyGroup::draw(float alpha) const {
    UIElement::draw(alpha);
    build_rows();
    const Point<int16_t> p = get_position();
    group_field_.draw(p);

    // Counts the visible rows, not the list index: the first row in the band uses text 0 even if
    // it is the twentieth buddy. The second half of the test below guards the text arrays against
    // overrun.
    std::size_t place = 0;
    for (const BuddyRow& row : rows_) {
        if (!is_visible(row) || place >= VISIBLE_PLACES)
            continue;
        Text& name_text = name_texts_[place];
        Text& group_text = group_texts_[place];
        ++place;
        const int16_t left = p.x();
        const int16_t top = row.name_cell.top();
        const Point<int16_t> corner(left, top);
        // Compares group names, so hovering one group cell lights up the visible rows of the whole
        // group.
        if (!hovered_group_.empty() && hovered_group_ == row.group)
            ColorBox(110, 14, Text::LIGHT_BLUE, 0.4f).draw(DrawParams(group_point(corner, 130, 9)));
        box_texture_.draw(DrawParams(group_point(corner, 18, 10)));
        if (selected_.count(row.id) != 0)
            check_texture_.draw(DrawParams(group_point(corner, 21, 13)));
        name_text.change_text(row.name);
        name_text.draw(DrawParams(group_point(corner, 36, 4)));
        group_text.change_text(current_group(row.id));
        group_text.draw(DrawParams(group_point(corner, 130, 4)));
    }

    if (popup_ == NEED_NAME && need_name_texture_.is_valid())
        need_name_texture_.draw(DrawParams(p));
}

void UIBuddyGroup::update() {
    UIElement::update();
    group_field_.update(get_position());
}

Cursor::State UIBuddyGroup::send_cursor(bool clicked, Point<int16_t> cursor) {
    // Clamping in group_point can put both corners of a cell on the same edge; such a collapsed
    // cell must not count as hit.
    const auto hits = [cursor](const Rectangle<int16_t>& r) { return !r.empty() && r.contains(cursor); };
    // Cleared before the search so that the highlight goes away once the cursor leaves the group
    // cells.
    hovered_group_.clear();
    for (const BuddyRow& row : rows_) {
        if (is_visible(row) && hits(row.group_cell)) {
            hovered_group_ = row.group;
            break;
        }
    }

    if (clicked && popup_ == NONE) {
        for (const BuddyRow& row : rows_) {
            if (is_visible(row) && hits(row.name_cell)) {
                // erase returns how many ids it removed. Zero means the buddy was not ticked, so
                // she is added; the click thus toggles the tick.
                if (!selected_.erase(row.id))
                    selected_.insert(row.id);
                return Cursor::CLICKING;
            }
        }
    }

    if (group_field_.get_state() == Textfield::NORMAL) {
        // IDLE means the field had no interest in the cursor, and the event goes on to the buttons
        // and dragging of the base class.
        const Cursor::State field = group_field_.send_cursor(cursor, clicked);
        if (field != Cursor::IDLE)
            return field;
    }
    return UIDragElementBase::send_cursor(clicked, cursor);
}

void UIBuddyGroup::doubleclick(Point<int16_t> cursor) {
    // With no ticks there is nobody to move, so no question is asked.
    if (popup_ != NONE || selected_.empty())
        return;
    for (const BuddyRow& row : rows_) {
        if (!is_visible(row) || row.group_cell.empty() || !row.group_cell.contains(cursor))
            continue;
        const std::size_t count = selected_.size();
        const std::string message = "Move " + std::to_string(count) + " buddy" + (count == 1 ? "" : "s") + " to '" +
                                    row.group + "'?";
        // The answer finds the window again: it may have been removed meanwhile.
        UI::get().emplace<UIYesNo>(message, [group = row.group](bool yes) {
            if (!yes)
                return;
            // Only the group name travels with the callback. The ticks are read from the window
            // when the answer arrives.
            if (UIBuddyGroup* window = UI::get().get_element<UIBuddyGroup>())
                window->move_selected(group);
        });
        return;
    }
}

void UIBuddyGroup::move_selected(const std::string& group) {
    if (const BuddyList* list = UI::get().host().player_buddylist()) {
        // The request carries a name, so each id is looked up again; a buddy who left the list
        // since she was ticked is skipped.
        for (int32_t id : selected_) {
            const auto entry = list->get_entries().find(id);
            if (entry != list->get_entries().end())
                UI::get().host().send_packet(BuddyAddPacket(entry->second.name, group));
        }
    }
    // Runs even when there is no list, so old ticks never carry over to the next move.
    selected_.clear();
}

Button::State UIBuddyGroup::button_pressed(uint16_t buttonid) {
    // The press that dismisses the message does nothing else: OK has to be pressed again to
    // submit.
    if (popup_ != NONE) {
        popup_ = NONE;
        return Button::NORMAL;
    }
    if (buttonid == BT_OK) {
        const std::string name = group_field_.get_text();
        if (name.empty()) {
            popup_ = NEED_NAME;
            return Button::NORMAL;
        }
        // With a name but no ticks, OK sends nothing and just closes the window.
        if (!selected_.empty())
            move_selected(name);
        deactivate();
    } else if (buttonid == BT_CANCEL) {
        deactivate();
    }
    return Button::NORMAL;
}

void UIBuddyGroup::send_scroll(double amount) {
    // A positive amount moves towards the top: from 42, an amount of 1 gives 21, and 0.5 gives
    // 31.5, cut to 31. A result that is not finite becomes 0, because std::clamp would pass NaN
    // through and converting that to an integer is undefined.
    const double moved = std::trunc(static_cast<double>(scroll_) - amount * ROW_PITCH);
    // Held in 16 bits; the next draw clamps it to the list.
    scroll_ = static_cast<int16_t>(std::clamp(std::isfinite(moved) ? moved : 0.0, double{INT16_MIN}, double{INT16_MAX}));
}

void UIBuddyGroup::send_key(int32_t, bool pressed, bool escape) {
    if (!pressed || !escape)
        return;
    // Escape works in two steps: the first closes the message, the next one the window.
    if (popup_ != NONE)
        popup_ = NONE;
    else
        deactivate();
}

}  // namespace pq
