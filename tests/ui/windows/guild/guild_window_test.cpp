// The guild window: its two faces, the members page with its rows, picks
// and statuses, the create view with the name check, and the guild requests
// it sends.
#include "app/core/configuration.h"
#include "character/emblem_images.h"
#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "net/handlers/social/guild_operation_handler.h"
#include "net/packet_reader.h"
#include "testserver/packet.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_guild.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/party_rows.h"

#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Four different bytes, so the leave request in the byte-exact test shows their order: 0x0D comes
// out first and 0x0A last.
constexpr int32_t GUILD_OWN_ID = 0x0A0B0C0D;
constexpr int32_t GUILD_MAP = 100000000;

// Builds a member that is online with rank 3 unless told otherwise. master_guild gives the player
// rank 1, and that rank is what makes him the leader in these tests.
GuildMember guild_window_member(int32_t id, std::string name, int32_t rank = 3, bool online = true) {
    GuildMember member;
    member.id = id;
    member.name = std::move(name);
    member.rank = rank;
    member.level = 30;
    member.job = 100;
    member.online = online;
    return member;
}

// Opcode 126 (little-endian) and the body.
std::vector<int8_t> guild_request(std::vector<int8_t> body) {
    // The opcode goes in front, low byte first. 126 still fits a signed byte, whose highest value
    // is 127.
    body.insert(body.begin(), {126, 0});
    return body;
}

