// The friends window: its rows and their order, the title, the row presses,
// the removal with its question, and the add button.
#include "ui/windows/social/ui_add_buddy.h"
#include "ui/windows/social/ui_buddy_list.h"

#include "buddy_windows_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Kept outside namespace pq: the suite's name is also the buddy model's.
namespace {

using pq::Point;
using pq::UIBuddyList;
using pq::UIElement;
using pq::test::buddy;

// Tests fill the host's list with set_buddies, build the window with open_list, and then read
// either its row data or the quads recorded from one draw. The checks share one geometry, measured
// from the window's top left: the first row starts at y 115, rows are 24 pixels apart and at most
// seven are shown.
class BuddyList : public pq::test::BuddyWindowTest {
protected:
    // Buddies set before this call are already in the window's rows when it returns; tests that
    // change them afterwards call update() before reading the rows again.
    UIBuddyList& open_list() { return *state().put<UIBuddyList>(); }

    // The names of the rows in display order.
    static std::vector<std::string> names(const UIBuddyList& list) {
        std::vector<std::string> out;
        for (const UIBuddyList::BuddyRow& row : list.get_rows())
            out.push_back(row.name);
        return out;
    }

    // A point inside shown row i, x pixels from the window's left edge.
    static Point<int16_t> on_row(const UIBuddyList& list, int i, int x = 50) {
        // The extra 5 pixels move the point off the row's top edge into the row: row 2 at the
        // default x gives the offset (50, 168). The index is not checked against the row count, so
        // a test can also aim below the last row.
        const Point<int16_t> p = list.get_position();
        return {static_cast<int16_t>(p.x() + x), static_cast<int16_t>(p.y() + 115 + 24 * i + 5)};
    }

    // A whole click: the button goes down and up at the same point, so no press is left held when
    // the next one starts.
    static void press(UIBuddyList& list, Point<int16_t> at) {
        list.send_cursor(true, at);
        list.send_cursor(false, at);
    }

    // The top of every row background drawn, by name, in paint order.
    std::vector<std::pair<std::string, int16_t>> backgrounds(const UIBuddyList& list) {
        // A new frame keeps quads of an earlier draw out of the result. The frame's quads stay
        // readable through drawn_pictures() after the return, and some tests go on to inspect the
        // icons and the strip there.
        new_frame();
        list.draw(1.0f);
        std::vector<std::pair<std::string, int16_t>> out;
        // rfind with start position 0 can match only at the front, which makes this a prefix test:
        // "friend0" to "friend6" pass, while "icon0", "line" and "buttonbg" do not. The kept tops
        // are relative to the window.
        for (const pq::test::DrawnQuad& q : drawn_pictures())
            if (q.name.rfind("friend", 0) == 0)
                out.emplace_back(q.name, static_cast<int16_t>(q.top - list.get_position().y()));
        return out;
    }
};

// With no rows the strip sits at y 120. It moves down by 24 for each shown row, so the seven-row
// test expects it at 120 + 168 = 288.
TEST_F(BuddyList, AnEmptyListShowsTheStripUnderTheTitleAndRemovesNothing) {
    UIBuddyList& list = open_list();
    EXPECT_EQ(list.get_title().get_text(), "Friends (0/0)");
    EXPECT_TRUE(backgrounds(list).empty());
    int strips = 0;
    for (const pq::test::DrawnQuad& q : drawn_pictures()) {
        if (q.name == "buttonbg") {
            ++strips;
            EXPECT_EQ(q.left_top(), list.get_position() + Point<int16_t>(0, 120));
        }
    }
    EXPECT_EQ(strips, 1);
    // The press lands where a first row would be. As nothing is there to select, the remove button
    // must neither ask a question nor send a packet.
    press(list, on_row(list, 0));
    list.button_pressed(UIBuddyList::BT_REMOVE);
    EXPECT_EQ(notice_text(), "");
    EXPECT_TRUE(packets().empty());
}

// Twelve buddies, three of them online, compete for seven rows. The names are given out of
// alphabetical order, so the expected order can only come from sorting.
TEST_F(BuddyList, SevenRowsShowOnlineBuddiesFirstAndNothingBelowIsSelectable) {
    std::vector<pq::BuddyEntry> entries;
    const char* offline[] = {"Hal", "Cid", "Ivy", "Eve", "Gus", "Dot", "Jon", "Fay", "Kit"};
    // The id is the index plus one, so Fay at index 7 gets id 8, the value the last check of this
    // test expects.
    for (int i = 0; i < 9; ++i)
        entries.push_back(buddy(i + 1, offline[i]));
    entries.push_back(buddy(20, "Zed", 4));
    entries.push_back(buddy(21, "Amy", 0));
    entries.push_back(buddy(22, "Bea", 2));
    set_buddies(entries);
    UIBuddyList& list = open_list();
    EXPECT_EQ(list.get_title().get_text(), "Friends (3/12)");
    // Three online names come first and the four lowest offline names fill the remaining rows.
    // Only these seven are compared, and taking begin() + 7 needs at least that many names.
    const std::vector<std::string> order = names(list);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 7),
              (std::vector<std::string>{"Amy", "Bea", "Zed", "Cid", "Dot", "Eve", "Fay"}));

    const auto drawn = backgrounds(list);
    ASSERT_EQ(drawn.size(), 7u);
    // Without a selection, row i is painted with picture "friend" plus i. The tops run from 115 to
    // 115 + 24 * 6 = 259.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(drawn[i], std::make_pair("friend" + std::to_string(i), static_cast<int16_t>(115 + 24 * i)));
    // Each comparison adds 0 or 1 to its counter. The totals of 3 and 4 add up to the seven shown
    // rows, so the five offline buddies below them draw no icon.
    int icons_online = 0;
    int icons_offline = 0;
    for (const pq::test::DrawnQuad& q : drawn_pictures()) {
        icons_online += q.name == "icon0";
        icons_offline += q.name == "icon1";
        if (q.name == "buttonbg") {
            EXPECT_EQ(q.top - list.get_position().y(), 120 + 24 * 7);
        }
    }
    EXPECT_EQ(icons_online, 3);
    EXPECT_EQ(icons_offline, 4);

    // Places 7 and 8 lie directly below the last shown row, and 11 is where the twelfth buddy
    // would be if the list were not cut off.
    for (int below : {7, 8, 11}) {
        press(list, on_row(list, below));
        EXPECT_FALSE(list.get_selected().has_value()) << below;
    }
    // A press on the last shown row does select, which shows that the misses above come from the
    // position and not from presses being ignored.
    press(list, on_row(list, 6));
    EXPECT_EQ(list.get_selected(), 8) << "Fay, the last shown row";
}

