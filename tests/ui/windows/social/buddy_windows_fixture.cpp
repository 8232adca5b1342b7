/*
 * Provides the surroundings in which the buddy windows can be opened and observed without the
 * game's own data. SetUp writes a small UI archive, opens it as nx_ui and names the pictures that
 * tests look for among the drawn quads, so it has to run before a window is built. Tests then put
 * buddies into the host's list, act on a window and compare the recorded packets with bytes laid
 * out by the helpers here. The saved window places and the memo store outlast a window, so they
 * are reset at both ends of a test.
 */
#include "buddy_windows_fixture.h"

#include "app/core/configuration.h"
#include "character/social/buddy_memos.h"
#include "data/nx/nx_files.h"
#include "ui/windows/notice/ui_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <map>
#include <utility>

namespace pq::test {

namespace {

// Writes four bytes, lowest first: 258 becomes 2, 1, 0, 0. The value is made unsigned before
// shifting, so a negative number gives its two's complement bytes.
void put_int(std::vector<int8_t>& out, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<int8_t>((static_cast<uint32_t>(value) >> shift) & 0xFF));
}

// Writes a two-byte length, low byte first, then the text's bytes without a terminator: "Ann"
// becomes 3, 0 and three letters. The length counts bytes and not characters, and must fit in 16
// bits.
void put_string(std::vector<int8_t>& out, const std::string& text) {
    out.push_back(static_cast<int8_t>(text.size() & 0xFF));
    out.push_back(static_cast<int8_t>(text.size() >> 8));
    for (char c : text)
        out.push_back(static_cast<int8_t>(c));
}

// The tests rely on the list standing at (120, 120), for example when they work out where the add
// window opens beside it.
void reset_places() {
    Configuration::get<PosBUDDYLIST>().set_point({120, 120});
    Configuration::get<PosADDBUDDY>().set_point({0, 0});
    Configuration::get<PosBUDDYGROUP>().set_point({0, 0});
}

}  // namespace

BuddyEntry buddy(int32_t id, std::string name, int32_t channel, std::string group) {
    BuddyEntry entry;
    entry.id = id;
    entry.name = std::move(name);
    entry.channel = channel;
    entry.group = std::move(group);
    return entry;
}

// The op 130 does not fit a signed byte, so its low byte is written as 130 - 256 = -126, followed
// by the high byte 0 and the mode.
std::vector<int8_t> buddy_add_bytes(const std::string& name, const std::string& group) {
    std::vector<int8_t> out = {-126, 0, 1};
    put_string(out, name);
    put_string(out, group);
    return out;
}

// For id 5 the result is -126, 0, 3, 5, 0, 0, 0.
std::vector<int8_t> buddy_remove_bytes(int32_t id) {
    std::vector<int8_t> out = {-126, 0, 3};
    put_int(out, id);
    return out;
}

