// The side menu of one buddy: its two forms, its edges, and what each entry
// opens or sends.
#include "character/social/party.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/social/ui_add_buddy.h"
#include "ui/windows/social/ui_buddy_context_menu.h"
#include "ui/windows/social/ui_buddy_nickname.h"

#include "buddy_windows_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::buddy;

// The menu is built at this point, and the helpers below measure from the same constant, so
// presses and drawn positions agree with the menu's place.
constexpr Point<int16_t> MENU_AT = {400, 300};

// Opens menus at a fixed place and triggers entries either by button id or by a mouse press. The
// name of the last party invitation is kept outside the test object, so it is cleared before and
// after each test.
class BuddyMenu : public test::BuddyWindowTest {
protected:
    void SetUp() override {
        BuddyWindowTest::SetUp();
        // Cleared so that the name checked after a party invitation can only have been written by
        // that invitation.
        party_last_invite_name().clear();
    }
    void TearDown() override {
        party_last_invite_name().clear();
        BuddyWindowTest::TearDown();
    }

    // With full set to false the menu has its two-entry form. Tests use the returned reference
    // only until their next open_menu call.
    UIBuddyContextMenu& open_menu(int32_t id, const std::string& name, bool full = true) {
        return *UI::get().emplace<UIBuddyContextMenu>(id, name, MENU_AT, full);
    }

    // Presses the menu's k-th shown entry with the mouse.
    static void press_entry(UIBuddyContextMenu& menu, int k) {
        // Entries start 22 pixels down and are 14 high; 5 more reach into the entry, so k = 1
        // gives y 41. Only the button going down is sent, because an entry acts on the press and
        // not on the release.
        menu.send_cursor(true, MENU_AT + Point<int16_t>(10, static_cast<int16_t>(22 + 14 * k + 5)));
    }

    // The top-left corners of the drawn entry buttons, relative to the menu.
    std::vector<Point<int16_t>> entries(const UIBuddyContextMenu& menu) {
        // Entry buttons are recognised by their size: the fixture makes them 80 by 14, while the
        // menu's top, centre and bottom pieces are 88 wide and drop out.
        new_frame();
        menu.draw(1.0f);
        std::vector<Point<int16_t>> out;
        for (const test::DrawnQuad& q : drawn_pictures())
            if (q.width() == 80 && q.height() == 14)
                out.push_back(q.left_top() - MENU_AT);
        return out;
    }
};

// The height is a top piece of 22, 14 for each entry and a bottom piece of 22: two entries give 72
// and nine give 170. The ninth entry therefore starts at 22 + 14 * 8 = 134.
TEST_F(BuddyMenu, ShortAndFullForms) {
    UIBuddyContextMenu& short_menu = open_menu(5, "Ann", false);
    EXPECT_EQ(short_menu.get_dimension(), Point<int16_t>(88, 72));
    EXPECT_EQ(entries(short_menu), (std::vector<Point<int16_t>>{{4, 22}, {4, 36}}));
    // The second entry of the short form is the removal.
    press_entry(short_menu, 1);
    EXPECT_EQ(notice_text(), "Delete Ann from your buddy list?");

    UIBuddyContextMenu& full = open_menu(5, "Ann");
    EXPECT_EQ(full.get_dimension(), Point<int16_t>(88, 170));
    const std::vector<Point<int16_t>> shown = entries(full);
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown.front(), Point<int16_t>(4, 22));
    EXPECT_EQ(shown.back(), Point<int16_t>(4, 134));
}

// The bounds include the far edges: for a menu of 88 by 170, x 88 and y 170 still count as inside,
// and 89 and 171 do not. The inside points lie above the first entry or below the last one, so
// staying open is not mixed up with an entry being triggered.
TEST_F(BuddyMenu, APressOnTheEdgeIsInsideAndBeyondItCloses) {
    const struct {
        int x;
        int y;
        bool stays;
    } cases[] = {{88, 10, true}, {10, 170, true}, {0, 0, true}, {89, 10, false}, {10, 171, false}, {-1, 10, false}};
    // Each case gets its own menu, because a press outside closes the one it was made on.
    for (const auto& c : cases) {
        UIBuddyContextMenu& menu = open_menu(5, "Ann");
        const Point<int16_t> where = MENU_AT + Point<int16_t>(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
        const Cursor::State answer = menu.send_cursor(true, where);
        EXPECT_EQ(menu.is_active(), c.stays) << c.x << "," << c.y;
        if (!c.stays) {
            EXPECT_EQ(answer, Cursor::IDLE);
        }
    }
    EXPECT_TRUE(packets().empty());
}

// Ann brings her own group. Bo's group is empty and id 99 is not in the list at all; both fall
// back to "Default Group".
TEST_F(BuddyMenu, ConvertOpensTheAddWindowWithTheBuddysGroup) {
    set_buddies({buddy(5, "Ann", 0, "Friends"), buddy(6, "Bo")});
    const struct {
        int32_t id;
        const char* name;
        const char* group;
    } cases[] = {{5, "Ann", "Friends"}, {6, "Bo", "Default Group"}, {99, "Gone", "Default Group"}};
    for (const auto& c : cases) {
        // An add window left from the previous case would only be toggled by the entry and would
        // keep its old name and group, so it has to go first.
        state().remove(UIElement::ADDBUDDY);
        UIBuddyContextMenu& menu = open_menu(c.id, c.name);
        menu.button_pressed(UIBuddyContextMenu::CONVERT);
        EXPECT_FALSE(menu.is_active());
        auto* add = dynamic_cast<UIAddBuddy*>(state().get(UIElement::ADDBUDDY));
        ASSERT_NE(add, nullptr) << c.name;
        EXPECT_EQ(add->get_name_field().get_text(), c.name);
        EXPECT_EQ(add->get_group(), c.group) << c.name;
    }
}

// The menu is already closed when the answer comes, yet the packet must still carry the buddy's
// id. A no sends nothing.
TEST_F(BuddyMenu, DeleteAsksFirst) {
    UIBuddyContextMenu& menu = open_menu(5, "Ann");
    menu.button_pressed(UIBuddyContextMenu::DELETE);
    EXPECT_FALSE(menu.is_active()) << "closed while the question shows";
    answer(false);
    EXPECT_TRUE(packets().empty());
    // The first menu closed with its question, so asking again starts from a new one.
    open_menu(5, "Ann").button_pressed(UIBuddyContextMenu::DELETE);
    answer(true);
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{test::buddy_remove_bytes(5)}));
}