TEST_F(BuddyList, RowsSortByStatusThenByUnsignedBytes) {
    struct Case {
        std::vector<pq::BuddyEntry> entries;
        std::vector<std::string> order;
    };
    // In the first case Al on channel 3 precedes Bob on channel 0, so the channel number does not
    // count within the online group, and Ann comes last because she is offline. In the second, 'B'
    // (0x42) is below 'a' (0x61), so case is not folded. In the third, a name precedes its own
    // extension. The last would fail with signed bytes, where 0xC3 is -61 and sorts before 'Z'.
    const Case cases[] = {
        {{buddy(1, "Bob", 0), buddy(2, "Al", 3), buddy(3, "Ann")}, {"Al", "Bob", "Ann"}},
        {{buddy(1, "al", 0), buddy(2, "Bob", 0)}, {"Bob", "al"}},
        {{buddy(1, "Alan"), buddy(2, "Al")}, {"Al", "Alan"}},
        // Bytes above 0x7F come after ASCII.
        {{buddy(1, "\xC3\x89mile", 1), buddy(2, "Zoe", 1)}, {"Zoe", "\xC3\x89mile"}},
    };
    // One window serves all the cases, so update() has to rebuild the rows from the new list each
    // time.
    UIBuddyList& list = open_list();
    for (const Case& c : cases) {
        set_buddies(c.entries);
        list.update();
        EXPECT_EQ(names(list), c.order) << c.order.front();
    }
}

// Channels are stored from 0 and shown from 1. The largest 32-bit value must still come out as
// 2147483648, so the addition has to be done in a wider type. An offline row gives the word
// whatever its channel, not "Ch.0" for -1.
TEST_F(BuddyList, ChannelTexts) {
    UIBuddyList::BuddyRow row;
    row.online = true;
    row.channel = 0;
    EXPECT_EQ(UIBuddyList::channel_text(row), "Ch.1");
    row.channel = 19;
    EXPECT_EQ(UIBuddyList::channel_text(row), "Ch.20");
    row.channel = 2147483647;
    EXPECT_EQ(UIBuddyList::channel_text(row), "Ch.2147483648");
    row.online = false;
    row.channel = -1;
    EXPECT_EQ(UIBuddyList::channel_text(row), "Offline");
}

// Both ends belong to the band: with a width of 240, x from 10 to 230 selects, and 9 and 231 do
// not.
TEST_F(BuddyList, TheHitBandEndsTenPixelsInsideEitherEdge) {
    set_buddies({buddy(1, "Ann", 0)});
    const struct {
        int x;
        bool selects;
    } cases[] = {{9, false}, {10, true}, {LIST_WIDTH - 10, true}, {LIST_WIDTH - 9, false}};
    for (const auto& c : cases) {
        // A new window starts without a selection, so a hit in one case cannot pass for a hit in
        // the next.
        UIBuddyList& list = open_list();
        press(list, on_row(list, 0, c.x));
        EXPECT_EQ(list.get_selected().has_value(), c.selects) << c.x;
    }
}

