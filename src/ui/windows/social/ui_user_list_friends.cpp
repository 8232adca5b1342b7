// The Friend tab of the user list: the buddies under collapsible group
// headers, the wheel, the buddy tooltip, the whisper on double-click and the
// buddy menu on right-click.
#include "ui/windows/social/ui_user_list.h"

#include "app/core/configuration.h"
#include "character/social/buddy_list.h"
#include "character/social/buddy_memos.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/social/ui_buddy_context_menu.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace pq {

namespace {

// Saturates instead of wrapping, so 40000 becomes 32767 and not a negative coordinate.
int16_t clamp_to16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

// An element of the list is drawn, and takes the mouse, while its Y lies
// strictly inside this band.
bool shown_at(int32_t y) { return y > UIUserList::SHOWN_ABOVE && y < UIUserList::LIST_BOTTOM; }

// Looks the buddy up anew on each call, because rows and the hover keep only an id and the buddy
// may have left the list since. Returns null when there is no list or no such id. The pointer
// leads into the buddy list itself, so use it at once and do not store it.
const BuddyEntry* find_buddy(int32_t id) {
    const BuddyList* list = UI::get().host().player_buddylist();
    if (list == nullptr)
        return nullptr;
    const auto it = list->get_entries().find(id);
    return it != list->get_entries().end() ? &it->second : nullptr;
}

// A text of a pool of per-row texts, grown on first use.
Text& pooled(std::vector<Text>& pool, std::size_t index, Text::Color color) {
    // The colour applies only to texts made here; a text that already exists keeps the colour it
    // has. Growing the pool may move its texts, so a returned reference holds only until the next
    // call on the same pool.
    while (pool.size() <= index)
        pool.emplace_back(Text::REGULAR_11, Text::LEFT, color);
    return pool[index];
}

}  // namespace

// Loads the art and sets the font, alignment and first colour of the fixed texts; the draw methods
// later change only their wording.
void UIUserList::build_friend_art() {
    const NxNode art = nx_ui["UIWindow2.img"]["UserList"];
    const NxNode main_friend = art["Main"]["Friend"];
    friend_sprites_.emplace_back(main_friend["title"]);
    friend_sprites_.emplace_back(main_friend["CbCondition"]["text"]);
    const Point<int16_t> line_at(132, 115);
    friend_sprites_.emplace_back(art["line"],
                                 DrawParams(line_at, line_at, Point<int16_t>(230, 0), 1.0f, 1.0f, 1.0f, 0.0f));

    group_header_art_ = Texture(art["Sheet1"]["0"]);
    buddy_row_art_[0] = Texture(art["Sheet1"]["1"]);
    buddy_row_art_[1] = Texture(art["Sheet1"]["2"]);
    group_top_art_ = Texture(art["Sheet1"]["3"]);
    group_open_mark_ = Texture(art["BtSheetIOpen"]["normal"]["0"]);
    group_closed_mark_ = Texture(art["BtSheetIClose"]["normal"]["0"]);
    const NxNode frame = nx_ui["UIToolTip.img"]["Item"]["Frame2"];
    tooltip_frame_ = NineFrame(frame);
    tooltip_cover_ = Texture(frame["cover"]);

    counter_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "(0/0/0)");
    location_ = Text(Text::REGULAR_11, Text::LEFT, Text::GREY, "My Location - Unknown");
    // Serves rightclick_friends to measure a shown name. It has to keep the font of the pooled
    // buddy names, or the menu position no longer fits the name.
    measure_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
    tooltip_location_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);
    tooltip_hint_whisper_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "Double-click to send a Whisper");
    tooltip_hint_menu_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "Right-Click to open your buddy menu");
    tooltip_status_ = Text(Text::BOLD_11, Text::LEFT, Text::ORANGE);
    tooltip_memo_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);
}

// Puts online buddies before offline ones, then sorts by real name, even where the list shows a
// nickname. Upper case sorts before lower case: "Zed" comes before "adam" when both are online.
// Equal entries yield false both ways, as std::sort requires.
bool UIUserList::compare_buddies(const BuddyEntry& a, const BuddyEntry& b) {
    if (a.is_online() != b.is_online())
        return a.is_online();
    // std::string compares its bytes as unsigned values.
    return a.name < b.name;
}

bool UIUserList::is_expanded(const std::string& group) const {
    for (const FriendGroup& record : groups_)
        if (record.name == group)
            return record.expanded;
    // A group without a record counts as collapsed.
    return false;
}