// The buddy has the default channel -1 and is therefore offline, which must not stop the
// invitation.
TEST_F(BuddyMenu, PartyInvitesAnOfflineBuddyAndRemembersTheName) {
    set_buddies({buddy(5, "Ann")});
    UIBuddyContextMenu& menu = open_menu(5, "Ann");
    menu.button_pressed(UIBuddyContextMenu::PARTY);
    EXPECT_FALSE(menu.is_active());
    // Op 124 with its low byte first, then the byte 4, then the name as a two-byte length, 3 and
    // 0, followed by its letters.
    const std::vector<int8_t> invite = {124, 0, 4, 3, 0, 'A', 'n', 'n'};
    EXPECT_EQ(packets(), (std::vector<std::vector<int8_t>>{invite}));
    EXPECT_EQ(party_last_invite_name(), "Ann");
}

TEST_F(BuddyMenu, EntriesNotOfferedYetSayWhy) {
    const struct {
        UIBuddyContextMenu::Entry entry;
        const char* text;
    } cases[] = {{UIBuddyContextMenu::CHAT, "Group chat is not yet implemented."},
                 {UIBuddyContextMenu::MESSAGE, "Group chat is not yet implemented."},
                 {UIBuddyContextMenu::BLOCK, "Block list is not yet implemented."},
                 {UIBuddyContextMenu::UNBLOCK, "Block list is not yet implemented."}};
    // Every entry closes its menu, so each case opens another one. These entries show a notice and
    // send no packet.
    for (const auto& c : cases) {
        UIBuddyContextMenu& menu = open_menu(5, "Ann");
        menu.button_pressed(c.entry);
        EXPECT_FALSE(menu.is_active());
        EXPECT_EQ(notice_text(), c.text) << c.entry;
    }
    EXPECT_TRUE(packets().empty());
}

// Nickname, add and whisper windows are built for the buddy whose menu opens them first. While
// such a window exists, the same entry only hides or shows it, even from another buddy's menu, and
// its contents stay.
TEST_F(BuddyMenu, MemoConvertAndWhisperToggleExistingWindows) {
    open_menu(5, "Ann").button_pressed(UIBuddyContextMenu::MEMO);
    auto* nickname = dynamic_cast<UIBuddyNickname*>(state().get(UIElement::BUDDYNICKNAME));
    ASSERT_NE(nickname, nullptr);
    EXPECT_EQ(nickname->get_buddy_id(), 5);
    EXPECT_TRUE(nickname->is_active());
    // Chosen from Bo's menu, the entry hides Ann's window instead of opening one for Bo. The next
    // use shows it again, still with id 5.
    open_menu(6, "Bo").button_pressed(UIBuddyContextMenu::MEMO);
    EXPECT_EQ(state().get(UIElement::BUDDYNICKNAME), nickname);
    EXPECT_FALSE(nickname->is_active());
    open_menu(6, "Bo").button_pressed(UIBuddyContextMenu::MEMO);
    EXPECT_TRUE(nickname->is_active());
    EXPECT_EQ(nickname->get_buddy_id(), 5) << "the window keeps the buddy it was built for";

    open_menu(5, "Ann").button_pressed(UIBuddyContextMenu::CONVERT);
    auto* add = dynamic_cast<UIAddBuddy*>(state().get(UIElement::ADDBUDDY));
    ASSERT_NE(add, nullptr);
    // The add window follows the same rule: Bo's menu hides it and then brings it back with Ann's
    // name in the field.
    open_menu(6, "Bo").button_pressed(UIBuddyContextMenu::CONVERT);
    EXPECT_EQ(state().get(UIElement::ADDBUDDY), add);
    EXPECT_FALSE(add->is_active());
    open_menu(6, "Bo").button_pressed(UIBuddyContextMenu::CONVERT);
    EXPECT_TRUE(add->is_active());
    EXPECT_EQ(add->get_name_field().get_text(), "Ann");

    open_menu(5, "Ann").button_pressed(UIBuddyContextMenu::WHISPER);
    auto* whisper = dynamic_cast<UIWhisper*>(state().get(UIElement::WHISPER));
    ASSERT_NE(whisper, nullptr);
    EXPECT_TRUE(whisper->is_active());
    EXPECT_EQ(whisper->get_target(), "Ann");
    // The whisper window that Ann's menu opened is hidden by Bo's menu and not replaced.
    open_menu(6, "Bo").button_pressed(UIBuddyContextMenu::WHISPER);
    EXPECT_EQ(state().get(UIElement::WHISPER), whisper);
    EXPECT_FALSE(whisper->is_active());
    EXPECT_TRUE(packets().empty());
}

}  // namespace
}  // namespace pq
