// The user list window: its tabs and their buttons, the Party tab's members,
// buttons, invitations and member menu, the Boss tab and the block list.
#include "ui/windows/social/ui_user_list.h"

#include "character/stats/job.h"
#include "ui/framework/notifications.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/party/ui_party_member_menu.h"

#include "user_list_fixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::party_member;

// Buttons are looked up by id and judged in two ways, whether they are active and which state they
// are in. The two are independent: a button can be active and still DISABLED.
class UserList : public test::UserListTest {
protected:
    static bool usable(const UIUserList& list, uint16_t id) { return list.get_button(id)->is_active(); }
    static Button::State state_of(const UIUserList& list, uint16_t id) { return list.get_button(id)->get_state(); }

    // The top-left corner of member row i of the members sub-tab.
    static Point<int16_t> member_row(int i) { return test::UserListTest::at(10, 133 + 18 * i); }

    // Collects the log lines about added windows, in order. Each holds the element's number
    // followed by its flags, as in "pre_add 82 toggled focused".
    std::vector<std::string> pre_adds() {
        std::vector<std::string> out;
        // rfind with position 0 tries a match at the start alone, so a line that merely contains
        // the word later on is skipped.
        for (const std::string& line : events())
            if (line.rfind("pre_add", 0) == 0)
                out.push_back(line);
        return out;
    }
};

// The boss buttons are reached in two ways, by opening the window on this tab and by pressing the
// tab button. Both must give the same states.
TEST_F(UserList, BuiltOnTheBossTabItsIconsAreUsableAndItsArrowsDisabledAgainAfterReturning) {
    UIUserList& list = open_list(UIUserList::BOSS);
    EXPECT_EQ(list.get_tab(), UIUserList::BOSS);
    EXPECT_EQ(state_of(list, UIUserList::BT_TAB_BOSS), Button::PRESSED);
    // Ids 21 to 25 must be active and NORMAL, and 26 to 30 DISABLED. The text passed in tells
    // which of the two passes failed.
    const auto check_boss_buttons = [&](const char* when) {
        for (uint16_t id = 21; id <= 25; ++id) {
            EXPECT_TRUE(usable(list, id)) << when << " " << id;
            EXPECT_EQ(state_of(list, id), Button::NORMAL) << when << " " << id;
        }
        for (uint16_t id = 26; id <= 30; ++id)
            EXPECT_EQ(state_of(list, id), Button::DISABLED) << when << " " << id;
    };
    check_boss_buttons("built");
    frame(list);
    // The Boss tab draws its own background in place of the common one, and the counts swap once
    // the Friend tab is shown.
    EXPECT_EQ(count_drawn("boss background"), 1);
    EXPECT_EQ(count_drawn("backgrnd2"), 0);
    for (const char* part : {"boss base", "boss base3", "boss base2"})
        EXPECT_EQ(count_drawn(part), 1) << part;

    list.button_pressed(UIUserList::BT_TAB_FRIEND);
    EXPECT_EQ(state_of(list, UIUserList::BT_TAB_BOSS), Button::NORMAL);
    // Leaving the tab makes all ten inactive, so the return must both activate them and disable
    // the last five again.
    for (uint16_t id = 21; id <= 30; ++id)
        EXPECT_FALSE(usable(list, id)) << id;
    frame(list);
    EXPECT_EQ(count_drawn("boss background"), 0);
    EXPECT_EQ(count_drawn("backgrnd2"), 1);

    list.button_pressed(UIUserList::BT_TAB_BOSS);
    check_boss_buttons("returned");
    // The Boss buttons do nothing.
    for (uint16_t id = 21; id <= 30; ++id)
        EXPECT_EQ(list.button_pressed(id), Button::NORMAL);
    // Pressing any of the ten must neither open a window nor send a packet.
    EXPECT_TRUE(pre_adds().empty());
    EXPECT_TRUE(packets().empty());
}

