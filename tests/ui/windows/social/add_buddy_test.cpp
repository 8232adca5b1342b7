// The add-friend window: the groups offered, the field a press focuses, the
// drop-down, the request it sends and the nickname and memo it keeps.
#include "app/core/configuration.h"
#include "character/social/buddy_memos.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/social/ui_add_buddy.h"

#include "buddy_windows_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::buddy;

// The opener's place for these windows and the origin that at() adds to. It holds only while no
// place is saved, since a saved one wins.
constexpr Point<int16_t> ADD_AT = {300, 200};

class AddBuddy : public test::BuddyWindowTest {
protected:
    UIAddBuddy& open_window() { return *state().put<UIAddBuddy>(ADD_AT); }

    // The offered groups after a draw.
    std::vector<std::string> groups(UIAddBuddy& window) {
        new_frame();
        window.draw(1.0f);
        std::vector<std::string> out;
        for (const UIAddBuddy::GroupRow& row : window.get_group_rows())
            out.push_back(row.name);
        return out;
    }

    // Turns an offset inside the window into a screen point, so at(100, 60) is (400, 260). The
    // sums are int, and the casts keep the braces from narrowing them implicitly.
    static Point<int16_t> at(int x, int y) {
        return {static_cast<int16_t>(ADD_AT.x() + x), static_cast<int16_t>(ADD_AT.y() + y)};
    }

    static void press(UIAddBuddy& window, Point<int16_t> where) {
        window.send_cursor(true, where);
        window.send_cursor(false, where);
    }

    // The cast keeps bytes above 127 positive where char is signed.
    static void type(Textfield& field, const std::string& text) {
        for (char c : text)
            field.send_char(static_cast<unsigned char>(c));
    }

    // Hands Return straight to the given field, whichever field has the focus at the time.
    static void enter(Textfield& field) { field.send_key(KeyType::ACTION, KeyAction::RETURN, true); }
};

// Byte order puts capitals before small letters, so "Alpha" and "Default Group" come before
// "zeta". A group shared by several buddies gives one row, and a buddy without a group adds none
// beyond "Default Group".
TEST_F(AddBuddy, TheDropDownOffersDefaultGroupAndTheGroupsInUseInByteOrder) {
    UIAddBuddy& window = open_window();
    EXPECT_EQ(groups(window), (std::vector<std::string>{"Default Group"}));
    press(window, at(100, 60));
    ASSERT_TRUE(window.is_dropdown_open());
    new_frame();
    window.draw(1.0f);
    std::vector<std::string> drawn;
    for (const test::DrawnQuad& q : drawn_pictures())
        if (q.name == "tickbox" || q.name == "tick")
            drawn.push_back(q.name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"tickbox", "tick"})) << "the one row is the chosen one";

    set_buddies({buddy(1, "A", -1, "zeta"), buddy(2, "B", -1, "Alpha"), buddy(3, "C"), buddy(4, "D", 0, "zeta")});
    EXPECT_EQ(groups(window), (std::vector<std::string>{"Alpha", "Default Group", "zeta"}));

    // Eight groups and "Default Group" make nine names, but six rows are expected. The cut comes
    // after sorting: A, C, Default Group, E, G and b stay, while d, f and h drop out.
    std::vector<BuddyEntry> many;
    for (const char* group : {"h", "G", "f", "E", "d", "C", "b", "A"})
        many.push_back(buddy(static_cast<int32_t>(many.size()) + 1, "x", -1, group));
    set_buddies(many);
    EXPECT_EQ(groups(window), (std::vector<std::string>{"A", "C", "Default Group", "E", "G", "b"}));
    const std::vector<UIAddBuddy::GroupRow>& rows = window.get_group_rows();
    // Rows are 16 pixels high and start at y 74, so row 5 has its top at 74 + 5 * 16 = 154 and its
    // bottom at 170.
    EXPECT_EQ(rows[5].bounds, Rectangle<int16_t>(at(22, 74 + 80), at(234, 90 + 80)));
}

