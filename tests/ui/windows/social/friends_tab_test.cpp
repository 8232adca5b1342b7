// The user list's Friend tab: groups and their order, the rows, the
// counter, the filter, scrolling, the band of drawn rows, the headers'
// clicks, the tooltip, the whisper and the buddy menu.
#include "ui/windows/social/ui_user_list.h"

#include "app/core/configuration.h"
#include "character/social/buddy_memos.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/social/ui_buddy_context_menu.h"

#include "user_list_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

using test::friend_entry;

// The tests read back what the last drawn frame recorded, so they draw before asking for headers,
// rows or hits. Expected Y values count from the window's top, where the list area runs from 116
// to 275.
class FriendsTab : public test::UserListTest {
protected:
    // Draws once, so that the getters and the cursor calls that follow have rows and headers to
    // work on.
    UIUserList& open_drawn() {
        UIUserList& list = open_list(UIUserList::FRIEND);
        frame(list);
        return list;
    }

    // Each drawn header's group and its Y relative to the window.
    static std::vector<std::pair<std::string, int>> headers(const UIUserList& list) {
        std::vector<std::pair<std::string, int>> out;
        // The recorded bounds are screen coordinates. Taking TOP off gives numbers that can be
        // compared with the Y passed to at().
        for (const UIUserList::GroupRow& row : list.get_group_rows())
            out.emplace_back(list.group_name(row.group), row.bounds.top() - TOP);
        return out;
    }
    static std::vector<int32_t> row_ids(const UIUserList& list) {
        // The ids come in drawing order from top to bottom, so comparing the vector checks the
        // sorting as well as which rows were drawn.
        std::vector<int32_t> out;
        for (const UIUserList::BuddyRow& row : list.get_buddy_rows())
            out.push_back(row.buddy_id);
        return out;
    }
    static std::vector<int> row_tops(const UIUserList& list) {
        std::vector<int> out;
        for (const UIUserList::BuddyRow& row : list.get_buddy_rows())
            out.push_back(row.bounds.top() - TOP);
        return out;
    }
    // Wheel notches with the cursor over the list.
    void wheel(UIUserList& list, double amount, Point<int16_t> cursor = at(100, 200)) {
        // send_scroll carries no position, so the cursor must be placed through UI first. A
        // negative amount moves down the list and raises the offset.
        UI::get().send_cursor(cursor);
        list.send_scroll(amount);
        frame(list);
    }
    // Buddies 1..n, offline, in the default group.
    static std::vector<BuddyEntry> many(int n) {
        // Adding 100 keeps the digits at three, so byte order matches id order: B102 comes before
        // B110, while plain B10 would sort before B2. Row k therefore holds buddy k + 1.
        std::vector<BuddyEntry> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(friend_entry(i, "B" + std::to_string(100 + i)));
        return out;
    }
};

TEST_F(FriendsTab, AnEmptyGroupAndTheDefaultGroupShareOneHeaderShownEvenWhenEmpty) {
    UIUserList& list = open_drawn();
    EXPECT_EQ(headers(list), (std::vector<std::pair<std::string, int>>{{"Default Group", 116}}));
    // The header shows online over listed buddies of its group. The counter below shows online,
    // total and capacity for the whole list.
    EXPECT_EQ(list.group_header(0).get_text(), "Default Group (0/0)");
    EXPECT_TRUE(list.get_buddy_rows().empty());
    EXPECT_EQ(count_drawn("group top"), 1) << "its empty body";
    EXPECT_EQ(list.get_counter().get_text(), "(0/0/50)");

    // One buddy has an empty group name and the other the literal "Default Group". Both must be
    // counted under a single header.
    set_buddies({friend_entry(1, "Ann"), friend_entry(2, "Bo", -1, "Default Group")});
    frame(list);
    EXPECT_EQ(headers(list).size(), 1u);
    EXPECT_EQ(list.group_header(0).get_text(), "Default Group (0/2)");
    EXPECT_EQ(row_ids(list), (std::vector<int32_t>{1, 2}));
}

// Capital letters have lower byte values than small ones, so "Zeta" comes before "alpha". Buddy 3
// has no group name and sorts as "Default Group", not as an empty string.
TEST_F(FriendsTab, GroupsFollowTheBytesOfTheirNames) {
    set_buddies({friend_entry(1, "A", -1, "alpha"), friend_entry(2, "B", -1, "Zeta"), friend_entry(3, "C"),
                 friend_entry(4, "D", 0, "Echo")});
    UIUserList& list = open_drawn();
    std::vector<std::string> order;
    for (const auto& [group, top] : headers(list))
        order.push_back(group);
    EXPECT_EQ(order, (std::vector<std::string>{"Default Group", "Echo", "Zeta", "alpha"}));
    // Channel 0 already counts as online; offline is -1.
    EXPECT_EQ(list.group_header(1).get_text(), "Echo (1/1)");
}