// Rebuilds the content of the groups from the buddy list. The records themselves stay, even for
// groups that no longer occur, so that a group keeps its expanded state when it comes back. The
// entries are pointers into the buddy list, so they must be collected again before each use.
void UIUserList::group_buddies() const {
    for (FriendGroup& record : groups_) {
        record.entries.clear();
        record.online = 0;
        record.present = false;
    }
    // Finds or adds the record of a group. The binary search relies on groups_ being sorted by
    // name, and inserting at the found place keeps it so. An insertion can move the other records,
    // so the returned reference must not be used after the next call.
    const auto group_of = [this](std::string_view key) -> FriendGroup& {
        auto it = std::lower_bound(groups_.begin(), groups_.end(), key,
                                   [](const FriendGroup& g, std::string_view k) { return std::string_view(g.name) < k; });
        if (it == groups_.end() || it->name != key) {
            FriendGroup added;
            added.name = std::string(key);
            it = groups_.insert(it, std::move(added));
        }
        // Marks the group as in use for this pass; draw_friends skips records without the mark.
        it->present = true;
        return *it;
    };

    if (const BuddyList* list = UI::get().host().player_buddylist()) {
        for (const auto& [id, entry] : list->get_entries()) {
            // Filtered buddies are dropped before their group is looked up, so under the online
            // filter a group with only offline buddies gets no header.
            if (friend_filter_ == BT_FRIEND_ONLINE && !entry.is_online())
                continue;
            // Buddies without a group are listed under the default one.
            FriendGroup& record = group_of(entry.group.empty() ? std::string_view(DEFAULT_GROUP) : entry.group);
            record.entries.push_back(&entry);
            if (entry.is_online())
                ++record.online;
        }
    }
    // The default group has a header even when no buddy is in it.
    group_of(DEFAULT_GROUP);
    for (FriendGroup& record : groups_) {
        if (record.present)
            std::sort(record.entries.begin(), record.entries.end(),
                      [](const BuddyEntry* a, const BuddyEntry* b) { return compare_buddies(*a, *b); });
    }
}