TEST_F(AddBuddy, APressFocusesTheNearestFieldLine) {
    // The pairs 98/99 and 123/124 pin the exact pixels where the press passes from one field to
    // the next. Below the memo, 190 still counts and 193 no longer does.
    const struct {
        int y;
        const char* focused;  // "" for none
    } cases[] = {{70, "name"},     {98, "name"}, {99, "nickname"}, {123, "nickname"},
                 {124, "memo"},    {190, "memo"}, {193, ""}};
    // Before the first draw: the selector line, which covers y 56 to 72, has
    // no place yet and the field band alone decides.
    for (const auto& c : cases) {
        UIAddBuddy& window = open_window();
        // A new window opens with the name field focused. Clearing that first means any focus
        // found below was set by the press.
        window.get_name_field().set_state(Textfield::NORMAL);
        window.send_cursor(true, at(100, c.y));
        // The names are joined rather than overwritten, so two fields focused at once would give
        // "namenickname" and fail the comparison.
        std::string focused;
        if (window.get_name_field().get_state() == Textfield::FOCUSED)
            focused += "name";
        if (window.get_nickname_field().get_state() == Textfield::FOCUSED)
            focused += "nickname";
        if (window.get_memo_field().get_state() == Textfield::FOCUSED)
            focused += "memo";
        EXPECT_EQ(focused, c.focused) << c.y;
        EXPECT_FALSE(window.is_dropdown_open()) << c.y;
    }

    UIAddBuddy& window = open_window();
    window.send_cursor(true, at(100, 68));
    EXPECT_FALSE(window.is_dropdown_open()) << "before the first draw the selector has no place";
    window.draw(1.0f);
    // The name field may still hold the focus from the opening or the press before, which would
    // make the next check pass without the press doing anything.
    window.get_name_field().set_state(Textfield::NORMAL);
    // The selector line ends at 72, so 73 is the first row of pixels left to the name field.
    window.send_cursor(true, at(100, 73));
    EXPECT_EQ(window.get_name_field().get_state(), Textfield::FOCUSED) << "just below the selector line";
    EXPECT_FALSE(window.is_dropdown_open());
    window.send_cursor(true, at(100, 68));
    EXPECT_TRUE(window.is_dropdown_open()) << "the selector line comes before the field band";
}

TEST_F(AddBuddy, WithTheDropDownOpenAPressOnlyClosesIt) {
    set_buddies({buddy(1, "Ann", -1, "Friends")});
    UIAddBuddy& window = open_window();
    // A name is needed here because an empty one sends nothing. Without it the check for no
    // packets would pass even if the OK button had acted.
    type(window.get_name_field(), "Kim");
    // The selector line gets its place from a draw, so the press at y 60 would not open the
    // drop-down without this.
    window.draw(1.0f);
    press(window, at(100, 60));
    ASSERT_TRUE(window.is_dropdown_open());
    EXPECT_EQ(window.send_cursor(false, at(5, 5)), Cursor::CANCLICK);
    // This is the OK button's spot. The same press further down, with the drop-down closed, sends
    // the request.
    press(window, at(5, 5));
    EXPECT_FALSE(window.is_dropdown_open());
    EXPECT_TRUE(packets().empty()) << "the OK button does not act while the drop-down closes";
    EXPECT_TRUE(window.is_active());

    press(window, at(100, 60));
    window.draw(1.0f);
    // Rows: Default Group, Friends; choose the second.
    press(window, at(100, 74 + 16 + 8));
    EXPECT_FALSE(window.is_dropdown_open());
    EXPECT_EQ(window.get_group(), "Friends");
    press(window, at(5, 5));
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{test::buddy_add_bytes("Kim", "Friends")}));
    EXPECT_FALSE(window.is_active());
}

