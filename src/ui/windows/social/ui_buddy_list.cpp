/*
 * Keeps a sorted copy of the player's buddy list and draws its first rows with their status and
 * channel. Each update calls refresh, which refills and sorts the rows, drops a selection whose
 * buddy has gone and rewrites the title. A click maps to a row by its height in the window and
 * stores that buddy's id, which the remove button later uses. Adding opens another window, while
 * removal asks first and sends its packet from the answer.
 */
#include "ui/windows/social/ui_buddy_list.h"

#include "character/social/buddy_list.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/social/buddy_requests.h"
#include "ui/windows/social/ui_add_buddy.h"

#include <algorithm>
#include <memory>

namespace pq {

UIBuddyList::UIBuddyList() : UIDragElement<PosBUDDYLIST>() {
    const NxNode main = nx_ui["UIWindow2.img"]["UserList"]["Main"];
    const NxNode friend_art = nx_ui["UIWindow2.img"]["UserList"]["Friend"];
    sprites.emplace_back(main["backgrnd"]);
    sprites.emplace_back(main["backgrnd2"]);
    sprites.emplace_back(main["Friend"]["title"]);

    // The background art sets the window's size, and with it the place of the close button and the
    // width of the drag area.
    const Point<int16_t> size = Texture(main["backgrnd"]).get_dimensions();
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"],
                                                      Point<int16_t>(static_cast<int16_t>(size.x() - 18), 7));
    buttons[BT_ADD_FRIEND] = std::make_unique<PelkoButton>(main["Friend"]["BtAddFriend"]);
    buttons[BT_REMOVE] = std::make_unique<PelkoButton>(main["Friend"]["BtAddGroup"]);

    for (std::size_t i = 0; i < SHOWN_ROWS; ++i) {
        row_backgrounds_[i] = Texture(friend_art["friend" + std::to_string(i)]);
        names_[i] = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
        channels_[i] = Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY);
    }
    status_icons_[0] = Texture(friend_art["icon0"]);
    status_icons_[1] = Texture(friend_art["icon1"]);
    line_ = Texture(friend_art["line"]);
    strip_ = Texture(friend_art["buttonbg"]);
    title_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);

    dimension = size;
    drag_area = {size.x(), 20};
    // Fills the rows and title at once, so that a draw before the first update already has them.
    refresh();
}

bool UIBuddyList::compare_rows(const BuddyRow& a, const BuddyRow& b) {
    // Two equal rows must compare false in both directions, since std::sort needs a strict order.
    if (a.online != b.online)
        return a.online;
    // std::string compares its bytes as unsigned values.
    return a.name < b.name;
}

std::string UIBuddyList::channel_text(const BuddyRow& row) {
    if (!row.online)
        return "Offline";
    // Widened to 64 bits before the addition, so that the largest 32-bit channel cannot overflow.
    return "Ch." + std::to_string(static_cast<int64_t>(row.channel) + 1);
}

void UIBuddyList::refresh() {
    const BuddyList* list = UI::get().host().player_buddylist();
    std::size_t count = 0;
    std::size_t online = 0;
    if (list != nullptr) {
        // Rows are overwritten in place so that their names keep their storage.
        rows_.resize(list->get_entries().size());
        for (const auto& [id, entry] : list->get_entries()) {
            BuddyRow& row = rows_[count++];
            row.id = id;
            row.name = entry.name;
            row.channel = entry.channel;
            row.online = entry.is_online();
            if (row.online)
                ++online;
        }
    }
    // Empties the rows when there is no list, as count is then 0; otherwise the size already
    // matches.
    rows_.resize(count);
    std::sort(rows_.begin(), rows_.end(), compare_rows);

    // Must follow the refill: a buddy who has left the list loses the selection, and the remove
    // button then has nothing to act on.
    if (selected_ && std::none_of(rows_.begin(), rows_.end(), [this](const BuddyRow& r) { return r.id == *selected_; }))
        selected_.reset();

    // Appended piece by piece into a member so that its storage is reused. Two of five buddies
    // online gives "Friends (2/5)".
    title_source_ = "Friends (";
    title_source_ += std::to_string(online);
    title_source_ += '/';
    title_source_ += std::to_string(count);
    title_source_ += ')';
    title_.change_text(title_source_);
}