// Guild, city, emblem, stage and position data live outside the window and would outlast a test,
// so the fixture resets them both before and after each one. A test fills the guild state, opens
// the window, then acts on it and reads labels, the draw log and the recorded packets.
class GuildWindow : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        reset_guild_window_state();
        Configuration::get<PosGUILD>().set_point({200, 80});
        // The same id goes to the host, to the stage's player and to the member row made by
        // master_guild. The window needs the match to tell the player's own row from the others.
        host().oid = GUILD_OWN_ID;
        host().own_name = "Rowan";
        host().map = GUILD_MAP;
        CharEntry entry;
        entry.id = GUILD_OWN_ID;
        Stage::get().load_player(entry);

        // Every picture its own size, so that the draw log names it.
        NxWriter ui;
        auto& team = ui.root()["UIWindow2.img"]["QuillTeam"];
        for (const auto& [part, size] : guild_pictures())
            test::put_picture(team[part], size.first, size.second);
        for (const char* button : {"BtCreate", "BtInvite", "BtLeave", "BtKick", "BtPass", "BtDisband"})
            test::put_button_states(team[button], 60, 18);
        // The tab's digit sets its offset: "0" to "3" give 0, -80, -160 and -240, so the four tabs
        // lie 80 pixels apart.
        for (const char* tabs : {"Tab", "TabNone"})
            for (const char* index : {"0", "1", "2", "3"})
                for (const char* state : {"disabled", "enabled"})
                    test::put_picture(team[tabs][state][index], 40, 19, -80 * (index[0] - '0'), -30);
        auto& party = ui.root()["UIWindow2.img"]["QuillParty"];
        test::put_picture(party["leader"], 11, 9);
        // The widths run from 14 to 17, one for each weapon kind, because a shared size would make
        // two kinds look the same in the draw log.
        for (uint8_t kind = 0; kind < 4; ++kind)
            test::put_picture(party["weaponS"][weapon_kind_name(kind)], static_cast<uint16_t>(14 + kind), 14);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 13, 13);
        nx_ui = open(ui, "UI.nx");

        // Names are given to the nodes of the opened file, so this must come after open(). It
        // walks the same list that wrote the pictures, which keeps labels and node names equal.
        const NxNode node = nx_ui["UIWindow2.img"]["QuillTeam"];
        for (const auto& [part, size] : guild_pictures())
            name(node[part], part);
        name(nx_ui["UIWindow2.img"]["QuillParty"]["leader"], "leader");
        for (uint8_t kind = 0; kind < 4; ++kind)
            name(nx_ui["UIWindow2.img"]["QuillParty"]["weaponS"][weapon_kind_name(kind)],
                 std::string("weapon ") + weapon_kind_name(kind));
    }
    void TearDown() override {
        // The fixture goes before the shared state is reset, so its windows are gone by then. The
        // window pointer must not be used after this.
        fx.reset();
        reset_guild_window_state();
        Configuration::get<PosGUILD>().set_point({200, 80});
        WidgetTest::TearDown();
    }
    // Used by both SetUp and TearDown. State added for the guild window that outlives a test
    // belongs here too, or one test's members would show up in the next.
    static void reset_guild_window_state() {
        EmblemImages::get().reset();
        guild_reset();
        QuillCityState::get().reset();
        test::renew<Stage>();
    }
    // Pairs of part name and size, and no two sizes are equal: backgrounds of the same width
    // differ in height, such as 434, 433, 432 and 431. Three of them, 320 by 434, 176 and 272, are
    // also the window dimensions the tests expect, so changing one means changing those checks.
    static std::vector<std::pair<std::string, std::pair<uint16_t, uint16_t>>> guild_pictures() {
        return {{"backgrnd", {320, 434}},        {"backgrndGold", {320, 433}},
                {"backgrndEmblem", {320, 432}},  {"backgrndCitizens", {320, 431}},
                {"backgrndNone", {320, 176}},    {"backgrndCitizensNone", {320, 272}},
                {"row", {282, 24}},              {"rowSel", {282, 23}},
                {"rowEmpty", {282, 22}},         {"on", {6, 6}},
                {"off", {6, 5}}};
    }

    // The cast is to a reference, so a host of another type throws std::bad_cast instead of giving
    // null.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    // The update after creation brings size, labels and rows in line with the guild state, so a
    // test can read them before it draws.
    UIGuild& open_window() {
        window = fx->state().put<UIGuild>();
        window->update();
        return *window;
    }
    // The player masters a guild of capacity 0 with the others after him.
    static void master_guild(int32_t others, int32_t capacity = 0) {
        // Members are added in row order: the player is row 0 and id 100 + i is row i + 1.
        // master_guild(4) therefore fills rows 0 to 4, with ids 100 to 103 below the player.
        guild_set(900, "Heathguard", capacity);
        guild_upsert_member(guild_window_member(GUILD_OWN_ID, "Rowan", 1));
        for (int32_t i = 0; i < others; ++i)
            guild_upsert_member(guild_window_member(100 + i, "M" + std::to_string(i)));
    }
    // Updates before it draws, so button states and the bottom line are current afterwards. Some
    // tests call it for that effect alone and drop the pictures.
    std::vector<test::DrawnQuad> frame() {
        window->update();
        new_frame();
        window->draw(1.0f);
        return drawn_pictures();
    }
    // Compares whole labels, so counting "row" leaves out "rowSel" and "rowEmpty".
    size_t count(const std::vector<test::DrawnQuad>& quads, const std::string& label) {
        size_t n = 0;
        for (const test::DrawnQuad& q : quads) n += q.name == label;
        return n;
    }
    // A point of the window, relative to its corner.
    Point<int16_t> at(int16_t x, int16_t y) const { return window->get_position() + Point<int16_t>(x, y); }
    // A press and a release at the same point. A lone send_cursor(false, ...) is a hover.
    void click(int16_t x, int16_t y) {
        window->send_cursor(true, at(x, y));
        window->send_cursor(false, at(x, y));
    }
    // A hidden button counts as not enabled, even if its state is not DISABLED.
    bool enabled(uint16_t id) const {
        const Button* button = window->get_button(id);
        return button->is_active() && button->get_state() != Button::DISABLED;
    }
    // Null when no notice is open, and also when the open notice is of another type.
    UIYesNo* question() { return dynamic_cast<UIYesNo*>(fx->state().get(UIElement::NOTICE)); }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void answer(bool yes) {
        ASSERT_NE(question(), nullptr);
        question()->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
    }
    // A reference to the recorded list itself, so a test can clear it between two steps.
    std::vector<std::vector<int8_t>>& sent() { return fx->host.packets; }

    std::unique_ptr<test::UIFixture> fx;
    // Set by open_window() and null until then. The fixture's UI state holds the window, so
    // nothing here deletes it.
    UIGuild* window = nullptr;
};