TEST_F(AddBuddy, EscapeClosesTheDropDownFirst) {
    UIAddBuddy& window = open_window();
    window.draw(1.0f);
    press(window, at(100, 60));
    // The third argument marks Escape. If the press above had not opened the drop-down, this key
    // would close the window and the is_active() check would fail.
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_dropdown_open());
    EXPECT_TRUE(window.is_active());
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());

    UIAddBuddy& again = open_window();
    // Here the key goes to the field rather than to the window, and it still has to reach the
    // window and close it.
    again.get_name_field().send_key(KeyType::ACTION, KeyAction::ESCAPE, true);
    EXPECT_FALSE(again.is_active()) << "Escape in a field closes the window";
}

// Return moves from name to nickname to memo, and in the memo it submits. A refused submit leaves
// the window open, so the user can fill in the name and press Return again.
TEST_F(AddBuddy, EntersWalkTheFieldsAndTheLastSubmits) {
    UIAddBuddy& window = open_window();
    EXPECT_EQ(window.get_name_field().get_state(), Textfield::FOCUSED);
    enter(window.get_name_field());
    enter(window.get_nickname_field());
    ASSERT_EQ(window.get_memo_field().get_state(), Textfield::FOCUSED);
    enter(window.get_memo_field());
    EXPECT_TRUE(packets().empty()) << "an empty name sends nothing";
    EXPECT_TRUE(window.is_active());

    window.get_name_field().change_text("Kim");
    enter(window.get_memo_field());
    // No group was chosen, so the request carries "Default Group" by name rather than an empty
    // string.
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{test::buddy_add_bytes("Kim", "Default Group")}));
    EXPECT_FALSE(window.is_active());
}

// The notes are stored by buddy id, which is found by comparing the typed name with the list.
// "Alice" differs from "alice" in case, so the request goes out but id 4 gets no nickname.
TEST_F(AddBuddy, TheNicknameAndMemoAreKeptOnlyForAnExactNameOnTheList) {
    set_buddies({buddy(4, "alice"), buddy(9, "Bob")});
    UIAddBuddy& window = open_window();
    window.get_name_field().change_text("Alice");
    window.get_nickname_field().change_text("Al");
    window.submit();
    EXPECT_EQ(packets().size(), 1u);
    EXPECT_FALSE(BuddyMemos::get().has_nickname(4));

    UIAddBuddy& bob = open_window();
    bob.get_name_field().change_text("Bob");
    bob.get_memo_field().change_text("from the lake");
    bob.submit();
    EXPECT_EQ(BuddyMemos::get().get_memo(9), "from the lake");
    // Only the memo was filled in, and the nickname reads back empty.
    EXPECT_EQ(BuddyMemos::get().get_nickname(9), "");
}

TEST_F(AddBuddy, AWindowForAKnownBuddyStartsInTheNicknameWithHerGroup) {
    // Opened with a name and a group but no place, the window falls back to its own default
    // position. The name is already known, so typing starts one field later.
    UIAddBuddy& window = *state().put<UIAddBuddy>("Ann", "Friends");
    EXPECT_EQ(window.get_position(), Point<int16_t>(270, 180));
    EXPECT_EQ(window.get_name_field().get_text(), "Ann");
    EXPECT_EQ(window.get_nickname_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(window.get_name_field().get_state(), Textfield::NORMAL);
    EXPECT_EQ(window.get_group(), "Friends");
    // An empty group is turned into "Default Group" when the window is built.
    EXPECT_EQ(state().put<UIAddBuddy>("Ann", "")->get_group(), "Default Group");
}

TEST_F(AddBuddy, ASavedPlaceBeatsTheOpenersPlace) {
    EXPECT_EQ(open_window().get_position(), ADD_AT);
    // From here on the saved point decides, both for a window given ADD_AT and for one given no
    // place. The check above has to run before it is set.
    Configuration::get<PosADDBUDDY>().set_point({40, 60});
    EXPECT_EQ(open_window().get_position(), Point<int16_t>(40, 60));
    EXPECT_EQ(state().put<UIAddBuddy>()->get_position(), Point<int16_t>(40, 60));
}

}  // namespace
}  // namespace pq