// Draws the tab and, in the same pass, records the hit boxes that the mouse handlers test. A click
// is therefore judged against the layout last drawn.
void UIUserList::draw_friends(float alpha) const {
    const Point<int16_t> p = get_position();
    for (const Sprite& sprite : friend_sprites_)
        sprite.draw(p, alpha);

    // These totals cover the whole list whatever the filter, unlike the numbers in the group
    // headers. Three online of ten buddies with a capacity of 50 read "(3/10/50)".
    int32_t online = 0;
    int32_t total = 0;
    int32_t capacity = 0;
    if (const BuddyList* list = UI::get().host().player_buddylist()) {
        for (const auto& [id, entry] : list->get_entries())
            online += entry.is_online() ? 1 : 0;
        total = static_cast<int32_t>(list->get_entries().size());
        // The capacity is kept in one byte and shown as a signed one.
        capacity = static_cast<int8_t>(static_cast<uint8_t>(list->get_capacity()));
    }
    scratch_ = "(";
    scratch_ += std::to_string(online);
    scratch_ += '/';
    scratch_ += std::to_string(total);
    scratch_ += '/';
    scratch_ += std::to_string(capacity);
    scratch_ += ')';
    counter_.change_text(scratch_);
    counter_.draw(DrawParams(at(211, 62)));
    location_.draw(DrawParams(at(9, 279)));

    // Must come before the walk below, which reads the marks, counts and entries it sets.
    group_buddies();
    // Both lists hold only rows drawn in this pass, so a row outside the band cannot be hit.
    buddy_rows_.clear();
    group_rows_.clear();
    list_area_ = Rectangle<int16_t>(at(LIST_LEFT, LIST_TOP), at(LIST_RIGHT, LIST_BOTTOM));
    const auto hit_box = [this](int32_t y) { return Rectangle<int16_t>(at(LIST_LEFT, y), at(LIST_RIGHT, y + 18)); };

    // y is where the next element goes and starts above the band when scrolled. height adds up the
    // full content, hidden parts included, and is independent of the scroll offset.
    int32_t y = LIST_TOP - scroll_offset_;
    int32_t height = 0;
    std::size_t headers = 0;
    std::size_t rows = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const FriendGroup& record = groups_[g];
        if (!record.present)
            continue;
        // Counts only the buddies that passed the filter, so with the online filter both numbers
        // of the header are equal.
        const int32_t n = static_cast<int32_t>(record.entries.size());
        if (shown_at(y)) {
            group_header_art_.draw(DrawParams(at(LIST_LEFT, y)));
            (record.expanded ? group_open_mark_ : group_closed_mark_).draw(DrawParams(at(13, y + 3)));
            scratch_ = record.name;
            scratch_ += " (";
            scratch_ += std::to_string(record.online);
            scratch_ += '/';
            scratch_ += std::to_string(n);
            scratch_ += ')';
            // The pool is indexed by headers drawn, not by group, so it grows no larger than the
            // number of headers visible at once.
            Text& header = pooled(group_headers_, headers++, Text::WHITE);
            header.change_text(scratch_);
            header.draw(DrawParams(at(34, y - 1)));
            // The index into groups_ is kept, since send_cursor_friends has to toggle the record
            // itself.
            group_rows_.push_back({g, hit_box(y)});
        }
        // Advances for hidden headers too; otherwise the elements below would shift and the scroll
        // range would come out short.
        y += HEADER_HEIGHT;
        height += HEADER_HEIGHT;
        if (!record.expanded)
            continue;

        if (shown_at(y))
            group_top_art_.draw(DrawParams(at(LIST_LEFT, y)));
        // Rows outside the band are skipped one by one, yet each keeps its place, because row_y is
        // computed from k.
        for (int32_t k = 0; k < n; ++k) {
            const int32_t row_y = y + BUDDY_PITCH * k;
            if (!shown_at(row_y))
                continue;
            const BuddyEntry& entry = *record.entries[static_cast<std::size_t>(k)];
            const bool on = entry.is_online();
            // The two row backgrounds alternate by position in the group, not by visible row, so
            // they do not swap while scrolling.
            buddy_row_art_[k % 2].draw(DrawParams(at(LIST_LEFT, row_y)));
            const std::string& nickname = BuddyMemos::get().get_nickname(entry.id);
            Text& name = pooled(buddy_names_, rows, Text::BLACK);
            name.change_text(nickname.empty() ? entry.name : nickname);
            // The colour is set on each draw because this pooled text may have shown another
            // buddy, with another state, in the last one.
            name.change_color(on ? Text::BLUE : Text::BLACK);
            name.draw(DrawParams(at(34, row_y - 1), on ? 1.0f : 0.5f));
            Text& channel = pooled(buddy_channels_, rows, Text::MEDIUM_GREY);
            if (on) {
                scratch_ = "Ch ";
                // Channels are counted from 0 and shown from 1, so channel 4 reads "Ch 5". The
                // wider type keeps the addition from overflowing.
                scratch_ += std::to_string(static_cast<int64_t>(entry.channel) + 1);
                channel.change_text(scratch_);
                channel.draw(DrawParams(at(190, row_y - 1)));
            } else {
                channel.change_text("");
            }
            // Advances only for drawn rows and indexes the name and channel pools alike, so both
            // texts of a row share one number.
            ++rows;
            buddy_rows_.push_back({entry.id, hit_box(row_y)});
        }
        // An expanded group without buddies still takes the height of one row, which leaves room
        // for the top art. Three buddies take three pitches plus the gap.
        const int32_t step = (n > 0 ? BUDDY_PITCH * n : BUDDY_PITCH) + GROUP_GAP;
        y += step;
        height += step;
    }

    // Content that fits the band gives a maximum of 0. The offset is limited after drawing, so
    // when a group is collapsed and the content shrinks, the corrected offset applies from the
    // next draw.
    const int32_t viewport = LIST_BOTTOM - LIST_TOP;
    max_scroll_ = clamp_to16(std::max(height - viewport, 0));
    scroll_offset_ = std::clamp<int16_t>(scroll_offset_, 0, max_scroll_);
}

// Draws the tooltip of the hovered buddy beside the cursor. A height of 0 afterwards means that
// none was drawn, either because no buddy is hovered (id 0) or because the buddy is no longer in
// the list.
void UIUserList::draw_buddy_tooltip() const {
    tooltip_height_ = 0;
    if (hovered_buddy_ == 0)
        return;
    const BuddyEntry* entry = find_buddy(hovered_buddy_);
    if (entry == nullptr)
        return;

    const bool on = entry->is_online();
    if (on) {
        // Both channels count from 0. UIChannel writes the configured one as soon as a change is
        // requested.
        if (entry->channel == Configuration::get().get_channel()) {
            tooltip_location_.change_text("Same Channel");
        } else {
            scratch_ = "Channel ";
            scratch_ += std::to_string(static_cast<int64_t>(entry->channel) + 1);
            tooltip_location_.change_text(scratch_);
        }
    } else {
        tooltip_location_.change_text("");
    }
    const std::string& memo = BuddyMemos::get().get_memo(entry->id);
    const Point<int16_t> m = UI::get().get_cursor_position();
    const auto from_cursor = [m](int32_t x, int32_t y) { return Point<int16_t>(clamp_to16(m.x() + x), clamp_to16(m.y() + y)); };

    // The base height is 66; the channel line of an online buddy adds 14 and a memo adds 24, so
    // both together give 104. These match the steps of y below and have to change with them.
    const int16_t h = memo.empty() ? (on ? 80 : 66) : (on ? 104 : 90);
    tooltip_height_ = h;
    tooltip_frame_.draw(from_cursor(124, h + 2), 201, static_cast<int16_t>(h - 17));
    tooltip_cover_.draw(DrawParams(from_cursor(9, 6)));

    // For an online buddy with a memo the lines start at 12, 26, 54, 73 and 97. An offline buddy
    // has no channel line, so the rest moves up by 14.
    int32_t y = 12;
    if (on) {
        tooltip_location_.draw(DrawParams(from_cursor(20, y)));
        y += 14;
    }
    tooltip_hint_whisper_.draw(DrawParams(from_cursor(20, y)));
    y += 28;
    tooltip_hint_menu_.draw(DrawParams(from_cursor(20, y)));
    y += 19;
    scratch_ = on ? "online" : "offline";
    scratch_ += ": ";
    // The real name is shown here, also when the row shows a nickname.
    scratch_ += entry->name;
    tooltip_status_.change_text(scratch_);
    tooltip_status_.draw(DrawParams(from_cursor(20, y)));
    tooltip_memo_.change_text(memo);
    if (!memo.empty()) {
        y += 24;
        tooltip_memo_.draw(DrawParams(from_cursor(20, y)));
    }
}

