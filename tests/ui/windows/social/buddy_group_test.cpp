// The group window: its scrolled rows and their band, ticking, moving the
// ticked buddies by a double-click or by a typed name, and the hover.
#include "app/core/configuration.h"
#include "ui/windows/social/ui_buddy_group.h"

#include "buddy_windows_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::buddy;

// Low on the screen: the check box art, shifted 215 pixels up, stays on it.
constexpr Point<int16_t> GROUP_AT = {100, 300};

// The helpers below repeat the window's row layout: the first row's top is at y 124, each row is
// 21 pixels high, and the scroll is subtracted. A change to that layout has to be made here too.
class BuddyGroup : public test::BuddyWindowTest {
protected:
    UIBuddyGroup& open_window() { return *state().put<UIBuddyGroup>(GROUP_AT); }

    // n buddies with ids 1..n named b1..bn, in no group.
    void set_many(int n) {
        std::vector<BuddyEntry> entries;
        for (int i = 1; i <= n; ++i)
            entries.push_back(buddy(i, "b" + std::to_string(i)));
        set_buddies(entries);
    }

    // Draws a frame and counts the pictures with that name.
    int count_drawn(const UIBuddyGroup& window, const std::string& name) {
        // The new frame comes first so that only pictures from this one draw are counted.
        new_frame();
        window.draw(1.0f);
        int n = 0;
        for (const test::DrawnQuad& q : drawn_pictures())
            n += q.name == name;
        return n;
    }

    // The flat highlight boxes of the last frame.
    int highlights() const {
        // A highlight is told from other "box" pictures by its size of 110 by 14. Nothing is drawn
        // here, so the caller must start a new frame and draw before asking.
        int n = 0;
        for (const test::DrawnQuad& q : drawn_pictures())
            n += q.name == "box" && q.width() == 110 && q.height() == 14;
        return n;
    }

    // A point in the name or the group cell of row i at the window's scroll.
    static Point<int16_t> name_cell(const UIBuddyGroup& window, int i) {
        // With no scroll, row 1 gives y 124 + 21 + 9 = 154 inside the window, or (150, 454) on
        // screen. The scroll is read at the time of the call, so a point taken before scrolling no
        // longer matches its row.
        return GROUP_AT + Point<int16_t>(50, static_cast<int16_t>(124 - window.get_scroll() + 21 * i + 9));
    }
    // Same height as name_cell(), but at x 180, which lies in the group column.
    static Point<int16_t> group_cell(const UIBuddyGroup& window, int i) {
        return GROUP_AT + Point<int16_t>(180, static_cast<int16_t>(124 - window.get_scroll() + 21 * i + 9));
    }

    static void press(UIBuddyGroup& window, Point<int16_t> where) {
        window.send_cursor(true, where);
        window.send_cursor(false, where);
    }
};

// Seven rows fill the list. Ten leave three over, so the scroll stops at 3 * 21 = 63. A negative
// amount moves down the list and a positive one back up.
TEST_F(BuddyGroup, SevenBuddiesNeverScrollAndTenScrollBy21ANotch) {
    set_many(7);
    UIBuddyGroup& window = open_window();
    window.send_scroll(-3.0);
    window.draw(1.0f);
    EXPECT_EQ(window.get_scroll(), 0);
    EXPECT_EQ(count_drawn(window, "tickbox"), 7);

    set_many(10);
    const struct {
        double amount;
        int16_t scroll;
    } steps[] = {{-1.0, 21}, {-1.0, 42}, {-1.0, 63}, {-1.0, 63}, {1.0, 42}, {5.0, 0}, {-100000.0, 63}};
    for (const auto& s : steps) {
        window.send_scroll(s.amount);
        window.draw(1.0f);
        EXPECT_EQ(window.get_scroll(), s.scroll) << s.amount;
    }
}