TEST_F(GuildWindow, AGuildOfCapacityZeroShowsTwentySevenRowsAndScrollsToTheLast) {
    master_guild(4);
    open_window();
    const auto quads = frame();
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(320, 434));
    // The player and four others make five, and a capacity of 0 is shown and counted as 27 places.
    EXPECT_EQ(window->get_member_count().get_text(), "5 / 27");
    EXPECT_EQ(count(quads, "backgrnd"), 1u);
    // Ten rows fit on the page: five with members and five free ones. The other 17 of the 27 are
    // reached by scrolling.
    EXPECT_EQ(count(quads, "row"), 5u);
    EXPECT_EQ(count(quads, "rowEmpty"), 5u);
    for (int16_t row = 5; row < 10; ++row)
        EXPECT_EQ(window->get_row_status(row), "Free place") << row;
    EXPECT_EQ(window->get_row_count(), 27);
    EXPECT_TRUE(window->get_member_slider().is_enabled());
    // Thirty steps are more than the list allows. The first row stops at 27 - 10 = 17, where the
    // last ten rows fill the page.
    for (int i = 0; i < 30; ++i) window->send_scroll(-1.0);
    EXPECT_EQ(window->get_first_row(), 17);
    window->send_scroll(1.0);
    EXPECT_EQ(window->get_first_row(), 16);

    // Capacity 10: ten rows, no slider; twelve members scroll two rows, and
    // the scroll keeps within the rows when members leave.
    guild_set(901, "Oak", 10);
    // The new guild takes effect with no update() in between: the scroll, left at row 16, is back
    // at 0.
    EXPECT_EQ(window->get_row_count(), 10);
    EXPECT_EQ(window->get_first_row(), 0);
    EXPECT_FALSE(window->get_member_slider().is_enabled());
    for (int32_t id = 1; id <= 12; ++id) guild_upsert_member(guild_window_member(id, "N"));
    // Twelve and not 17, so the five members of the earlier guild are gone. With more members than
    // places, the members set the row count.
    EXPECT_EQ(window->get_row_count(), 12);
    EXPECT_TRUE(window->get_member_slider().is_enabled());
    for (int i = 0; i < 5; ++i) window->send_scroll(-1.0);
    EXPECT_EQ(window->get_first_row(), 2);
    guild_remove_member(12);
    // Eleven members leave 11 - 10 = 1 as the furthest first row, so the scroll moves up from 2 by
    // itself.
    EXPECT_EQ(window->get_first_row(), 1);
    guild_remove_member(11);
    guild_remove_member(10);
    EXPECT_EQ(window->get_first_row(), 0);
    EXPECT_FALSE(window->get_member_slider().is_enabled());
}

TEST_F(GuildWindow, ClicksPickAndUnpickButMissTheGapsAndTheFreePlaces) {
    master_guild(4);
    open_window();
    // Rows start at y 80, one every 26 pixels, and are 24 high. Row 1 covers 106 to 129, so 111
    // lies inside it, while 104 and 105 fall in the gap above it.
    click(50, 80 + 26 + 5);  // row 1
    EXPECT_EQ(window->get_selected_member(), 100);
    EXPECT_EQ(count(frame(), "rowSel"), 1u);
    EXPECT_EQ(window->get_bottom_line().get_text(), "M0 is picked.");
    click(50, 80 + 26 + 5);
    EXPECT_EQ(window->get_selected_member(), 0);
    click(50, 80 + 24);  // the gap under row 0
    click(50, 80 + 25);
    EXPECT_EQ(window->get_selected_member(), 0);
    // y 239 lies in row 6, but the five members end at row 4, so there is nobody to pick.
    click(50, 80 + 26 * 6 + 3);  // a free place
    EXPECT_EQ(window->get_selected_member(), 0);
    click(294, 80 + 3);  // right of the rows
    EXPECT_EQ(window->get_selected_member(), 0);
    // A hover shows that the row can be clicked but must not pick it. If it did, the click below
    // would unpick the row and leave 0.
    EXPECT_EQ(window->send_cursor(false, at(100, 80 + 3)), Cursor::CANCLICK);
    click(100, 80 + 3);
    EXPECT_EQ(window->get_selected_member(), GUILD_OWN_ID);
    // The bottom line and the buttons follow the pick at the next update, which frame() does.
    frame();
    EXPECT_EQ(window->get_bottom_line().get_text(), "That is you. Pick another member.");
    EXPECT_FALSE(enabled(UIGuild::BT_KICK));
}

