/*
 * Sets up what the user list's tests share: a generated UI.nx with art for each tab, the global
 * settings at known values, and helpers that feed buddies and parties to the host. SetUp writes
 * the picture tree, opens it, and then names the pictures that tests look for. A test puts data in
 * the host, opens the window, draws with frame() and reads the window's getters or count_drawn().
 * Configuration and BuddyMemos outlive a single test, so SetUp and TearDown both put them back.
 */
#include "user_list_fixture.h"

#include "app/core/configuration.h"
#include "character/social/buddy_memos.h"
#include "data/nx/nx_files.h"
#include "ui/windows/notice/ui_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <filesystem>
#include <map>
#include <utility>

namespace pq::test {

namespace {

// These settings are global, so one test's values would otherwise reach the next. The first place
// must equal LEFT and TOP of the fixture, since at() adds those to each point.
void reset_user_list_places() {
    Configuration::get<PosUSERLIST>().set_point({104, 104});
    // With the places at zero, the tests expect these two windows to open beside the user list.
    Configuration::get<PosADDBUDDY>().set_point({0, 0});
    Configuration::get<PosBUDDYGROUP>().set_point({0, 0});
    Configuration::get().set_channel(0);
}

}  // namespace

// The defaults give an offline buddy, channel -1, with an empty group name.
BuddyEntry friend_entry(int32_t id, std::string name, int32_t channel, std::string group) {
    BuddyEntry entry;
    entry.id = id;
    entry.name = std::move(name);
    entry.channel = channel;
    entry.group = std::move(group);
    return entry;
}

PartyMember party_member(int32_t id, std::string name, int16_t level, int16_t job, bool online) {
    PartyMember member;
    member.id = id;
    member.name = std::move(name);
    member.level = level;
    member.job = job;
    member.online = online;
    // The channel follows the online flag, so the two can't disagree: 0 when online, -1 when
    // offline.
    member.channel = online ? 0 : -1;
    return member;
}

void UserListTest::SetUp() {
    WidgetTest::SetUp();
    fx = std::make_unique<UIFixture>();
    reset_user_list_places();
    BuddyMemos::get().load();

    NxWriter ui;
    auto& list = ui.root()["UIWindow2.img"]["UserList"];
    auto& main = list["Main"];
    // The width of 276 is the window's right edge for the tests of windows that open beside it, at
    // 276 + 4.
    put_picture(main["backgrnd"], 276, 390);
    put_picture(main["backgrnd2"], 262, 300);
    put_picture(main["Boss"]["backgrnd3"], 270, 380);
    for (int i = 0; i < 4; ++i) {
        const std::string child = std::to_string(i);
        // The negative origin moves the picture right and down, so tab i is drawn at x 12 + 62 *
        // i: 12, 74, 136 and 198.
        put_picture(main["Tab"]["disabled"][child], 60, 18, -(12 + 62 * i), -26);
        put_picture(main["Tab"]["enabled"][child], 60, 19, -(12 + 62 * i), -26);
    }
    put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);

    // Party tab.
    auto& party = main["Party"];
    put_picture(party["title"], 248, 20, -14, -56);
    for (const char* button : {"BtPartyMake", "BtPartyInvite", "BtPartyOut", "BtPartySettings"})
        put_button_states(party[button], 20, 10);
    for (int i = 0; i < 2; ++i) {
        put_picture(party["Tab"]["disabled"][std::to_string(i)], 70, 18, -(14 + 74 * i), -84);
        put_picture(party["Tab"]["enabled"][std::to_string(i)], 70, 17, -(14 + 74 * i), -84);
    }
    put_picture(party["userOn"], 8, 8);
    put_picture(party["userOff"], 9, 9);
    auto& search = party["PartySearch"];
    put_picture(search["partyName"], 120, 18);
    put_picture(search["request"], 70, 18);
    put_picture(search["table"], 200, 200);
    put_picture(search["PartyInfo"]["0"], 31, 18);
    put_picture(search["PartyInfo"]["1"], 32, 17);
    put_picture(search["PartyInfo"]["2"], 33, 17);
    put_picture(search["PartyInfo"]["3"], 34, 9);
    put_picture(search["PartyInfo"]["leader"], 7, 7);
    // The accept image's 37 by 17 pixels are the size of the bounds that the invitation tests
    // expect, for example 163 to 200 across.
    put_button_states(search["BtRequest"], 37, 17);
    put_button_states(search["BtPartyLevel"], 20, 10);
    put_picture(list["Sheet2"]["0"], 235, 18);
    put_picture(list["Sheet2"]["4"], 235, 17);