// The selection is tied to the buddy's id and not to the row number. Dan is chosen in row 2, and
// after Bo's login he stands in row 3 and must still be the one highlighted and removed.
TEST_F(BuddyList, TheSelectionFollowsItsBuddyThroughAResort) {
    set_buddies({buddy(1, "Ann", 0), buddy(2, "Cat", 0), buddy(3, "Dan", 0), buddy(4, "Bo")});
    UIBuddyList& list = open_list();
    press(list, on_row(list, 2));
    ASSERT_EQ(list.get_selected(), 3) << "Dan";

    // Bo logs in: she sorts before Cat and Dan moves down a row.
    set_buddies({buddy(1, "Ann", 0), buddy(2, "Cat", 0), buddy(3, "Dan", 0), buddy(4, "Bo", 1)});
    list.update();
    EXPECT_EQ(names(list), (std::vector<std::string>{"Ann", "Bo", "Cat", "Dan"}));
    const auto drawn = backgrounds(list);
    ASSERT_EQ(drawn.size(), 4u);
    // A chosen row is painted with "friend0" instead of its own picture. Row 3 would otherwise
    // show "friend3", while Cat, now in row 2 where the press landed, has the plain "friend2".
    EXPECT_EQ(drawn[2].first, "friend2");
    EXPECT_EQ(drawn[3], std::make_pair(std::string("friend0"), static_cast<int16_t>(115 + 24 * 3)))
        << "the highlight stays on Dan";

    // Refusing sends nothing and keeps the selection, so the second press can ask about Dan again.
    // The packet goes out only after a yes.
    list.button_pressed(UIBuddyList::BT_REMOVE);
    EXPECT_EQ(notice_text(), "Remove Dan from your buddy list?");
    answer(false);
    EXPECT_TRUE(packets().empty());
    list.button_pressed(UIBuddyList::BT_REMOVE);
    answer(true);
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{pq::test::buddy_remove_bytes(3)}));

    // Dan leaves the list: nothing stays chosen.
    set_buddies({buddy(1, "Ann", 0), buddy(2, "Cat", 0), buddy(4, "Bo", 1)});
    // The update finds no entry with the chosen id any more and drops the selection, so the remove
    // button has nothing to ask about.
    list.update();
    EXPECT_FALSE(list.get_selected().has_value());
    list.button_pressed(UIBuddyList::BT_REMOVE);
    EXPECT_EQ(notice_text(), "");
    const auto after = backgrounds(list);
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].first, "friend" + std::to_string(i));
}

// The host still holds Ann, but without a player the window must not show her, and both numbers in
// the title stay 0. The flag is cleared before the window is built.
TEST_F(BuddyList, WithoutAPlayerTheListIsEmpty) {
    set_buddies({buddy(1, "Ann", 0)});
    host().has_player = false;
    UIBuddyList& list = open_list();
    EXPECT_TRUE(list.get_rows().empty());
    EXPECT_EQ(list.get_title().get_text(), "Friends (0/0)");
}

// The second argument of send_key tells a press from a release and the third marks Escape. The key
// code is 0 throughout, so these two flags alone decide whether the window closes.
TEST_F(BuddyList, EscapeAndTheCloseButtonClose) {
    UIBuddyList& list = open_list();
    list.send_key(0, false, true);
    EXPECT_TRUE(list.is_active()) << "the release does nothing";
    list.send_key(0, true, true);
    EXPECT_FALSE(list.is_active());
    list.make_active();
    list.send_key(0, true, false);
    EXPECT_TRUE(list.is_active());
    list.button_pressed(UIBuddyList::BT_CLOSE);
    EXPECT_FALSE(list.is_active());
}

// The list stands at (120, 120), so the add window belongs at x 120 + 240 + 4 = 364 on the same
// height, although its own saved place is (0, 0).
TEST_F(BuddyList, TheAddButtonOpensBesideTheListAndTogglesAnExistingWindow) {
    UIBuddyList& list = open_list();
    list.button_pressed(UIBuddyList::BT_ADD_FRIEND);
    auto* add = dynamic_cast<pq::UIAddBuddy*>(state().get(UIElement::ADDBUDDY));
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->is_active());
    EXPECT_EQ(add->get_position(), Point<int16_t>(120 + LIST_WIDTH + 4, 120));
    EXPECT_EQ(add->get_group(), "Default Group");
    // Once the window exists, the button only hides and shows it. Comparing the pointer proves
    // that no second window replaced the first.
    list.button_pressed(UIBuddyList::BT_ADD_FRIEND);
    EXPECT_EQ(state().get(UIElement::ADDBUDDY), add);
    EXPECT_FALSE(add->is_active());
    list.button_pressed(UIBuddyList::BT_ADD_FRIEND);
    EXPECT_EQ(state().get(UIElement::ADDBUDDY), add);
    EXPECT_TRUE(add->is_active());
}

}  // namespace