TEST_F(GuildWindow, StatusesFollowTheMapAndTheOnlineFlag) {
    master_guild(0);
    guild_upsert_member(guild_window_member(2, "Here"));
    guild_upsert_member(guild_window_member(3, "Away"));
    guild_upsert_member(guild_window_member(4, "Gone", 3, false));
    // An entry in the host's weapons puts a member on this map. Member 2 has one and is online,
    // member 3 has none, and member 4 has one but is offline.
    host().weapons[2] = 1302000;  // on the map with a sword
    host().weapons[4] = 1452000;  // listed, but offline
    open_window();
    const auto quads = frame();
    EXPECT_EQ(window->get_row_status(0), "You");
    EXPECT_EQ(window->get_row_status(1), "This map");
    EXPECT_EQ(window->get_row_status(2), "Online");
    // The online flag wins over the map: member 4 is listed there and still reads "Offline",
    // though the bow is drawn.
    EXPECT_EQ(window->get_row_status(3), "Offline");
    EXPECT_EQ(count(quads, "weapon sword"), 1u);
    EXPECT_EQ(count(quads, "weapon bow"), 1u);
    // The player and members 2 and 3 are online; member 4 alone has the other mark.
    EXPECT_EQ(count(quads, "on"), 3u);
    EXPECT_EQ(count(quads, "off"), 1u);
    // Rowan leads: his row alone carries the leader mark.
    EXPECT_EQ(count(quads, "leader"), 1u);
}

TEST_F(GuildWindow, TheCreateViewChecksTheNameBeforeSending) {
    // No guild was set up, so the window opens on the create view, with its own smaller
    // background.
    open_window();
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(320, 176));
    const auto quads = frame();
    EXPECT_EQ(count(quads, "backgrndNone"), 1u);
    EXPECT_EQ(window->get_bottom_line().get_text(), "3 to 12 letters or digits.");
    struct Case {
        const char* name;
        const char* error;
    };
    // Each name breaks one rule. The first two have 2 and 13 letters, just outside 3 to 12; the
    // rest have a good length but hold a space, a letter beyond ASCII or a sign. The fourth
    // literal is split because the "e" would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"ab", "The name needs 3 to 12 letters or digits."},
        {"Abcdefghijklm", "The name needs 3 to 12 letters or digits."},
        {"a b1", "Only letters and digits, no spaces."},
        {"Ren\xC3\xA9" "e", "Only letters and digits, no spaces."},
        {"Abc!", "Only letters and digits, no spaces."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(validate_guild_name(c.name), c.error) << c.name;
        // The same text goes through the window too, so the check and the shown error cannot drift
        // apart.
        window->get_name_field().change_text(c.name);
        window->button_pressed(UIGuild::BT_CREATE);
        EXPECT_EQ(window->get_result(), c.error) << c.name;
        EXPECT_TRUE(window->result_is_error());
    }
    EXPECT_TRUE(sent().empty());

    window->get_name_field().change_text("Abc123");
    // Return in the field does the same as the create button.
    window->get_name_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    // After the opcode come the request byte 2, the name's length 6 as two bytes, low byte first,
    // and the six characters.
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{guild_request({2, 6, 0, 'A', 'b', 'c', '1', '2', '3'})});
    EXPECT_EQ(window->get_result(), "Making alliance Abc123...");
    EXPECT_FALSE(window->result_is_error());
    // The name stays in the field after sending, unlike the invite field, which is emptied.
    EXPECT_EQ(window->get_name_field().get_text(), "Abc123");
}

TEST_F(GuildWindow, ACitizenIsAskedBeforeFounding) {
    Packet towns(428);
    // The town that matters here is Ashby, the one named in the question below.
    towns.i32(0).i32(0).i16(0).i8(1).i32(5).str("Ashby").i8(0).i8(0).i32(0).i32(0).i32(0).i8(0).i8(0);
    // The packet's body begins with its two opcode bytes. The reader starts behind them, so the
    // pointer moves by 2 and the length shrinks by 2.
    PacketReader reader(reinterpret_cast<const int8_t*>(towns.body().data() + 2), towns.body().size() - 2);
    city_set_towns(reader);
    open_window();
    window->get_name_field().change_text("Abc123");
    window->button_pressed(UIGuild::BT_CREATE);
    // A missing question must end the test here, because the next line reads through the pointer.
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->get_message(),
              "Making the alliance Abc123 will end your citizenship of Ashby. You get no gold back. Go on?");
    // No sends nothing and leaves the result line empty. The name stays in the field, so the
    // second press below needs no new typing.
    answer(false);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(window->get_result(), "");

    window->button_pressed(UIGuild::BT_CREATE);
    answer(true);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(window->get_result(), "Making alliance Abc123...");
}

