// The party invite list: who is listed, the orders of its headers, its
// scrolling and the invitations its rows and field send.
#include "character/social/buddy_list.h"
#include "character/social/party.h"
#include "ui/framework/ui.h"
#include "ui/windows/party/ui_party_invite.h"

#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pq {
namespace {

using Invite = UIPartyInvite;
constexpr int16_t GM = 900;      // "GM"
constexpr int16_t WARRIOR = 100;  // "Adventurer"

// The window position and the last invited name outlive a window, so they are reset before and
// after each test; otherwise one test's invitation would show up in the next one's field.
class PartyInvite : public ::testing::Test {
protected:
    // The UI fixture is a member, so it is built before this body runs and still exists while the
    // destructor's body does; host() can be used in both.
    PartyInvite() {
        Configuration::get<PosPARTYINVITE>().set_point({420, 100});
        party_last_invite_name().clear();
        host().own_name = "Me";
    }
    ~PartyInvite() override {
        Configuration::get<PosPARTYINVITE>().set_point({420, 100});
        party_last_invite_name().clear();
    }

    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    Invite& open() {
        window = fx.state().put<Invite>();
        return *window;
    }
    // Buddies by name and channel (-1 offline), ids in the given order.
    void set_buddies(const std::vector<std::pair<std::string, int32_t>>& buddies) {
        std::map<int32_t, BuddyEntry> entries;
        // Ids count up from 1 and serve as map keys, so two buddies of the same name would still
        // be two entries.
        int32_t id = 1;
        for (const auto& [name, channel] : buddies) {
            BuddyEntry entry;
            entry.id = id;
            entry.name = name;
            entry.channel = channel;
            entries[id++] = entry;
        }
        host().buddylist.set_entries(entries);
    }
    // The listed rows as "name job level".
    std::vector<std::string> rows() {
        // The list is rebuilt first, so changes a test has just made to the buddies or the map are
        // seen. A buddy comes without job or level and reads "Ann  0", with two spaces.
        window->refresh_candidates();
        std::vector<std::string> out;
        for (const Invite::Candidate& c : window->get_candidates())
            out.push_back(c.name + " " + c.job_name + " " + std::to_string(c.level));
        return out;
    }
    std::vector<std::string> names() {
        window->refresh_candidates();
        std::vector<std::string> out;
        for (const Invite::Candidate& c : window->get_candidates())
            out.push_back(c.name);
        return out;
    }
    void scroll_down(int times) {
        // The wheel counts only while the cursor is over the list, so it is moved there first;
        // each -1.0 is one row down.
        UI::get().send_cursor(window->get_position() + Point<int16_t>(100, 200));
        for (int i = 0; i < times; ++i)
            window->send_scroll(-1.0);
    }
    std::vector<std::vector<int8_t>>& sent() { return fx.host.packets; }