    // Friend tab.
    auto& friends = main["Friend"];
    put_picture(friends["title"], 60, 14);
    put_picture(friends["CbCondition"]["text"], 40, 12);
    for (const char* button : {"BtAddFriend", "BtAddGroup", "BtPlusFriend", "TapShowAll", "TapShowOnline"})
        put_button_states(friends[button], 20, 10);
    // These heights aren't the layout's distances: the tests expect 18 pixels for a header drawn
    // with 16, and 20 for an odd row drawn with 19.
    put_picture(list["Sheet1"]["0"], 235, 16);
    put_picture(list["Sheet1"]["1"], 235, 20);
    put_picture(list["Sheet1"]["2"], 235, 19);
    put_picture(list["Sheet1"]["3"], 235, 2);
    put_button_states(list["BtSheetIOpen"], 11, 11);
    put_button_states(list["BtSheetIClose"], 12, 12);
    put_picture(list["line"], 230, 1);
    auto& frame = ui.root()["UIToolTip.img"]["Item"]["Frame2"];
    for (const char* piece : {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se"})
        put_picture(frame[piece], 6, 6);
    put_picture(frame["cover"], 50, 20);

    // Boss tab and block list.
    auto& boss = main["Boss"];
    put_picture(boss["base"], 250, 70);
    put_picture(boss["base3"], 250, 71);
    put_picture(boss["base2"], 250, 72);
    for (int i = 0; i < 5; ++i) {
        put_picture(boss["BossList"][std::to_string(i)]["icon"]["disabled"]["0"], 40, 40, -(20 + 48 * i), -70);
        put_picture(boss["BossList"][std::to_string(i)]["icon"]["normal"]["0"], 40, 41, -(20 + 48 * i), -70);
    }
    for (const char* arrow : {"BtArrow", "BtArrow2"})
        for (const char* side : {"Left", "Right"})
            put_button_states(boss[arrow][side], 20, 10);
    put_button_states(boss["BtEntry"], 20, 10);
    auto& blacklist = main["BlackList"];
    put_picture(blacklist["base"], 248, 80);
    for (const char* button : {"BtAdd", "BtDelete", "TapShowIndividual", "TapShowGuild"})
        put_button_states(blacklist[button], 20, 10);
    put_picture(list["Sheet6"]["0"], 228, 18);

    // The tree has to be complete here, because the names below go to nodes of the opened file and
    // not to the writer's.
    nx_ui = open(ui, "UI.nx");
    const NxNode art = nx_ui["UIWindow2.img"]["UserList"];
    // count_drawn() compares these labels exactly. A label missing here would count 0, and a test
    // that expects 0 would then pass without checking anything.
    name(art["Main"]["backgrnd2"], "backgrnd2");
    name(art["Main"]["Boss"]["backgrnd3"], "boss background");
    for (const char* part : {"base", "base3", "base2"})
        name(art["Main"]["Boss"][part], std::string("boss ") + part);
    name(art["Sheet2"]["4"], "member row");
    name(art["Main"]["Party"]["userOn"], "online");
    name(art["Main"]["Party"]["userOff"], "offline");
    name(art["Main"]["Party"]["PartySearch"]["PartyInfo"]["leader"], "leader");
    name(art["Main"]["Party"]["PartySearch"]["PartyInfo"]["1"], "invite even");
    name(art["Main"]["Party"]["PartySearch"]["PartyInfo"]["2"], "invite odd");
    name(art["Main"]["Party"]["PartySearch"]["BtRequest"]["normal"]["0"], "accept");
    name(art["Sheet1"]["0"], "header");
    name(art["Sheet1"]["1"], "row even");
    name(art["Sheet1"]["2"], "row odd");
    name(art["Sheet1"]["3"], "group top");
    name(art["BtSheetIOpen"]["normal"]["0"], "open mark");
    name(art["BtSheetIClose"]["normal"]["0"], "closed mark");
    name(art["Main"]["BlackList"]["base"], "block base");
    name(art["Sheet6"]["0"], "block sheet");
}

void UserListTest::TearDown() {
    // The fixture's windows go first, so the places and the channel are reset after the last
    // window is gone.
    fx.reset();
    reset_user_list_places();
    // The store forgets this test's memos.
    std::error_code ignored;
    // The overload with an error code doesn't throw, so a test that left no file behind is no
    // problem.
    std::filesystem::remove(BuddyMemos::FILE_NAME, ignored);
    BuddyMemos::get().load();
    WidgetTest::TearDown();
}

void UserListTest::frame(const UIUserList& list) {
    // Starting a new frame first keeps pictures of earlier draws out of the counts.
    new_frame();
    list.draw(1.0f);
}

Cursor::State UserListTest::click(UIUserList& list, Point<int16_t> point) {
    // The press's answer is the one returned; the release's is dropped.
    const Cursor::State pressed = list.send_cursor(true, point);
    list.send_cursor(false, point);
    return pressed;
}

void UserListTest::set_buddies(const std::vector<BuddyEntry>& entries) {
    // The map is keyed by id: a repeated id keeps its last entry, and the order of the vector is
    // lost. Any order seen in the rows is therefore the window's own.
    std::map<int32_t, BuddyEntry> by_id;
    for (const BuddyEntry& entry : entries)
        by_id[entry.id] = entry;
    host().buddylist.set_entries(by_id);
}

void UserListTest::set_party(const std::vector<PartyMember>& members, int32_t leader) {
    host().party.set(9, members, leader);
}

std::string UserListTest::notice_text() {
    auto* notice = dynamic_cast<UINotice*>(state().get(UIElement::NOTICE));
    // An empty string stands for no notice as well as for one that has been hidden.
    return notice != nullptr && notice->is_active() ? notice->get_message() : std::string();
}

void UserListTest::answer(bool yes) {
    auto* notice = dynamic_cast<UINotice*>(state().get(UIElement::NOTICE));
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_NE(notice, nullptr);
    notice->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
}

int UserListTest::count_drawn(const std::string& label) const {
    int n = 0;
    for (const DrawnQuad& q : drawn_pictures())
        n += q.name == label ? 1 : 0;
    return n;
}

}  // namespace pq::test
