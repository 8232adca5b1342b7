// The side menu of a party member's row: which entries a member gets, and
// what each entry sends or shows.
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/ui_party_member_menu.h"

#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using Menu = UIPartyMemberMenu;
// The click test at the end of this suite adds its offsets to this corner, so its cursor positions
// follow the menu if this point changes.
constexpr Point<int16_t> MENU_AT = {300, 200};

// A test calls open() before it touches menu, then reads the outcome in two places: the packets
// the recording host collected and the element now in the NOTICE slot.
class PartyMemberMenu : public ::testing::Test {
protected:
    // The default id has four different bytes, so a request that carries it shows its byte order:
    // 0x01020304 must come out as 4, 3, 2, 1. Each call points menu at the newly put one.
    Menu& open(bool leads, bool own, int32_t id = 0x01020304, const std::string& name = "Alpha") {
        menu = fx.state().put<Menu>(id, name, MENU_AT, leads, own);
        return *menu;
    }
    // The cast gives null both for an empty slot and for an element that is no UINotice, so a null
    // result means that no notice is there.
    UINotice* notice() { return dynamic_cast<UINotice*>(fx.state().get(UIElement::NOTICE)); }
    std::vector<std::vector<int8_t>>& sent() { return fx.host.packets; }

    test::UIFixture fx;
    Menu* menu = nullptr;
};

TEST_F(PartyMemberMenu, EntriesFollowWhoTheMemberIsAndWhoLeads) {
    struct Case {
        bool leads, own;
        std::vector<uint16_t> shown;
        int16_t height;
    };
    // Leading changes nothing on the player's own row. The heights are 44 plus 14 per entry: two
    // entries give 72, five give 114 and seven give 142.
    const Case cases[] = {
        {false, true, {Menu::BT_CHAT, Menu::BT_MESSAGE}, 72},
        {true, true, {Menu::BT_CHAT, Menu::BT_MESSAGE}, 72},
        {false, false, {Menu::BT_WHISPER, Menu::BT_FRIEND, Menu::BT_CHAT, Menu::BT_MESSAGE, Menu::BT_FOLLOW}, 114},
        {true, false,
         {Menu::BT_WHISPER, Menu::BT_FRIEND, Menu::BT_CHAT, Menu::BT_MESSAGE, Menu::BT_FOLLOW, Menu::BT_MASTER,
          Menu::BT_KICK_OUT},
         142},
    };
    for (const Case& c : cases) {
        open(c.leads, c.own);
        EXPECT_EQ(menu->get_dimension(), Point<int16_t>(88, c.height)) << c.leads << c.own;
        EXPECT_EQ(menu->get_button_count(), c.shown.size());
        for (size_t k = 0; k < c.shown.size(); ++k) {
            const Button* button = menu->get_button(c.shown[k]);
            ASSERT_NE(button, nullptr) << k;
            // The order inside shown matters, since entry k has to sit at 22 + 14 * k. With five
            // entries, BT_FOLLOW is k = 4 and lands at y = 78.
            EXPECT_EQ(button->get_position(), Point<int16_t>(4, static_cast<int16_t>(22 + 14 * k))) << k;
        }
    }
}

TEST_F(PartyMemberMenu, PromptsSendForTheMemberTheyWereOpenedFor) {
    struct Case {
        uint16_t button;
        const char* question;
        int8_t mode;
    };
    const Case cases[] = {
        {Menu::BT_MASTER, "Pass party leader to Alpha?", 6},
        {Menu::BT_KICK_OUT, "Kick Alpha from the party?", 5},
    };
    for (const Case& c : cases) {
        // The No round runs first and the packets are cleared at the start of each round, so a
        // request seen in the Yes round comes from that answer alone.
        for (const bool yes : {false, true}) {
            sent().clear();
            open(true, false);
            menu->button_pressed(c.button);
            EXPECT_FALSE(menu->is_active());
            auto* question = dynamic_cast<UIYesNo*>(notice());
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->get_message(), c.question);
            // Another member's menu replaces this one before the answer.
            open(true, false, 77, "Beta");
            // The answer has to use the id and name the question was opened with. Had it read the
            // current menu, the id bytes would be 77, 0, 0, 0 instead of 4, 3, 2, 1.
            question->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
            if (yes) {
                EXPECT_EQ(sent(), (std::vector<std::vector<int8_t>>{{124, 0, c.mode, 4, 3, 2, 1}})) << c.question;
            } else {
                EXPECT_TRUE(sent().empty()) << c.question;
            }
        }
    }
}