TEST_F(GuildWindow, ButtonsFollowThePlayersPlaceInTheGuild) {
    // The player and 26 others fill all 27 places, which is what turns the invite button off.
    master_guild(26, 27);
    open_window();
    frame();
    EXPECT_FALSE(enabled(UIGuild::BT_INVITE)) << "27 of 27";
    EXPECT_TRUE(enabled(UIGuild::BT_LEAVE));
    EXPECT_TRUE(enabled(UIGuild::BT_DISBAND));
    EXPECT_FALSE(enabled(UIGuild::BT_KICK)) << "nobody picked";
    // 125 is the last of the ids 100 to 125. One free place is enough to turn the invite button on
    // again.
    guild_remove_member(125);
    frame();
    EXPECT_TRUE(enabled(UIGuild::BT_INVITE));

    // A member who does not lead may only leave.
    guild_set_member_rank(GUILD_OWN_ID, 3);
    // The lead moves to member 100 by setting both ranks. Somebody is then picked, so that kick
    // and pass are off because of the player's rank and not for want of a pick.
    guild_set_member_rank(100, 1);
    click(50, 80 + 26 + 5);
    frame();
    for (const uint16_t id : {UIGuild::BT_INVITE, UIGuild::BT_KICK, UIGuild::BT_PASS, UIGuild::BT_DISBAND})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(UIGuild::BT_LEAVE));
    EXPECT_EQ(window->get_bottom_line().get_text(), "Only the leader can invite, kick or pass leader.");
    // A plain member gets the short question. The two longer ones, for a leader, are checked in
    // the request test.
    window->button_pressed(UIGuild::BT_LEAVE);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->get_message(), "Leave the alliance?");
}

TEST_F(GuildWindow, RequestsGoOutByteExact) {
    master_guild(0);
    // An id of four different bytes, which must go out as 4, 3, 2, 1.
    guild_upsert_member(guild_window_member(0x01020304, "Bo"));
    open_window();

    // An empty field gives an error line and no packet, so the list compared at the end does not
    // begin with a stray request.
    window->button_pressed(UIGuild::BT_INVITE);
    EXPECT_EQ(window->get_result(), "Type a player name first.");
    EXPECT_TRUE(window->result_is_error());
    EXPECT_TRUE(sent().empty());
    window->get_invite_field().change_text("Bo");
    window->get_invite_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    EXPECT_EQ(window->get_result(), "Invite sent to Bo.");
    EXPECT_TRUE(window->get_invite_field().empty());

    // One pick serves both the kick and the pass. Sending a request does not change the guild
    // state here, so Bo stays listed and picked until the test removes him.
    click(50, 80 + 26 + 5);
    window->button_pressed(UIGuild::BT_KICK);
    EXPECT_EQ(question()->get_message(), "Remove Bo from the alliance?");
    answer(true);
    window->button_pressed(UIGuild::BT_PASS);
    EXPECT_EQ(question()->get_message(), "Make Bo the alliance leader?");
    answer(true);
    window->button_pressed(UIGuild::BT_DISBAND);
    EXPECT_EQ(question()->get_message(), "Disband the alliance? Everyone leaves it.");
    answer(true);
    window->button_pressed(UIGuild::BT_LEAVE);
    EXPECT_EQ(question()->get_message(), "Leave the alliance? The next member becomes the leader.");
    answer(true);
    // In the order of the steps above: invite, kick, pass, disband, leave. Ids take four bytes and
    // text lengths two, low byte first; disband has nothing after its request byte.
    const std::vector<std::vector<int8_t>> expected = {
        guild_request({5, 2, 0, 'B', 'o'}),
        guild_request({8, 4, 3, 2, 1, 2, 0, 'B', 'o'}),
        guild_request({14, 4, 3, 2, 1, 1}),
        guild_request({48}),
        guild_request({7, 0x0D, 0x0C, 0x0B, 0x0A, 5, 0, 'R', 'o', 'w', 'a', 'n'}),
    };
    // The whole list is compared, so an extra, missing or misplaced packet fails as well.
    EXPECT_EQ(sent(), expected);

    // No answers: nothing more.
    sent().clear();
    window->button_pressed(UIGuild::BT_KICK);
    answer(false);
    EXPECT_TRUE(sent().empty());

    // Alone, the master's leave ends the guild.
    guild_remove_member(0x01020304);
    // With Bo gone the player is the last member, and the question changes from naming a next
    // leader to saying that the guild ends.
    window->button_pressed(UIGuild::BT_LEAVE);
    EXPECT_EQ(question()->get_message(), "Leave the alliance? You are alone, so it ends.");
}