TEST_F(UserList, TabGoesToTheNextTabWrappingAndAReleaseDoesNothing) {
    UIUserList& list = open_list(UIUserList::FRIEND);
    // Starting from the Friend tab, the fourth step wraps from the block list back to the Friend
    // tab.
    const uint16_t next[] = {UIUserList::PARTY, UIUserList::BOSS, UIUserList::BLACKLIST, UIUserList::FRIEND};
    for (uint16_t expected : next) {
        const uint16_t before = list.get_tab();
        // The second argument is the pressed flag. The release comes first in each round, so a tab
        // change on release would be caught before the press hides it.
        list.send_key(KeyAction::TAB, false, false);
        EXPECT_EQ(list.get_tab(), before) << "a release";
        list.send_key(KeyAction::TAB, true, false);
        EXPECT_EQ(list.get_tab(), expected);
        EXPECT_EQ(state_of(list, expected), Button::PRESSED);
        EXPECT_EQ(state_of(list, before), Button::NORMAL);
    }
    // Escape follows the same rule: the release leaves the window open and the press hides it.
    list.send_key(KeyAction::ESCAPE, false, true);
    EXPECT_TRUE(list.is_active());
    list.send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(list.is_active());
}

TEST_F(UserList, EnteringATabResetsItsSubTab) {
    UIUserList& list = open_list(UIUserList::PARTY);
    list.button_pressed(UIUserList::BT_PARTY_INVITATIONS);
    // The level button belongs to the invitations sub-tab, so its being active shows that the
    // sub-tab really changed.
    EXPECT_TRUE(usable(list, UIUserList::BT_PARTY_LEVEL));
    list.button_pressed(UIUserList::BT_TAB_FRIEND);
    list.button_pressed(UIUserList::BT_FRIEND_ONLINE);
    list.button_pressed(UIUserList::BT_TAB_BLACKLIST);
    EXPECT_FALSE(usable(list, UIUserList::BT_PARTY_LEVEL));
    // Three tabs are now left on their second choice, and the steps below enter each one again and
    // expect its first.
    list.button_pressed(UIUserList::BT_BLACKLIST_GUILD);
    EXPECT_EQ(state_of(list, UIUserList::BT_BLACKLIST_GUILD), Button::PRESSED);
    EXPECT_EQ(state_of(list, UIUserList::BT_BLACKLIST_INDIVIDUAL), Button::NORMAL);

    list.button_pressed(UIUserList::BT_TAB_PARTY);
    // The getters for the sub-tabs and the filter return button ids, so they compare directly with
    // the BT_ constants.
    EXPECT_EQ(list.get_party_tab(), UIUserList::BT_PARTY_MEMBERS);
    EXPECT_EQ(state_of(list, UIUserList::BT_PARTY_MEMBERS), Button::PRESSED);
    EXPECT_EQ(state_of(list, UIUserList::BT_PARTY_INVITATIONS), Button::NORMAL);
    list.button_pressed(UIUserList::BT_TAB_FRIEND);
    EXPECT_EQ(list.get_friend_filter(), UIUserList::BT_FRIEND_ALL);
    list.button_pressed(UIUserList::BT_TAB_BLACKLIST);
    EXPECT_EQ(list.get_blacklist_tab(), UIUserList::BT_BLACKLIST_INDIVIDUAL);
    EXPECT_EQ(state_of(list, UIUserList::BT_BLACKLIST_INDIVIDUAL), Button::PRESSED);
}