// Online by name gives Abe, Bea, Dan and offline gives Amy, Cid, hence the ids 5, 2, 4, 3, 1. The
// nicknames are chosen to expose a wrong sort key: "Aaa" would move Dan ahead of Abe, and "Zoe"
// would move Amy behind Cid.
TEST_F(FriendsTab, OnlineBuddiesComeFirstEachPartByNameWithNicknamesShownButNotSorted) {
    set_buddies({friend_entry(1, "Cid"), friend_entry(2, "Bea", 2), friend_entry(3, "Amy"), friend_entry(4, "Dan", 0),
                 friend_entry(5, "Abe", 5)});
    BuddyMemos::get().set(4, "Aaa", "");
    BuddyMemos::get().set(3, "Zoe", "");
    UIUserList& list = open_drawn();
    EXPECT_EQ(row_ids(list), (std::vector<int32_t>{5, 2, 4, 3, 1}));
    const char* labels[] = {"Abe", "Bea", "Aaa", "Zoe", "Cid"};
    // Channels are stored from 0 and shown from 1, so 5 reads "Ch 6". Offline buddies get an empty
    // label.
    const char* channels[] = {"Ch 6", "Ch 3", "Ch 1", "", ""};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(list.buddy_name(k).get_text(), labels[k]) << k;
        EXPECT_EQ(list.buddy_channel(k).get_text(), channels[k]) << k;
    }
    // The first row lies 18 below the header at 116, and each further row 20 lower.
    EXPECT_EQ(row_tops(list), (std::vector<int>{134, 154, 174, 194, 214}));
    EXPECT_EQ(count_drawn("row even"), 3);
    EXPECT_EQ(count_drawn("row odd"), 2);
    // Names, nicknames and memos are drawn whole.
    EXPECT_EQ(list.get_counter().get_text(), "(3/5/50)");
}