TEST_F(GuildWindow, APickedMemberWhoLeavesIsUnpicked) {
    master_guild(2);
    open_window();
    // Row 2 is the second of the others, id 101.
    click(50, 80 + 26 * 2 + 5);
    EXPECT_EQ(window->get_selected_member(), 101);
    // Adding an id that is already there replaces that member's data. The pick is kept by id, so a
    // new name does not lose it.
    guild_upsert_member(guild_window_member(101, "M1 renamed"));
    EXPECT_EQ(window->get_selected_member(), 101);
    guild_remove_member(101);
    EXPECT_EQ(window->get_selected_member(), 0);
}

TEST_F(GuildWindow, DisbandedWhileOpenTheCreateViewTakesTheHandlersLine) {
    master_guild(2);
    open_window();
    // An old line is put up first, so that the checks below can tell whether it was cleared.
    window->show_result("Invite sent to Bo.", false);
    Packet disbanded(65);
    // 900 is the id that master_guild gives the guild.
    disbanded.i8(50).i32(900);
    PacketReader reader(reinterpret_cast<const int8_t*>(disbanded.body().data() + 2), disbanded.body().size() - 2);
    // The window is shown the empty line when the guild goes, then the
    // handler's line.
    guild_clear();
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(320, 176));
    EXPECT_EQ(window->get_result(), "");
    // The guild is set up again so that the handler has one to end.
    master_guild(2);
    GuildOperationHandler().handle(reader);
    EXPECT_FALSE(window->is_joined());
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(320, 176));
    EXPECT_EQ(window->get_tab(), UIGuild::TAB_MEMBERS);
    EXPECT_EQ(window->get_result(), "The alliance was disbanded.");
    EXPECT_EQ(count(frame(), "backgrndNone"), 1u);
}

TEST_F(GuildWindow, TabsChangeTheFaceAndEscapeHidesTheWindow) {
    open_window();
    window->button_pressed(UIGuild::BT_TAB_CITIZENSHIP);
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(320, 272));
    EXPECT_EQ(count(frame(), "backgrndCitizensNone"), 1u);
    // The create button belongs to the members tab, so it is hidden here even though the player
    // has no guild.
    EXPECT_FALSE(window->get_button(UIGuild::BT_CREATE)->is_active());
    // Joining on the citizenship tab keeps that tab.
    master_guild(0);
    EXPECT_EQ(window->get_tab(), UIGuild::TAB_TOWNS);
    EXPECT_EQ(count(frame(), "backgrndCitizens"), 1u);
    // Members comes last, so the loop checks the invite button hidden on two tabs and then shown
    // again. Each press also moves to a tab that was not open.
    const std::pair<uint16_t, const char*> tabs[] = {{UIGuild::BT_TAB_BANK, "backgrndGold"},
                                                     {UIGuild::BT_TAB_EMBLEM, "backgrndEmblem"},
                                                     {UIGuild::BT_TAB_MEMBERS, "backgrnd"}};
    for (const auto& [id, background] : tabs) {
        EXPECT_EQ(window->button_pressed(id), Button::PRESSED);
        const auto quads = frame();
        EXPECT_EQ(count(quads, background), 1u) << background;
        EXPECT_EQ(window->get_button(id)->get_state(), Button::PRESSED) << background;
        EXPECT_EQ(window->get_button(UIGuild::BT_INVITE)->is_active(), id == UIGuild::BT_TAB_MEMBERS);
    }

    EXPECT_TRUE(window->is_active());
    // Escape makes the window inactive but does not destroy it, so the pointer can still be read
    // below.
    window->send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(window->is_active());
}

}  // namespace
}  // namespace pq