// The buttons follow the host's party when update() runs, not when the party changes. That is why
// the outside state is expected once more between set_party() and the update.
TEST_F(UserList, OutsideAPartyOnlyCreateIsOfferedAndAPartyFlipsTheButtonsOnTheNextUpdate) {
    UIUserList& list = open_list(UIUserList::PARTY);
    list.update();
    // Invite stays in place but is DISABLED, while leaving and settings are inactive altogether.
    const auto expect_outside = [&](const char* when) {
        EXPECT_EQ(state_of(list, UIUserList::BT_PARTY_MAKE), Button::NORMAL) << when;
        EXPECT_TRUE(usable(list, UIUserList::BT_PARTY_MAKE)) << when;
        EXPECT_EQ(state_of(list, UIUserList::BT_PARTY_INVITE), Button::DISABLED) << when;
        EXPECT_FALSE(usable(list, UIUserList::BT_PARTY_OUT)) << when;
        EXPECT_FALSE(usable(list, UIUserList::BT_PARTY_SETTINGS)) << when;
    };
    expect_outside("outside");
    frame(list);
    // One row picture is drawn as a placeholder without any member row being recorded, so it
    // offers nothing to click.
    EXPECT_EQ(count_drawn("member row"), 1) << "the empty row";
    EXPECT_TRUE(list.get_member_rows().empty());

    set_party({party_member(1, "Me"), party_member(2, "Ann")}, 1);
    expect_outside("before the update");
    list.update();
    EXPECT_EQ(state_of(list, UIUserList::BT_PARTY_MAKE), Button::DISABLED);
    EXPECT_EQ(state_of(list, UIUserList::BT_PARTY_INVITE), Button::NORMAL);
    EXPECT_TRUE(usable(list, UIUserList::BT_PARTY_OUT));
    EXPECT_TRUE(usable(list, UIUserList::BT_PARTY_SETTINGS));

    // Leaving must undo each change, including the return of Create from DISABLED to NORMAL.
    host().party.clear();
    list.update();
    expect_outside("after leaving");
}

TEST_F(UserList, MembersShowTheirLevelJobAndMarkInAtMostSixRows) {
    std::vector<PartyMember> members;
    // Seven members are one more than the rows can show. Number 4 is offline, and their levels run
    // from 30 to 36.
    for (int i = 0; i < 7; ++i)
        members.push_back(party_member(i + 1, "M" + std::to_string(i + 1), static_cast<int16_t>(i + 30), 0, i != 3));
    // A negative level checks that the number is shown as signed.
    members[2].level = -5;
    set_party(members, 2);
    UIUserList& list = open_list(UIUserList::PARTY);
    list.update();
    frame(list);
    // Each of the six rows has one mark: the leader's for number 2, the offline one for number 4
    // and the online one for the other four. Number 2 is online too, but the leader's mark takes
    // the place of the online one.
    EXPECT_EQ(count_drawn("member row"), 6);
    EXPECT_EQ(count_drawn("leader"), 1);
    EXPECT_EQ(count_drawn("offline"), 1);
    EXPECT_EQ(count_drawn("online"), 4);
    ASSERT_EQ(list.get_member_rows().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list.member_name(i).get_text(), "M" + std::to_string(i + 1));
        EXPECT_EQ(list.get_member_rows()[i].bounds,
                  Rectangle<int16_t>(member_row(i), member_row(i) + Point<int16_t>(235, 18)));
    }
    EXPECT_EQ(list.member_level(0).get_text(), "30");
    EXPECT_EQ(list.member_level(2).get_text(), "-5");
    EXPECT_EQ(list.member_job(0).get_text(), Job(0).get_name());

    // The seventh member's place takes no right-click.
    list.rightclick(member_row(6) + Point<int16_t>(50, 9));
    EXPECT_TRUE(pre_adds().empty());
    // The same offset in the sixth row does open the menu, so the miss above is due to the row and
    // not to the point within it.
    list.rightclick(member_row(5) + Point<int16_t>(50, 9));
    EXPECT_EQ(pre_adds(), std::vector<std::string>{"pre_add 83"});

    // Fewer members empty the rows below them.
    set_party({party_member(1, "Solo")}, 1);
    // No frame is drawn here, so the cleared texts must come from update() itself.
    list.update();
    EXPECT_EQ(list.member_name(1).get_text(), "");
    EXPECT_EQ(list.member_level(1).get_text(), "");
}