void BuddyWindowTest::SetUp() {
    WidgetTest::SetUp();
    fx = std::make_unique<UIFixture>();
    reset_places();
    // Loading again drops texts that an earlier test left in the store's memory.
    BuddyMemos::get().load();

    NxWriter ui;
    auto& main = ui.root()["UIWindow2.img"]["UserList"]["Main"];
    put_picture(main["backgrnd"], LIST_WIDTH, 330);
    put_picture(main["backgrnd2"], LIST_WIDTH - 10, 320);
    put_picture(main["Friend"]["title"], 60, 14);
    put_button_states(main["Friend"]["BtAddFriend"], 30, 12);
    put_button_states(main["Friend"]["BtAddGroup"], 30, 12);
    // No other art here has the size 80 by 14, which lets the menu tests find the entry buttons by
    // their dimensions.
    for (const char* entry :
         {"BtMemo", "BtConvert", "BtDelete", "BtWhisper", "BtChat", "BtMessage", "BtParty", "BtBlock", "BtUnBlock"})
        put_button_states(main["Friend"]["SideMenu"][entry], 80, 14);
    // These heights make up the menu's own: 22 + 14 * n + 22 for n entries.
    put_picture(main["Friend"]["SideMenu"]["top"], 88, 22);
    put_picture(main["Friend"]["SideMenu"]["center"], 88, 14);
    put_picture(main["Friend"]["SideMenu"]["bottom"], 88, 22);
    put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);

    auto& rows = ui.root()["UIWindow2.img"]["UserList"]["Friend"];
    for (uint16_t i = 0; i < 7; ++i)
        put_picture(rows["friend" + std::to_string(i)], 220, static_cast<uint16_t>(20 + i));
    put_picture(rows["icon0"], 11, 11);
    put_picture(rows["icon1"], 12, 12);
    put_picture(rows["line"], 220, 1);
    put_picture(rows["buttonbg"], LIST_WIDTH, 30);

    auto& nickname = ui.root()["UIWindow2.img"]["UserList"]["Nickname"];
    put_picture(nickname["backgrnd"], 252, 162);
    put_picture(nickname["backgrnd2"], 240, 150);
    put_button_states(nickname["BtClose"], 12, 12);
    put_button_states(nickname["BtOK"], 40, 16);

    auto& add = ui.root()["UIWindow2.img"]["UserList"]["AddFriend"];
    put_picture(add["backgrnd"], 260, 247);
    put_picture(add["bar"], 240, 20);
    put_picture(add["CheckBox"]["box"], 10, 10);
    put_picture(add["CheckBox"]["check"], 6, 6);
    put_button_states(add["BtOK"], 40, 16);
    put_button_states(add["BtCancel"], 41, 16);

    auto& group = ui.root()["UIWindow.img"]["UserList"]["Friend"];
    put_picture(group["GroupMod"]["backgrnd"], 264, 382);
    put_button_states(group["GroupMod"]["BtOk"], 40, 16);
    put_button_states(group["GroupMod"]["BtCancel"], 41, 16);
    put_picture(group["Popup"]["NeedMessage"], 200, 90);

    // Names are attached to nodes of the opened archive, so this step comes after everything has
    // been written. Quads drawn from those pictures then carry the name.
    nx_ui = open(ui, "UI.nx");
    const NxNode list_rows = nx_ui["UIWindow2.img"]["UserList"]["Friend"];
    for (int i = 0; i < 7; ++i)
        name(list_rows["friend" + std::to_string(i)], "friend" + std::to_string(i));
    for (const char* part : {"icon0", "icon1", "line", "buttonbg"})
        name(list_rows[part], part);
    name(nx_ui["UIWindow2.img"]["UserList"]["AddFriend"]["CheckBox"]["box"], "tickbox");
    name(nx_ui["UIWindow2.img"]["UserList"]["AddFriend"]["CheckBox"]["check"], "tick");
    name(nx_ui["UIWindow.img"]["UserList"]["Friend"]["Popup"]["NeedMessage"], "need name");
}

void BuddyWindowTest::TearDown() {
    // Taken down in the reverse order of SetUp: the UI fixture goes while the base it was built on
    // still stands.
    fx.reset();
    reset_places();
    BuddyMemos::get().load();
    WidgetTest::TearDown();
}

void BuddyWindowTest::set_buddies(std::initializer_list<BuddyEntry> entries) {
    set_buddies(std::vector<BuddyEntry>(entries));
}

void BuddyWindowTest::set_buddies(const std::vector<BuddyEntry>& entries) {
    // Entries are keyed by id, so of two with the same id the later one wins, and the order in
    // which a test lists them is lost. The map replaces the host's whole list, which is how a test
    // makes a buddy leave.
    std::map<int32_t, BuddyEntry> by_id;
    for (const BuddyEntry& entry : entries)
        by_id[entry.id] = entry;
    host().buddylist.set_entries(by_id);
}

void BuddyWindowTest::answer(bool yes) {
    // A failed ASSERT here ends only this function; the calling test is marked as failed but runs
    // on.
    auto* notice = dynamic_cast<UINotice*>(state().get(UIElement::NOTICE));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->is_active());
    notice->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
}

std::string BuddyWindowTest::notice_text() {
    auto* notice = dynamic_cast<UINotice*>(state().get(UIElement::NOTICE));
    // A notice that still exists but has been closed counts as none, so tests can compare with an
    // empty string to show that no question is open.
    return notice != nullptr && notice->is_active() ? notice->get_message() : std::string();
}

}  // namespace pq::test