TEST_F(PartyMemberMenu, FriendAsksForTheBuddyInTheDefaultGroup) {
    open(false, false, 5, "Al");
    menu->button_pressed(Menu::BT_FRIEND);
    // The leading -126 is 130 as a signed byte, the low half of the opcode. Each string follows
    // its two-byte little-endian length: 2 for "Al" and 13 for "Default Group", with the space
    // counted.
    const std::vector<int8_t> expected = {-126, 0, 1, 2, 0, 'A', 'l', 13, 0, 'D', 'e', 'f', 'a', 'u', 'l', 't',
                                          ' ',  'G', 'r', 'o', 'u', 'p'};
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{expected});
    EXPECT_FALSE(menu->is_active());
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(PartyMemberMenu, WhisperOpensTheWhisperWindowToTheMemberOrHidesAShownOne) {
    open(false, false, 5, "Al");
    menu->button_pressed(Menu::BT_WHISPER);
    auto* whisper = dynamic_cast<UIWhisper*>(fx.state().get(UIElement::WHISPER));
    ASSERT_NE(whisper, nullptr);
    EXPECT_TRUE(whisper->is_active());
    EXPECT_EQ(whisper->get_target(), "Al");
    EXPECT_FALSE(menu->is_active());
    EXPECT_TRUE(sent().empty());

    // Pressed again for another member, the shown window hides and none is built.
    open(false, false, 6, "Bo");
    menu->button_pressed(Menu::BT_WHISPER);
    // The same pointer as before shows that the slot still holds the first window, and the target
    // checked below stays "Al" although the menu was opened for "Bo".
    EXPECT_EQ(fx.state().get(UIElement::WHISPER), whisper);
    EXPECT_FALSE(whisper->is_active());
    EXPECT_EQ(whisper->get_target(), "Al");
}

TEST_F(PartyMemberMenu, UnservedEntriesOnlyTellSo) {
    for (const uint16_t button : {Menu::BT_CHAT, Menu::BT_MESSAGE, Menu::BT_FOLLOW}) {
        open(true, false);
        menu->button_pressed(button);
        auto* ok = dynamic_cast<UIOk*>(notice());
        ASSERT_NE(ok, nullptr) << button;
        EXPECT_EQ(ok->get_message(), "Not implemented on this server.");
        EXPECT_FALSE(menu->is_active());
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(PartyMemberMenu, AClickOutsideOrEscapeHidesIt) {
    open(false, false);
    // A move without a press leaves the menu open even far outside it; it takes a press to hide
    // it.
    menu->send_cursor(false, {500, 500});
    EXPECT_TRUE(menu->is_active());
    // This menu is 88 x 114, and its far corner still counts as inside. One pixel further right,
    // at x offset 89, the press falls outside and hides it.
    menu->send_cursor(true, MENU_AT + Point<int16_t>(88, 114));
    EXPECT_TRUE(menu->is_active());
    EXPECT_EQ(menu->send_cursor(true, MENU_AT + Point<int16_t>(89, 10)), Cursor::IDLE);
    EXPECT_FALSE(menu->is_active());

    open(false, false);
    menu->send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(menu->is_active());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(notice(), nullptr);
}

}  // namespace
}  // namespace pq