TEST_F(UserList, RightClickingARowOpensTheMemberMenuBesideIt) {
    struct Case {
        int32_t player;
        int32_t leader;
        int row;
        size_t entries;  // the menu's: 2 for the player, 7 for another member while leading, else 5
    };
    // Row r holds the member with id r + 1. The third case has player 1 clicking on the leader,
    // Two, without leading: five entries. The fourth has player 2 clicking on itself: two entries,
    // whoever leads.
    const Case cases[] = {
        {1, 1, 0, 2},
        {1, 1, 1, 7},
        {1, 2, 1, 5},
        {2, 1, 1, 2},
        {2, 1, 2, 5},
    };
    for (const Case& c : cases) {
        set_party({party_member(1, "One"), party_member(2, "Two"), party_member(3, "Three")}, c.leader);
        // The host's oid tells the window which member is the player.
        host().oid = c.player;
        UIUserList& list = open_list(UIUserList::PARTY);
        list.update();
        frame(list);
        // This is the row's bottom right corner, which still counts. For row 0 its Y is 133 + 18 =
        // 151, also the top edge of row 1, and the upper row must win.
        list.rightclick(member_row(c.row) + Point<int16_t>(235, 18));
        auto* menu = dynamic_cast<UIPartyMemberMenu*>(state().get(UIElement::PARTYMEMBERMENU));
        ASSERT_NE(menu, nullptr) << c.row;
        EXPECT_EQ(menu->get_button_count(), c.entries) << c.player << " " << c.leader << " " << c.row;
        // The place depends on the row's corner and not on the clicked point: for row 0 it is 70,
        // 129 in the window.
        EXPECT_EQ(menu->get_position(), member_row(c.row) + Point<int16_t>(60, -4));
        // The menu is removed so that the next case can't find this one and pass by mistake.
        state().remove(UIElement::PARTYMEMBERMENU);
    }
    EXPECT_EQ(pre_adds().size(), std::size(cases));
    EXPECT_EQ(pre_adds().front(), "pre_add 83");
}

TEST_F(UserList, LeavingAsksFirstAndCreatingSendsAtOnce) {
    set_party({party_member(1, "Me")}, 1);
    UIUserList& list = open_list(UIUserList::PARTY);
    list.update();
    list.button_pressed(UIUserList::BT_PARTY_OUT);
    EXPECT_EQ(notice_text(), "Are you sure you want to leave the party?");
    // Refusing must send nothing, which is checked before the question is asked a second time.
    answer(false);
    EXPECT_TRUE(packets().empty());
    list.button_pressed(UIUserList::BT_PARTY_OUT);
    answer(true);
    ASSERT_EQ(packets().size(), 1u);
    // Leaving and creating send packets that differ in the last byte alone, 2 against 1.
    EXPECT_EQ(packets()[0], (std::vector<int8_t>{124, 0, 2}));

    // The party is still set and the update has disabled Create by now. Calling button_pressed
    // directly reaches the action all the same.
    list.button_pressed(UIUserList::BT_PARTY_MAKE);
    ASSERT_EQ(packets().size(), 2u);
    EXPECT_EQ(packets()[1], (std::vector<int8_t>{124, 0, 1}));
}