    test::UIFixture fx;
    Invite* window = nullptr;
};

TEST_F(PartyInvite, OnlineBuddiesThenTheMapOnceEachWithoutThePlayer) {
    set_buddies({{"Me", 0}, {"Zed", 2}, {"Off", -1}, {"Ann", 0}});
    // Zed is a buddy and on the map and is listed once, as the buddy, without his level of 50. The
    // entry without a name and the player herself are dropped, and so is the offline buddy.
    host().others_on_map = {{"Zed", GM, 50}, {"", GM, 9}, {"Bob", WARRIOR, 30}, {"Me", WARRIOR, 1}};
    open();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Bob Adventurer 30", "Ann  0", "Zed  0"}));

    set_buddies({});
    host().others_on_map.clear();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(window->get_first_row(), 0);
}

TEST_F(PartyInvite, HeaderOrders) {
    set_buddies({{"Bud", 0}, {"Abe", 0}});
    host().others_on_map = {
        {"Cat", WARRIOR, 30}, {"Dan", GM, 30}, {"Eve", GM, 10}, {"Fay", WARRIOR, 70}, {"Al", WARRIOR, 70}};
    struct Case {
        uint16_t header;
        int presses;
        Invite::SortKey key;
        bool ascending;
        std::vector<std::string> order;
    };
    // Equal levels or jobs are ordered by name, rising in both directions: Al stays before Fay at
    // level 70. Buddies have neither job nor level and stay at the end even when the order is
    // turned round. Jobs compare by name, "Adventurer" before "GM".
    const Case cases[] = {
        {Invite::BT_NAME, 1, Invite::NAME, true, {"Abe", "Al", "Bud", "Cat", "Dan", "Eve", "Fay"}},
        {Invite::BT_NAME, 2, Invite::NAME, false, {"Fay", "Eve", "Dan", "Cat", "Bud", "Al", "Abe"}},
        {Invite::BT_LEVEL, 1, Invite::LEVEL, true, {"Eve", "Cat", "Dan", "Al", "Fay", "Abe", "Bud"}},
        {Invite::BT_LEVEL, 2, Invite::LEVEL, false, {"Al", "Fay", "Cat", "Dan", "Eve", "Abe", "Bud"}},
        {Invite::BT_JOB, 1, Invite::JOB, true, {"Al", "Cat", "Fay", "Dan", "Eve", "Abe", "Bud"}},
        {Invite::BT_JOB, 2, Invite::JOB, false, {"Dan", "Eve", "Al", "Cat", "Fay", "Abe", "Bud"}},
    };
    open();
    EXPECT_EQ(window->get_sort_key(), Invite::DEFAULT);
    // Levels first, lowest first, then the buddies by name (equal levels
    // have no order of their own).
    const std::vector<std::string> first = names();
    EXPECT_EQ(first.front(), "Eve");
    EXPECT_EQ((std::vector<std::string>(first.end() - 2, first.end())), (std::vector<std::string>{"Abe", "Bud"}));
    for (const Case& c : cases) {
        // A new window starts from the default order, so the number of presses alone decides the
        // direction: one rises, two falls.
        open();
        for (int i = 0; i < c.presses; ++i)
            window->button_pressed(c.header);
        EXPECT_EQ(window->get_sort_key(), c.key);
        EXPECT_EQ(window->is_ascending(), c.ascending);
        EXPECT_EQ(names(), c.order) << c.header << " x" << c.presses;
    }
}

TEST_F(PartyInvite, AHeaderClickReturnsToTheFirstRowAndAnotherHeaderStartsAscending) {
    for (int i = 0; i < 12; ++i)
        host().others_on_map.push_back({"P" + std::to_string(10 + i), WARRIOR, static_cast<int16_t>(10 + i)});
    open();
    // Fills the list before scrolling; an empty list has no rows to scroll through.
    names();
    scroll_down(1);
    window->button_pressed(Invite::BT_NAME);
    EXPECT_EQ(window->get_first_row(), 0);
    scroll_down(1);
    window->button_pressed(Invite::BT_NAME);
    EXPECT_FALSE(window->is_ascending());
    EXPECT_EQ(window->get_first_row(), 0);
    // The names were falling just before, so this shows that a change of header does not carry the
    // direction over.
    window->button_pressed(Invite::BT_LEVEL);
    EXPECT_TRUE(window->is_ascending());
}

TEST_F(PartyInvite, TheWheelStopsAtTheLastPageAndAShrinkingListShowsFromTheTop) {
    for (int i = 0; i < 12; ++i)
        host().others_on_map.push_back({"P" + std::to_string(10 + i), WARRIOR, static_cast<int16_t>(10 + i)});
    open();
    names();
    scroll_down(5);
    // Ten rows fit, so twelve entries allow a first row of at most 12 - 10 = 2, however far the
    // wheel turns.
    EXPECT_EQ(window->get_first_row(), 2);
    window->send_scroll(1.0);
    EXPECT_EQ(window->get_first_row(), 1);
    // Outside the wheel area nothing moves.
    UI::get().send_cursor(window->get_position() + Point<int16_t>(230, 200));
    window->send_scroll(-1.0);
    EXPECT_EQ(window->get_first_row(), 1);

    scroll_down(1);
    // Five entries fit on one page. The next refresh must bring the first row back from 2, or the
    // list would begin past its first entries.
    host().others_on_map.resize(5);
    names();
    EXPECT_EQ(window->get_first_row(), 0);
}

TEST_F(PartyInvite, ARowsInviteButtonInvitesTheRowShownThere) {
    for (int i = 0; i < 14; ++i)
        host().others_on_map.push_back({"P" + std::to_string(10 + i), WARRIOR, static_cast<int16_t>(10 + i)});
    open();
    names();
    scroll_down(3);
    ASSERT_EQ(window->get_first_row(), 3);
    window->refresh_candidates();
    const Point<int16_t> at = window->get_position();
    // The second shown row's button, at its bottom-right edge.
    EXPECT_EQ(window->send_cursor(false, at + Point<int16_t>(240, 152 + 20 + 17)), Cursor::CANCLICK);
    // Rows start at 152 and are 20 high, so 172 is the second shown row. With three rows scrolled
    // away that is entry 3 + 1 = 4, P14; the levels rise with the names, so the default order is
    // P10 to P23.
    EXPECT_EQ(window->send_cursor(true, at + Point<int16_t>(203, 172)), Cursor::CLICKING);
    EXPECT_EQ(window->get_candidates()[4].name, "P14");
    // After the opcode and the byte 4 comes the name's length as two bytes, low byte first, and
    // then its letters.
    EXPECT_EQ(sent(), (std::vector<std::vector<int8_t>>{{124, 0, 4, 3, 0, 'P', '1', '4'}}));
    EXPECT_EQ(party_last_invite_name(), "P14");
    // Rows scrolled away have no button.
    sent().clear();
    // This is one row below the ten shown. Entry 3 + 10 = 13 exists in the list, but it must not
    // be reached while it is out of view.
    window->send_cursor(true, at + Point<int16_t>(203, 152 + 20 * 10));
    EXPECT_TRUE(sent().empty());
}

TEST_F(PartyInvite, TheTypedNameIsInvitedAndEscapeKeepsEverything) {
    open();
    // With an empty field neither Enter nor the button sends anything.
    window->send_key(KeyAction::RETURN, true, false);
    window->button_pressed(Invite::BT_INVITE_NAME);
    EXPECT_TRUE(sent().empty());

    window->get_name_field().change_text("Ann");
    window->send_key(KeyAction::RETURN, true, false);
    window->button_pressed(Invite::BT_INVITE_NAME);
    const std::vector<int8_t> invite = {124, 0, 4, 3, 0, 'A', 'n', 'n'};
    // Enter and the button send the same packet, and the field keeps its text, so the second
    // invitation needs no new typing.
    EXPECT_EQ(sent(), (std::vector<std::vector<int8_t>>{invite, invite}));
    EXPECT_EQ(window->get_name_field().get_text(), "Ann");

    window->button_pressed(Invite::BT_JOB);
    window->button_pressed(Invite::BT_JOB);
    // Escape only hides the window. Opening it again shows the same object, which is why the
    // pointer stays good and the order and the typed name are still there.
    window->send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(window->is_active());
    fx.ui().emplace<Invite>();
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(window->get_sort_key(), Invite::JOB);
    EXPECT_FALSE(window->is_ascending());
    EXPECT_EQ(window->get_name_field().get_text(), "Ann");
}

}  // namespace
}  // namespace pq