TEST_F(BuddyGroup, OnlyRowsWhoseTopLiesInTheBandAnswer) {
    set_many(10);
    // The half pixel keeps the truncation away from a whole number: 17.5 becomes 17 and 18.5
    // becomes 18, even if the division by 21 is slightly off. Row 0 then starts at 124 - 17 = 107,
    // the last top that answers, or at 106, the first that does not.
    const struct {
        double notch;  // scroll = 0 - notch * 21, truncated
        int16_t row0_top;
        bool answers;
    } cases[] = {{-17.5 / 21, 107, true}, {-18.5 / 21, 106, false}};
    for (const auto& c : cases) {
        UIBuddyGroup& window = open_window();
        window.send_scroll(c.notch);
        window.draw(1.0f);
        // The points and counts below depend on this offset, so a wrong scroll stops the test
        // here.
        ASSERT_EQ(124 - window.get_scroll(), c.row0_top);
        // Once row 0 falls out of the band only rows 1 to 7 are left, and the count is 7.
        const bool first_drawn = count_drawn(window, "tickbox") == 8;  // rows 0..7 fit at these offsets
        EXPECT_EQ(first_drawn, c.answers) << c.row0_top;

        window.send_cursor(false, group_cell(window, 0));
        // These buddies have no group, yet hovering one reports "Default Group". An empty result
        // therefore means the row did not answer.
        EXPECT_EQ(window.get_hovered_group().empty(), !c.answers) << c.row0_top;
        press(window, name_cell(window, 0));
        EXPECT_EQ(window.get_selected().count(1) == 1, c.answers) << c.row0_top;
    }
}

TEST_F(BuddyGroup, OnlyTheNameCellTicks) {
    set_many(3);
    UIBuddyGroup& window = open_window();
    window.draw(1.0f);
    press(window, group_cell(window, 1));
    EXPECT_TRUE(window.get_selected().empty());
    press(window, name_cell(window, 1));
    // The selection holds buddy ids, not row numbers: row 1 is the buddy with id 2. A second press
    // on the same name takes the tick away.
    EXPECT_EQ(window.get_selected(), (std::set<int32_t>{2}));
    EXPECT_EQ(count_drawn(window, "tick"), 1);
    press(window, name_cell(window, 1));
    EXPECT_TRUE(window.get_selected().empty());
}

// The double-clicked row only supplies the target group; the buddies moved are the ticked ones. Bo
// has no group, so his row stands for "Default Group".
TEST_F(BuddyGroup, ADoubleClickOnAGroupMovesTheTickedBuddiesAfterYes) {
    set_buddies({buddy(1, "Ann", 0, "Friends"), buddy(2, "Bo"), buddy(3, "Cy", -1, "Friends")});
    UIBuddyGroup& window = open_window();
    window.draw(1.0f);
    window.doubleclick(group_cell(window, 1));
    EXPECT_EQ(notice_text(), "") << "nothing ticked";

    press(window, name_cell(window, 0));
    window.doubleclick(group_cell(window, 1));
    EXPECT_EQ(notice_text(), "Move 1 buddy to 'Default Group'?");
    // Saying no sends nothing and keeps the tick, so the next double-click can ask again without
    // ticking anew.
    answer(false);
    EXPECT_TRUE(packets().empty());
    EXPECT_EQ(window.get_selected().size(), 1u);

    window.doubleclick(group_cell(window, 1));
    answer(true);
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{test::buddy_add_bytes("Ann", "Default Group")}));
    // Unlike the OK button, this way of moving leaves the window open, though the ticks are
    // cleared.
    EXPECT_TRUE(window.is_active());
    EXPECT_TRUE(window.get_selected().empty());

    press(window, name_cell(window, 1));
    press(window, name_cell(window, 2));
    press(window, name_cell(window, 0));
    // Ann and Cy are listed in "Friends" already, but the question counts every ticked buddy, so
    // it says 3.
    window.doubleclick(group_cell(window, 0));
    EXPECT_EQ(notice_text(), "Move 3 buddys to 'Friends'?");
}

TEST_F(BuddyGroup, OkMovesEveryTickedBuddyInIdOrderAndCloses) {
    set_buddies({buddy(3, "Cy"), buddy(5, "Eli"), buddy(7, "Gil", 1, "Old")});
    UIBuddyGroup& window = open_window();
    window.draw(1.0f);
    // Ticked from the bottom up on purpose. The ids sit in a std::set, which is walked in
    // ascending order, so Cy (3) goes out before Gil (7). Eli (5) is not ticked and must not
    // appear.
    press(window, name_cell(window, 2));
    press(window, name_cell(window, 0));
    window.get_group_field().change_text("Friends");
    // The typed name needs no confirmation: the requests are out as soon as the button is handled.
    window.button_pressed(UIBuddyGroup::BT_OK);
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{test::buddy_add_bytes("Cy", "Friends"),
                                                           test::buddy_add_bytes("Gil", "Friends")}));
    EXPECT_FALSE(window.is_active());
    EXPECT_TRUE(window.get_selected().empty());
}

