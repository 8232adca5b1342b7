// The nickname and memo window: its placeholders, the focus bands, Enter,
// saving into the memo store and closing without saving.
#include "character/social/buddy_memos.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/social/ui_buddy_nickname.h"

#include "buddy_windows_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

// The memo store files its texts under this id, so the tests and the window must use the same one
// to meet the same entry.
constexpr int32_t BUDDY = 17;

// The window stands at (280, 200), and the helpers add that place to positions given relative to
// the window. Tests read the fields directly and compare what reaches the memo store.
class BuddyNickname : public test::BuddyWindowTest {
protected:
    // Texts already stored for the buddy are in the fields when this returns, so a test has to
    // fill the store before calling it.
    UIBuddyNickname& open_window() { return *state().put<UIBuddyNickname>(BUDDY, "Maren"); }

    // The constants are the window's expected place, which the first test checks against
    // get_position().
    static Point<int16_t> at(int x, int y) { return {static_cast<int16_t>(280 + x), static_cast<int16_t>(200 + y)}; }

    // Which placeholders the window draws: "name", "memo", both or none.
    std::string placeholders(const UIBuddyNickname& window) {
        // Glyphs are told apart only by height, not by what they spell, so the fields should be
        // empty when this is called. Each word is added once with a trailing space; with both
        // placeholders drawn the result holds "name " and "memo ".
        new_frame();
        window.draw(1.0f);
        std::string out;
        for (const test::DrawnQuad& q : drawn()) {
            if (q.name != "glyph")
                continue;
            // The placeholders stand 30 pixels apart, at y 26 and 56.
            const bool upper = q.top < 200 + 41;
            // A placeholder consists of many glyphs, so the word is added only if it is not there
            // yet. The limit of 41 lies halfway between 26 and 56.
            if (upper && out.find("name") == std::string::npos)
                out += "name ";
            if (!upper && out.find("memo") == std::string::npos)
                out += "memo ";
        }
        return out;
    }

    // The key goes straight to the given field, so the caller chooses which field receives it,
    // whatever the focus.
    static void enter(Textfield& field) { field.send_key(KeyType::ACTION, KeyAction::RETURN, true); }
};