// Tests the headers first, then the buddies. A click on a header toggles its group; a click on a
// buddy does no more than a hover, since whisper and menu have their own handlers. hovered_buddy_
// is set on a hit but not reset on a miss.
Cursor::State UIUserList::send_cursor_friends(bool clicked, Point<int16_t> cursor) {
    for (const GroupRow& row : group_rows_) {
        if (row.bounds.empty() || !row.bounds.contains(cursor))
            continue;
        if (!clicked)
            return Cursor::CANCLICK;
        // The rows come from the last draw, so the index is checked against the current groups.
        // The new state shows when the next draw lays out the list.
        if (row.group < groups_.size())
            groups_[row.group].expanded = !groups_[row.group].expanded;
        return Cursor::CLICKING;
    }
    for (const BuddyRow& row : buddy_rows_) {
        if (row.bounds.empty() || !row.bounds.contains(cursor))
            continue;
        hovered_buddy_ = row.buddy_id;
        return Cursor::CANCLICK;
    }
    return Cursor::IDLE;
}

// Scrolls only while the cursor is over the list area that draw_friends recorded. A positive
// amount moves towards the top.
void UIUserList::send_scroll(double amount) {
    if (tab_ != FRIEND || list_area_.empty() || !list_area_.contains(UI::get().get_cursor_position()))
        return;
    // Wide enough for any wheel, then back to the 16-bit offset.
    const double step = std::trunc(std::clamp(amount, -1.0e6, 1.0e6) * SCROLL_STEP);
    // The step is subtracted: from offset 30 a step of 12 leads to 18 and a step of -12 to 42, if
    // max_scroll_ allows it. That limit comes from the last draw.
    const int32_t offset = std::max<int32_t>(scroll_offset_ - static_cast<int32_t>(step), 0);
    scroll_offset_ = clamp_to16(std::min<int32_t>(offset, max_scroll_));
}

void UIUserList::doubleclick(Point<int16_t> cursor) {
    if (tab_ != FRIEND)
        return;
    for (const BuddyRow& row : buddy_rows_) {
        if (row.bounds.empty() || !row.bounds.contains(cursor))
            continue;
        // The whisper is addressed to the real name, not the nickname. If the buddy has left the
        // list since the last draw, nothing opens.
        if (const BuddyEntry* entry = find_buddy(row.buddy_id))
            UI::get().emplace<UIWhisper>(entry->name);
        return;
    }
}

void UIUserList::rightclick_friends(Point<int16_t> cursor) {
    for (const BuddyRow& row : buddy_rows_) {
        if (row.bounds.empty() || !row.bounds.contains(cursor))
            continue;
        hovered_buddy_ = row.buddy_id;
        const BuddyEntry* entry = find_buddy(row.buddy_id);
        if (entry == nullptr)
            return;
        const std::string& nickname = BuddyMemos::get().get_nickname(entry->id);
        // Measures the same text the row shows, nickname first, so that the menu's horizontal
        // position follows the visible name.
        measure_.change_text(nickname.empty() ? entry->name : nickname);
        const Point<int16_t> menu_at(clamp_to16(row.bounds.left() + measure_.width() + 12),
                                     clamp_to16(row.bounds.top() - 4));
        // The menu gets the real name along with the id, and is told whether the online filter is
        // on.
        UI::get().emplace<UIBuddyContextMenu>(entry->id, entry->name, menu_at, friend_filter_ == BT_FRIEND_ONLINE);
        return;
    }
}

}  // namespace pq