TEST_F(UserList, TheInvitationsListPartyNotificationsAndPartyInviteCards) {
    Notifications& notes = Notifications::get();
    // Bob matches by the title "Party" and Cat by an "Invite" card about a party. "Party Quest" is
    // listed too, so the title need not be exactly "Party". The guild card and Dan's alliance card
    // must stay out.
    notes.add("Guild", "Ann has invited you to their guild.", nullptr);
    notes.add("Party", "Bob has invited you to their party.", nullptr);
    notes.add("Invite", "Cat has invited you to their party.", nullptr);
    notes.add("Invite", "Dan has invited your guild to join their alliance.", nullptr);
    notes.add("Party Quest", "Meet at the gate", nullptr);
    UIUserList& list = open_list(UIUserList::PARTY);
    list.button_pressed(UIUserList::BT_PARTY_INVITATIONS);
    frame(list);
    ASSERT_EQ(list.get_invite_rows().size(), 3u);
    // A text with the invitation wording is cut down to the name before it. Other texts, like the
    // third, are shown whole.
    EXPECT_EQ(list.invite_text(0).get_text(), "Bob");
    EXPECT_EQ(list.invite_text(1).get_text(), "Cat");
    EXPECT_EQ(list.invite_text(2).get_text(), "Meet at the gate");
    // Rows 0 and 2 use the even picture and row 1 the odd one.
    EXPECT_EQ(count_drawn("invite even"), 2);
    EXPECT_EQ(count_drawn("invite odd"), 1);
    EXPECT_EQ(count_drawn("accept"), 3);
    EXPECT_EQ(list.get_invite_rows()[1].bounds, Rectangle<int16_t>(at(163, 190), at(200, 207)));

    // Ten more cards go in, but nine rows are shown. The first is P0, so Bob, Cat and the quest
    // are no longer listed, and P9 finds no row.
    for (int i = 0; i < 10; ++i)
        notes.add("Party", "P" + std::to_string(i) + " has invited you to their party.", nullptr);
    frame(list);
    ASSERT_EQ(list.get_invite_rows().size(), 9u);
    EXPECT_EQ(list.invite_text(0).get_text(), "P0");
    EXPECT_EQ(list.invite_text(8).get_text(), "P8");
}

TEST_F(UserList, TheAcceptImageAnswersItsNotification) {
    // The callbacks record who was answered and how, so answering the wrong card or answering
    // twice would show in the vector.
    std::vector<std::string> answers;
    Notifications& notes = Notifications::get();
    notes.add("Invite", "Kim has invited you to their party.",
              [&](bool yes) { answers.push_back(std::string("Kim ") + (yes ? "yes" : "no")); });
    notes.add("Party", "Lou has invited you to their party.",
              [&](bool yes) { answers.push_back(std::string("Lou ") + (yes ? "yes" : "no")); });
    UIUserList& list = open_list(UIUserList::PARTY);
    list.button_pressed(UIUserList::BT_PARTY_INVITATIONS);
    frame(list);
    ASSERT_EQ(list.get_invite_rows().size(), 2u);
    // The corner is copied before the cursor moves, because accepting removes a card and changes
    // the rows.
    const Point<int16_t> second = list.get_invite_rows()[1].bounds.get_left_top();

    // Hovering offers the click and leaves the tab buttons as they are.
    // (The tab button is released by hand, so that a press would show.)
    const_cast<Button*>(list.get_button(UIUserList::BT_TAB_PARTY))->set_state(Button::NORMAL);
    EXPECT_EQ(list.send_cursor(false, second), Cursor::CANCLICK);
    EXPECT_EQ(state_of(list, UIUserList::BT_TAB_PARTY), Button::NORMAL);
    // Hovering alone must not answer.
    EXPECT_TRUE(answers.empty());

    // The image is 37 by 17, so this point is its bottom right corner and still counts. The press
    // answers at once, without waiting for a release.
    EXPECT_EQ(list.send_cursor(true, second + Point<int16_t>(37, 17)), Cursor::CLICKING);
    EXPECT_EQ(answers, std::vector<std::string>{"Lou yes"});
    // Only the answered card is gone; Kim's stays and its callback was not called.
    ASSERT_EQ(notes.get_entries().size(), 1u);
    EXPECT_EQ(notes.get_entries()[0].title, "Invite");

    // Off the rows, the tab buttons are pressed again.
    list.send_cursor(false, at(100, 360));
    EXPECT_EQ(state_of(list, UIUserList::BT_TAB_PARTY), Button::PRESSED);
}