// A focused field hides its placeholder even while it is empty. The nickname has the focus at
// first, so only the memo's shows; the press at y 60 moves the focus and swaps the two.
TEST_F(BuddyNickname, NothingStoredFocusesTheNicknameAndShowsTheMemoPlaceholder) {
    UIBuddyNickname& window = open_window();
    EXPECT_EQ(window.get_position(), Point<int16_t>(280, 200));
    EXPECT_EQ(window.get_dimension(), Point<int16_t>(252, 162));
    EXPECT_EQ(window.get_nickname_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(placeholders(window), "memo ");
    window.send_cursor(true, at(100, 60));
    EXPECT_EQ(placeholders(window), "name ");
}

TEST_F(BuddyNickname, StoredTextsFillTheFields) {
    BuddyMemos::get().set(BUDDY, "Mare", "met at the docks");
    UIBuddyNickname& window = open_window();
    EXPECT_EQ(window.get_nickname_field().get_text(), "Mare");
    EXPECT_EQ(window.get_memo_field().get_text(), "met at the docks");
}

// Both fields take x from 20 to 230. The nickname's band ends at y 53, and the memo's runs from 54
// to 89 inclusive. A press outside both bands focuses neither field.
TEST_F(BuddyNickname, PressBands) {
    const struct {
        int x;
        int y;
        Textfield::State nickname;
        Textfield::State memo;
    } cases[] = {
        {20, 53, Textfield::FOCUSED, Textfield::NORMAL},  {230, 54, Textfield::NORMAL, Textfield::FOCUSED},
        {20, 89, Textfield::NORMAL, Textfield::FOCUSED},  {20, 90, Textfield::NORMAL, Textfield::NORMAL},
        {19, 60, Textfield::NORMAL, Textfield::NORMAL},   {231, 30, Textfield::NORMAL, Textfield::NORMAL},
        {100, 20, Textfield::FOCUSED, Textfield::NORMAL},
    };
    for (const auto& c : cases) {
        UIBuddyNickname& window = open_window();
        // A new window starts with the nickname focused. Taking that focus away first means a
        // focus found afterwards can only come from the press.
        window.get_nickname_field().set_state(Textfield::NORMAL);
        window.send_cursor(true, at(c.x, c.y));
        EXPECT_EQ(window.get_nickname_field().get_state(), c.nickname) << c.x << "," << c.y;
        EXPECT_EQ(window.get_memo_field().get_state(), c.memo) << c.x << "," << c.y;
    }
}

// Enter in the nickname only passes the focus on; Enter in the memo saves both fields together and
// closes the window.
TEST_F(BuddyNickname, EnterMovesToTheMemoThenSaves) {
    UIBuddyNickname& window = open_window();
    window.get_nickname_field().change_text("Mare");
    enter(window.get_nickname_field());
    EXPECT_EQ(window.get_memo_field().get_state(), Textfield::FOCUSED);
    EXPECT_TRUE(window.is_active());
    EXPECT_EQ(BuddyMemos::get().get_nickname(BUDDY), "") << "nothing saved yet";
    window.get_memo_field().change_text("owes me a sword");
    enter(window.get_memo_field());
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(BuddyMemos::get().get_nickname(BUDDY), "Mare");
    EXPECT_EQ(BuddyMemos::get().get_memo(BUDDY), "owes me a sword");
    // Reading the file again replaces what the store holds in memory, so the memo can only be
    // found if saving also wrote it to disk.
    BuddyMemos::get().load();
    EXPECT_EQ(BuddyMemos::get().get_memo(BUDDY), "owes me a sword") << "written to the file";
}

// Saving two empty texts leaves no nickname entry behind, and asking for the memo then gives an
// empty string.
TEST_F(BuddyNickname, EmptyingBothFieldsForgetsTheBuddy) {
    BuddyMemos::get().set(BUDDY, "Mare", "memo");
    UIBuddyNickname& window = open_window();
    window.get_nickname_field().change_text("");
    window.get_memo_field().change_text("");
    window.button_pressed(UIBuddyNickname::BT_OK);
    EXPECT_FALSE(window.is_active());
    EXPECT_FALSE(BuddyMemos::get().has_nickname(BUDDY));
    EXPECT_EQ(BuddyMemos::get().get_memo(BUDDY), "");
}

TEST_F(BuddyNickname, TheNicknameTakesThirteenBytes) {
    UIBuddyNickname& window = open_window();
    // Fourteen letters are typed one at a time, and the last, "n", is refused. What was typed
    // before it stays, and the store receives the same thirteen bytes.
    for (char c : std::string("Abcdefghijklmn"))
        window.get_nickname_field().send_char(static_cast<unsigned char>(c));
    EXPECT_EQ(window.get_nickname_field().get_text(), "Abcdefghijklm");
    window.save();
    EXPECT_EQ(BuddyMemos::get().get_nickname(BUDDY), "Abcdefghijklm");
}

// Three ways out are tried on one window: Escape inside the field, Escape sent to the window and
// the close button. It is made active again in between, so the same unsaved text is at stake each
// time.
TEST_F(BuddyNickname, EscapeAndCloseLeaveTheStoreAlone) {
    UIBuddyNickname& window = open_window();
    window.get_nickname_field().change_text("Mare");
    window.get_nickname_field().send_key(KeyType::ACTION, KeyAction::ESCAPE, true);
    EXPECT_FALSE(window.is_active());
    window.make_active();
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
    window.make_active();
    window.button_pressed(UIBuddyNickname::BT_CLOSE);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(BuddyMemos::get().get_nickname(BUDDY), "");
    EXPECT_EQ(window.get_nickname_field().get_text(), "Mare") << "the typed text stays in the window";
}

}  // namespace
}  // namespace pq