int32_t UIBuddyList::shown_index_of(int32_t buddy_id) const {
    // Only the first seven rows are searched. A chosen buddy who sorts below them yields -1, so no
    // row is highlighted, yet she stays selected.
    const std::size_t shown = std::min(rows_.size(), SHOWN_ROWS);
    for (std::size_t i = 0; i < shown; ++i)
        if (rows_[i].id == buddy_id)
            return static_cast<int32_t>(i);
    return -1;
}

void UIBuddyList::draw(float alpha) const {
    draw_sprites(alpha);
    const Point<int16_t> p = get_position();
    const auto at = [p](int32_t x, int32_t y) {
        return Point<int16_t>(static_cast<int16_t>(p.x() + x), static_cast<int16_t>(p.y() + y));
    };
    title_.draw(DrawParams(at(25, 62)));

    const int32_t chosen = selected_ ? shown_index_of(*selected_) : -1;
    const std::size_t shown = std::min(rows_.size(), SHOWN_ROWS);
    for (std::size_t i = 0; i < shown; ++i) {
        const BuddyRow& row = rows_[i];
        const int32_t top = ROW_TOP + ROW_PITCH * static_cast<int32_t>(i);
        // The chosen row borrows background 0 wherever it stands; the others use the background of
        // their own index.
        const std::size_t background = static_cast<int32_t>(i) == chosen ? 0 : i;
        row_backgrounds_[background].draw(DrawParams(at(10, top)));
        if (i > 0)
            line_.draw(DrawParams(at(10, top - 1)));
        status_icons_[row.online ? 0 : 1].draw(DrawParams(at(13, top + 3)));
        names_[i].change_text(row.name);
        names_[i].draw(DrawParams(at(40, top + 4)));
        channels_[i].change_text(channel_text(row));
        channels_[i].draw(DrawParams(at(160, top + 4)));
    }
    // The strip sits below the last shown row: at 120 + 24 * 3 = 192 for three buddies, at 120 for
    // none. The buttons are drawn after it so that it does not cover them.
    strip_.draw(DrawParams(at(0, 120 + ROW_PITCH * static_cast<int32_t>(shown))));
    draw_buttons(alpha);
}

void UIBuddyList::update() {
    UIElement::update();
    refresh();
}

Cursor::State UIBuddyList::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The base class goes first, because a click that starts a drag must be known before it can
    // count as choosing a row.
    const Cursor::State result = UIDragElementBase::send_cursor(clicked, cursor);
    if (dragged || !clicked)
        return result;

    const Point<int16_t> p = get_position();
    const int32_t x = cursor.x() - p.x();
    const int32_t y = cursor.y() - p.y() - ROW_TOP;
    // The sign test has to come before the division, which rounds towards zero: a y of -5 would
    // give row 0. A y of 50 gives 50 / 24 = 2, the third row. A click below the last row leaves
    // the selection as it was.
    if (y >= 0 && x >= 10 && x <= dimension.x() - 10) {
        const std::size_t k = static_cast<std::size_t>(y / ROW_PITCH);
        if (k < std::min(rows_.size(), SHOWN_ROWS))
            selected_ = rows_[k].id;
    }
    return result;
}

Button::State UIBuddyList::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_CLOSE:
        deactivate();
        break;
    case BT_ADD_FRIEND: {
        const Point<int16_t> p = get_position();
        // Opens 4 pixels to the right of this window, with the sum clamped to the 16-bit range.
        UI::get().emplace<UIAddBuddy>(
            Point<int16_t>(static_cast<int16_t>(std::clamp<int32_t>(p.x() + dimension.x() + 4, INT16_MIN, INT16_MAX)),
                           p.y()));
        break;
    }
    case BT_REMOVE: {
        if (!selected_)
            break;
        const auto row = std::find_if(rows_.begin(), rows_.end(), [this](const BuddyRow& r) { return r.id == *selected_; });
        if (row == rows_.end())
            break;
        // Copied out because row points into rows_, which refresh rewrites and sorts again before
        // the answer may come.
        const int32_t id = row->id;
        UI::get().emplace<UIYesNo>("Remove " + row->name + " from your buddy list?", [id](bool yes) {
            if (yes)
                UI::get().host().send_packet(BuddyRemovePacket(id));
        });
        break;
    }
    default:
        break;
    }
    return Button::NORMAL;
}

void UIBuddyList::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