TEST_F(UserList, RightClicksOnTheInvitationsOpenNoMenu) {
    set_party({party_member(1, "Me"), party_member(2, "Ann")}, 1);
    UIUserList& list = open_list(UIUserList::PARTY);
    list.update();
    frame(list);
    // Makes sure that two member rows were really there, so that the later right-click lands where
    // one of them used to be.
    ASSERT_EQ(list.get_member_rows().size(), 2u);
    list.button_pressed(UIUserList::BT_PARTY_INVITATIONS);
    frame(list);
    // This point lay in Ann's row while the members were shown. The sub-tab now shown must decide,
    // not the rows recorded earlier.
    list.rightclick(member_row(1) + Point<int16_t>(40, 5));
    EXPECT_TRUE(pre_adds().empty());
}

TEST_F(UserList, TheBlockListOnlyAnswersThatTheServerHasNone) {
    UIUserList& list = open_list(UIUserList::BLACKLIST);
    frame(list);
    EXPECT_EQ(count_drawn("block base"), 1);
    EXPECT_EQ(count_drawn("block sheet"), 1);
    for (uint16_t id : {UIUserList::BT_BLACKLIST_ADD, UIUserList::BT_BLACKLIST_DELETE}) {
        EXPECT_EQ(list.button_pressed(id), Button::NORMAL);
        EXPECT_EQ(notice_text(), "Block list is not supported on this server.");
        // The notice is closed before the next button, so its text can't be read again as the
        // second button's answer.
        answer(true);
    }
    EXPECT_TRUE(packets().empty());
}

TEST_F(UserList, ButtonsOpenTheirWindowsWithTheirFlagsAndPlaces) {
    struct Case {
        uint16_t tab;
        uint16_t button;
        UIElement::Type type;
        const char* added;
        bool beside;  // opens beside the window's right edge
    };
    // The numbers are those of the element types, and the flags must match exactly. The settings
    // window is the one of the five that is not focused.
    const Case cases[] = {
        {UIUserList::PARTY, UIUserList::BT_PARTY_INVITE, UIElement::PARTYINVITE, "pre_add 82 toggled focused", false},
        {UIUserList::PARTY, UIUserList::BT_PARTY_SETTINGS, UIElement::PARTYSETTINGS, "pre_add 81 toggled", false},
        {UIUserList::PARTY, UIUserList::BT_PARTY_LEVEL, UIElement::PARTYSEARCHSTART, "pre_add 84 toggled focused",
         false},
        {UIUserList::FRIEND, UIUserList::BT_ADD_FRIEND, UIElement::ADDBUDDY, "pre_add 77 toggled focused", true},
        {UIUserList::FRIEND, UIUserList::BT_ADD_GROUP, UIElement::BUDDYGROUP, "pre_add 78 toggled focused", true},
    };
    for (const Case& c : cases) {
        UIUserList& list = open_list(c.tab);
        // Clearing drops what opening the list and the earlier cases have logged, so the
        // comparison sees this button's line alone.
        events().clear();
        EXPECT_EQ(list.button_pressed(c.button), Button::NORMAL);
        EXPECT_EQ(pre_adds(), std::vector<std::string>{c.added});
        const UIElement* opened = state().get(c.type);
        ASSERT_NE(opened, nullptr) << c.added;
        if (c.beside) {
            // The window is 276 wide and the gap is 4. The opened window's top is level with the
            // list's.
            EXPECT_EQ(opened->get_position(), at(276 + 4, 0)) << c.added;
        }
        // Each opened window is removed again, so every case starts without one left by the case
        // before.
        state().remove(c.type);
    }
}

// Hiding keeps both the tab and its sub-tab, unlike entering a tab again, which goes back to the
// first sub-tab.
TEST_F(UserList, CloseAndEscapeOnlyHideTheWindow) {
    UIUserList& list = open_list(UIUserList::PARTY);
    list.button_pressed(UIUserList::BT_PARTY_INVITATIONS);
    list.button_pressed(UIUserList::BT_CLOSE);
    EXPECT_FALSE(list.is_active());
    list.make_active();
    EXPECT_EQ(list.get_tab(), UIUserList::PARTY);
    EXPECT_EQ(list.get_party_tab(), UIUserList::BT_PARTY_INVITATIONS);
}

}  // namespace
}  // namespace pq