TEST_F(BuddyGroup, ATickedBuddyWhoLeftIsSkipped) {
    set_buddies({buddy(3, "Cy"), buddy(5, "Eli")});
    UIBuddyGroup& window = open_window();
    window.draw(1.0f);
    press(window, name_cell(window, 0));
    press(window, name_cell(window, 1));
    // Cy leaves while still ticked. His id stays in the selection without an entry on the list, so
    // the move must pass over it and still reach Eli.
    set_buddies({buddy(5, "Eli")});
    // Calling this directly leaves out the OK button and the text field, so the spaces are seen
    // exactly as given.
    window.move_selected(" new ");
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{test::buddy_add_bytes("Eli", " new ")}))
        << "the group goes out as typed";
}

TEST_F(BuddyGroup, OkWithoutANameShowsThePopupUntilAButton) {
    set_many(2);
    UIBuddyGroup& window = open_window();
    window.draw(1.0f);
    // The group field is empty and nothing is ticked. The missing name alone is enough to bring up
    // the popup, and the window stays open.
    window.button_pressed(UIBuddyGroup::BT_OK);
    EXPECT_EQ(window.get_popup(), UIBuddyGroup::NEED_NAME);
    EXPECT_TRUE(window.is_active());
    EXPECT_EQ(count_drawn(window, "need name"), 1);

    // Without the popup this press would tick row 0.
    press(window, name_cell(window, 0));
    EXPECT_TRUE(window.get_selected().empty()) << "the popup keeps the rows still";
    window.button_pressed(UIBuddyGroup::BT_CANCEL);
    EXPECT_EQ(window.get_popup(), UIBuddyGroup::NONE);
    EXPECT_TRUE(window.is_active()) << "the button only closed the popup";

    window.button_pressed(UIBuddyGroup::BT_OK);
    // Escape works in two steps, as the buttons do: the first closes the popup and only the second
    // closes the window.
    window.send_key(0, true, true);
    EXPECT_EQ(window.get_popup(), UIBuddyGroup::NONE);
    EXPECT_TRUE(window.is_active());
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
    EXPECT_TRUE(packets().empty());
}

TEST_F(BuddyGroup, HoveringAGroupHighlightsEveryVisibleRowOfIt) {
    std::vector<BuddyEntry> entries;
    // Even ids are in "Friends" and odd ids in no group. Row i holds id i + 1, so the odd rows are
    // the "Friends" rows.
    for (int i = 1; i <= 10; ++i)
        entries.push_back(buddy(i, "b" + std::to_string(i), -1, i % 2 == 0 ? "Friends" : ""));
    set_buddies(entries);
    UIBuddyGroup& window = open_window();
    window.draw(1.0f);
    window.send_cursor(false, group_cell(window, 1));
    EXPECT_EQ(window.get_hovered_group(), "Friends");
    // The hover shows up only in the next draw, and highlights() reads the last frame, so each
    // change of hover needs a fresh one.
    new_frame();
    window.draw(1.0f);
    EXPECT_EQ(highlights(), 3) << "rows 1, 3 and 5 of the seven shown";

    window.send_cursor(false, group_cell(window, 0));
    EXPECT_EQ(window.get_hovered_group(), "Default Group");
    new_frame();
    window.draw(1.0f);
    // Rows 0, 2, 4 and 6 have an empty group, and they light up together as "Default Group".
    EXPECT_EQ(highlights(), 4);

    // Moving to the name column of the same row clears the hover, so the highlight belongs to the
    // group column alone.
    window.send_cursor(false, name_cell(window, 0));
    EXPECT_EQ(window.get_hovered_group(), "");
    new_frame();
    window.draw(1.0f);
    EXPECT_EQ(highlights(), 0);
}

TEST_F(BuddyGroup, ASavedPlaceBeatsTheOpenersPlace) {
    EXPECT_EQ(open_window().get_position(), GROUP_AT);
    // With neither a saved place nor one from the opener, the window uses its own default. Both
    // this and the check above must come before the point is saved, because after that the saved
    // one wins.
    EXPECT_EQ(state().put<UIBuddyGroup>()->get_position(), Point<int16_t>(170, 100));
    Configuration::get<PosBUDDYGROUP>().set_point({12, 34});
    EXPECT_EQ(open_window().get_position(), Point<int16_t>(12, 34));
}

}  // namespace
}  // namespace pq