TEST_F(FriendsTab, CompareBuddiesPutsOnlineFirstThenUnsignedBytes) {
    struct Case {
        BuddyEntry a;
        BuddyEntry b;
        bool a_first;
    };
    // The accented name starts with byte 0xC3, which is 195 unsigned and sorts after 'z' at 122;
    // as a signed char it would be -61 and sort first. Equal names must give false, as a sort
    // comparator has to be a strict ordering.
    const Case cases[] = {
        {friend_entry(1, "Zed", 0), friend_entry(2, "Amy"), true},
        {friend_entry(1, "Amy"), friend_entry(2, "Zed", 3), false},
        {friend_entry(1, "Al"), friend_entry(2, "Alan"), true},
        {friend_entry(1, "\xC3\x89mile"), friend_entry(2, "zed"), false},
        {friend_entry(1, "Bo"), friend_entry(2, "Bo"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIUserList::compare_buddies(c.a, c.b), c.a_first) << c.a.name << " " << c.b.name;
}

// The filter changes the rows, the group counts and the headers, but not the counter. In the
// default group Ann and Cy are online out of four, so (2/4) becomes (2/2). "Guild" holds just the
// offline Ed and loses its header.
TEST_F(FriendsTab, TheOnlineFilterHidesOfflineBuddiesWhileTheCounterCountsAll) {
    set_buddies({friend_entry(1, "Ann", 0), friend_entry(2, "Bo"), friend_entry(3, "Cy", 1), friend_entry(4, "Di"),
                 friend_entry(5, "Ed", -1, "Guild")});
    UIUserList& list = open_drawn();
    EXPECT_EQ(list.group_header(0).get_text(), "Default Group (2/4)");
    EXPECT_EQ(list.get_counter().get_text(), "(2/5/50)");
    EXPECT_EQ(headers(list).size(), 2u);

    list.button_pressed(UIUserList::BT_FRIEND_ONLINE);
    frame(list);
    EXPECT_EQ(list.group_header(0).get_text(), "Default Group (2/2)");
    EXPECT_EQ(headers(list).size(), 1u) << "a group with no one listed has no header";
    EXPECT_EQ(row_ids(list), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(list.get_counter().get_text(), "(2/5/50)");

    // The capacity is kept in a byte and shown as a signed one.
    for (const auto& [capacity, shown] :
         std::vector<std::pair<int32_t, std::string>>{{127, "127"}, {128, "-128"}, {200, "-56"}, {255, "-1"}}) {
        // Values above 127 wrap by 256: 200 is shown as 200 - 256 = -56. 127 is the last one shown
        // unchanged.
        host().buddylist.set_capacity(capacity);
        frame(list);
        EXPECT_EQ(list.get_counter().get_text(), "(2/5/" + shown + ")");
    }
}

// With three rows A takes 18 + 60 + 4 = 82 pixels, so B starts at 198. B takes 18 + 20 + 4 = 42,
// which puts the default group at 240. Collapsing A leaves its 18 pixels and moves B up to 134.
TEST_F(FriendsTab, AGroupTakes18PixelsCollapsedAnd18Plus20nPlus4Expanded) {
    set_buddies({friend_entry(1, "A1", -1, "A"), friend_entry(2, "A2", -1, "A"), friend_entry(3, "A3", -1, "A"),
                 friend_entry(4, "B1", -1, "B")});
    UIUserList& list = open_drawn();
    // A with 3 rows, B with 1, then the empty default group.
    EXPECT_EQ(headers(list), (std::vector<std::pair<std::string, int>>{
                                 {"A", 116}, {"B", 116 + 18 + 64}, {"Default Group", 116 + 82 + 42}}));
    EXPECT_TRUE(list.is_expanded("A"));

    EXPECT_EQ(click(list, at(100, 116 + 5)), Cursor::CLICKING);
    EXPECT_FALSE(list.is_expanded("A"));
    // The click changes the flag at once, but the headers' places are read from a frame, so a new
    // one is drawn before they are compared.
    frame(list);
    EXPECT_EQ(headers(list), (std::vector<std::pair<std::string, int>>{
                                 {"A", 116}, {"B", 134}, {"Default Group", 134 + 42}}));
    EXPECT_EQ(count_drawn("closed mark"), 1);
    EXPECT_EQ(count_drawn("open mark"), 2);
    EXPECT_EQ(row_ids(list), (std::vector<int32_t>{4}));

    // Hovering a header offers it; it flips back on the next click.
    EXPECT_EQ(list.send_cursor(false, at(20, 134)), Cursor::CANCLICK);
    EXPECT_EQ(list.send_cursor(false, at(20, 116)), Cursor::CANCLICK);
    EXPECT_FALSE(list.is_expanded("A"));
    // X 245 is the right edge of the list and still counts. Y 135 falls in B's header as last
    // drawn, from 134 down to 152.
    click(list, at(245, 135));
    EXPECT_FALSE(list.is_expanded("B"));

    // Leaving the tab keeps the flags.
    list.change_tab(UIUserList::PARTY);
    list.change_tab(UIUserList::FRIEND);
    EXPECT_FALSE(list.is_expanded("A"));
    EXPECT_TRUE(list.is_expanded("Default Group"));
}

TEST_F(FriendsTab, ClickingABuddyOnlyChoosesItForTheTooltip) {
    set_buddies({friend_entry(1, "Ann", 0)});
    UIUserList& list = open_drawn();
    // A press on a row answers CANCLICK, while a press on a header answers CLICKING. The row spans
    // 134 to 154, so 140 is inside it.
    EXPECT_EQ(list.send_cursor(true, at(60, 140)), Cursor::CANCLICK);
    EXPECT_EQ(list.get_hovered_buddy(), 1);
    list.send_cursor(false, at(60, 260));
    // A hovered id of 0 means no buddy.
    EXPECT_EQ(list.get_hovered_buddy(), 0);
    EXPECT_TRUE(list.is_expanded("Default Group"));
}

TEST_F(FriendsTab, ScrollingIsClampedAndOnlyTheWheelOverTheViewportOnThisTabScrolls) {
    set_buddies(many(20));  // 18 + 400 + 4 = 422 pixels
    UIUserList& list = open_drawn();
    // The viewport is 275 - 116 = 159 pixels high, which leaves 263 pixels to scroll.
    EXPECT_EQ(list.get_max_scroll(), 422 - 159);
    EXPECT_EQ(list.get_list_area(), Rectangle<int16_t>(at(10, 116), at(245, 275)));

    wheel(list, -1.0);
    // One notch is 18 pixels, so the 1.5 notches that follow add 27 and reach 45.
    EXPECT_EQ(list.get_scroll_offset(), 18);
    wheel(list, -1.5);
    EXPECT_EQ(list.get_scroll_offset(), 45);
    wheel(list, -100.0);
    EXPECT_EQ(list.get_scroll_offset(), 263);
    wheel(list, 1.0);
    EXPECT_EQ(list.get_scroll_offset(), 245);
    wheel(list, 1.0e12);
    EXPECT_EQ(list.get_scroll_offset(), 0);
    wheel(list, -1.0e12);
    EXPECT_EQ(list.get_scroll_offset(), 263);
    // This amount is far beyond any integer type, and converting such a double to an integer is
    // undefined in C++. It has to be clamped while it is still a double.
    wheel(list, 1.0e300);
    EXPECT_EQ(list.get_scroll_offset(), 0);

    // Edges of the viewport count; outside it nothing moves.
    wheel(list, -1.0, at(245, 275));
    EXPECT_EQ(list.get_scroll_offset(), 18);
    // Each point misses one edge by a single pixel and is inside on the other axis: right, top,
    // left, then bottom.
    for (const Point<int16_t> outside : {at(246, 200), at(100, 115), at(9, 200), at(100, 276)}) {
        wheel(list, -1.0, outside);
        EXPECT_EQ(list.get_scroll_offset(), 18);
    }
    list.change_tab(UIUserList::PARTY);
    wheel(list, -1.0);
    EXPECT_EQ(list.get_scroll_offset(), 18) << "another tab";

    // A list that fits never scrolls; a shorter list pulls the offset back.
    list.change_tab(UIUserList::FRIEND);
    set_buddies(many(3));
    // Three rows need 18 + 60 + 4 = 82 pixels, less than the 159 available. The maximum becomes 0,
    // and the offset of 18 left from before must drop with it.
    frame(list);
    EXPECT_EQ(list.get_max_scroll(), 0);
    EXPECT_EQ(list.get_scroll_offset(), 0);
    wheel(list, -1.0);
    EXPECT_EQ(list.get_scroll_offset(), 0);
}

TEST_F(FriendsTab, RowsAreDrawnAndHitOnlyInsideTheBand) {
    set_buddies(many(20));
    UIUserList& list = open_drawn();
    // Scrolled by 35 the first row lies at 99, still drawn above the viewport.
    wheel(list, -35.5 / 18);
    ASSERT_EQ(list.get_scroll_offset(), 35);
    EXPECT_TRUE(headers(list).empty()) << "the header at 81";
    ASSERT_FALSE(row_tops(list).empty());
    EXPECT_EQ(row_tops(list).front(), 99);
    EXPECT_EQ(row_ids(list).front(), 1);
    EXPECT_EQ(row_tops(list).back(), 259);
    // Y 102 lies above the viewport's top at 116, yet the drawn row is still hit there.
    list.send_cursor(false, at(100, 99 + 3));
    EXPECT_EQ(list.get_hovered_buddy(), 1);

    // One more pixel and it lies at 98: neither drawn nor hit.
    wheel(list, -1.5 / 18);
    ASSERT_EQ(list.get_scroll_offset(), 36);
    EXPECT_EQ(row_tops(list).front(), 118);
    EXPECT_EQ(row_ids(list).front(), 2);
    // The recorded rows and the row pictures must agree in number, so no row can be hit without
    // being drawn.
    EXPECT_EQ(count_drawn("row even") + count_drawn("row odd"), static_cast<int>(row_ids(list).size()));
    list.send_cursor(false, at(100, 98 + 3));
    EXPECT_EQ(list.get_hovered_buddy(), 0);

    // A row whose top would be 275 is not drawn.
    wheel(list, 17.5 / 18);
    ASSERT_EQ(list.get_scroll_offset(), 19);
    // At offset 19 the tops are 115, 135 and so on. Buddy 8 lies at 255, and buddy 9 would lie at
    // 275.
    EXPECT_EQ(row_tops(list).back(), 255);
    EXPECT_EQ(row_ids(list).back(), 8);
    list.send_cursor(false, at(100, 276));
    EXPECT_EQ(list.get_hovered_buddy(), 0);
}

TEST_F(FriendsTab, TheTooltipTellsTheChannelTheNameAndTheMemo) {
    struct Case {
        int32_t channel;
        const char* memo;
        const char* location;
        const char* status;
        int16_t height;
    };
    // The height is 66 for the status alone, plus 14 for a location line and 24 for this memo: 66
    // + 14 + 24 = 104. The location is compared with the player's own channel, set to 1 below, so
    // a buddy on 1 reads "Same Channel".
    const Case cases[] = {
        {2, "", "Channel 3", "online: Ann", 80},
        {1, "", "Same Channel", "online: Ann", 80},
        {-1, "", "", "offline: Ann", 66},
        {2, "met at the docks", "Channel 3", "online: Ann", 104},
        {-1, "met at the docks", "", "offline: Ann", 90},
    };
    Configuration::get().set_channel(1);
    for (const Case& c : cases) {
        set_buddies({friend_entry(7, "Ann", c.channel)});
        // The nickname "Nan" is set so that a status line built from it instead of the name would
        // fail.
        BuddyMemos::get().set(7, "Nan", c.memo);
        UIUserList& list = open_drawn();
        list.send_cursor(false, at(100, 140));
        ASSERT_EQ(list.get_hovered_buddy(), 7);
        frame(list);
        EXPECT_EQ(list.get_tooltip_height(), c.height) << c.channel << " " << c.memo;
        EXPECT_EQ(list.get_tooltip_location().get_text(), c.location);
        EXPECT_EQ(list.get_tooltip_status().get_text(), c.status);
        EXPECT_EQ(list.get_tooltip_memo().get_text(), c.memo);
    }

    // A buddy gone since the last draw shows nothing.
    UIUserList& list = open_drawn();
    list.send_cursor(false, at(100, 140));
    // The hover still refers to id 7 when the list is emptied, and the next frame must cope with
    // an id that no longer has a buddy.
    set_buddies({});
    frame(list);
    EXPECT_EQ(list.get_tooltip_height(), 0);
}

TEST_F(FriendsTab, DoubleClickWhispersTheBuddysNameNotTheNickname) {
    set_buddies({friend_entry(7, "Annabel", 0), friend_entry(8, "Bo")});
    BuddyMemos::get().set(7, "Nan", "");
    UIUserList& list = open_drawn();
    list.doubleclick(at(100, 140));
    auto* whisper = dynamic_cast<UIWhisper*>(state().get(UIElement::WHISPER));
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->get_target(), "Annabel");
    EXPECT_EQ(events().back(), "pre_add 68 toggled focused");
    // Without this removal the check for no whisper window at the end would find this one.
    state().remove(UIElement::WHISPER);

    // Gone since the draw, or off the rows: nothing.
    set_buddies({friend_entry(8, "Bo")});
    // No frame is drawn after the change, so the row at 134 still carries id 7, which the host's
    // list no longer has.
    list.doubleclick(at(100, 140));
    list.doubleclick(at(100, 240));
    list.change_tab(UIUserList::PARTY);
    // Y 160 was Bo's row in the last Friend frame and Bo is still a buddy, so the current tab
    // alone must prevent the whisper.
    list.doubleclick(at(100, 160));
    EXPECT_EQ(state().get(UIElement::WHISPER), nullptr);
}

TEST_F(FriendsTab, RightClickOpensTheBuddyMenuFullOnlyUnderTheOnlineFilter) {
    set_buddies({friend_entry(7, "Annabel", 0)});
    BuddyMemos::get().set(7, "Nan", "");
    // The buddy is online and therefore listed under both filters, so the filter is the one
    // difference between the two menus.
    for (const uint16_t filter : {UIUserList::BT_FRIEND_ALL, UIUserList::BT_FRIEND_ONLINE}) {
        UIUserList& list = open_list(UIUserList::FRIEND);
        list.button_pressed(filter);
        frame(list);
        list.rightclick(at(100, 140));
        EXPECT_EQ(list.get_hovered_buddy(), 7);
        auto* menu = dynamic_cast<UIBuddyContextMenu*>(state().get(UIElement::BUDDYCONTEXTMENU));
        ASSERT_NE(menu, nullptr);
        // The expected heights are 14 * 9 + 44 = 170 for the full menu and 14 * 2 + 44 = 72 for
        // the short one.
        const bool full = filter == UIUserList::BT_FRIEND_ONLINE;
        // The full menu holds nine entries, the short one two.
        EXPECT_EQ(menu->get_dimension().y(), 14 * (full ? 9 : 2) + 44);
        // The menu opens 12 pixels right of the label as drawn, so the nickname is measured here
        // and not "Annabel".
        const Text label(Text::REGULAR_11, Text::LEFT, Text::BLACK, "Nan");
        EXPECT_EQ(menu->get_position(), at(10 + label.width() + 12, 134 - 4));
        state().remove(UIElement::BUDDYCONTEXTMENU);
    }
    EXPECT_EQ(events().back(), "pre_add 75");
}

}  // namespace
}  // namespace pq
