// The party window: its rows as the party reads, its buttons by the
// player's place in the party, and the requests it sends.
#include "app/core/configuration.h"
#include "character/social/party.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/party_rows.h"
#include "ui/windows/party/ui_party_settings.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

// The player and, by default, the other members stand on this map, which a member needs for an
// empty status line and an HP bar.
constexpr int32_t WINDOW_MAP = 100000000;
// The host's oid is set to this id in SetUp, which is how the window can tell the player's own row
// from the others.
constexpr int32_t OWN_ID = 1;

// The defaults give an online member at half HP on the player's map, so a test names just what
// differs. An offline member gets channel -1.
PartyMember window_member(int32_t id, std::string name, bool online = true, int32_t map = WINDOW_MAP,
                          int32_t hp = 50, int32_t max_hp = 100) {
    PartyMember m;
    m.id = id;
    m.name = std::move(name);
    m.level = 35;
    m.online = online;
    m.channel = online ? 0 : -1;
    m.map_id = map;
    m.hp = hp;
    m.max_hp = max_hp;
    return m;
}

// Opcode 124 (little-endian) and the body.
std::vector<int8_t> party_request(std::vector<int8_t> body) {
    // The body is taken by value, so the opcode can be put in front of it without touching the
    // caller's bytes. A body of {1} becomes 124, 0, 1.
    body.insert(body.begin(), {124, 0});
    return body;
}

// Tests change the party or the limit through the host and the party functions, then call frame()
// or named() to let the window take this in and to get the pictures it drew. The pictures are told
// apart by the labels that SetUp gives them.
class PartySettings : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The UI fixture is held by a pointer so that it is built after the base SetUp and, in
        // TearDown, destroyed before the base cleans up.
        fx = std::make_unique<test::UIFixture>();
        // The member limit, the last invited name and the window position are global and outlive a
        // test. They are set here and put back in TearDown, so the order of the tests does not
        // matter.
        party_set_max_members(3);
        party_last_invite_name().clear();
        Configuration::get<PosPARTYSETTINGS>().set_point({420, 200});
        host().oid = OWN_ID;
        host().map = WINDOW_MAP;
        // The player is at half HP, 60 of 120, which the own row's bar must show whatever the
        // party record says.
        host().stats.set_stat(BasicStat::HP, 60);
        host().stats.set_total(EquipStat::MAXHP, 120);

        // Every picture its own size, so that the draw log names it.
        NxWriter ui;
        auto& art = ui.root()["UIWindow2.img"]["QuillParty"];
        // The empty row is one pixel lower than the filled one, and the other parts differ as
        // well. The heights of top and bottom, 46 and 72, add up to the 118 pixels a window has
        // besides its rows.
        const std::pair<const char*, std::pair<uint16_t, uint16_t>> pictures[] = {
            {"top", {236, 46}}, {"mid", {236, 1}}, {"bottom", {236, 72}}, {"row", {212, 40}},
            {"rowEmpty", {212, 39}}, {"hpFill", {2, 5}}, {"leader", {11, 9}}};
        for (const auto& [part, size] : pictures)
            test::put_picture(art[part], size.first, size.second);
        // The four weapon pictures are 20 to 23 pixels wide, so they differ from each other too.
        for (uint16_t i = 0; i < 4; ++i)
            test::put_picture(art["weapon"][weapon_kind_name(static_cast<uint8_t>(i))], static_cast<uint16_t>(20 + i),
                              20);
        const std::pair<const char*, uint16_t> button_art[] = {
            {"BtInvite", 60}, {"BtCreate", 61}, {"BtLeave", 62}, {"BtKick", 30}};
        for (const auto& [button, width] : button_art)
            test::put_button_states(art[button], width, 18);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 13, 13);
        nx_ui = open(ui, "UI.nx");

        // Labels are attached to the nodes of the opened file and not to the writer's tree, so
        // this has to come after open().
        const NxNode node = nx_ui["UIWindow2.img"]["QuillParty"];
        for (const auto& [part, size] : pictures)
            name(node[part], part);
        for (uint8_t i = 0; i < 4; ++i)
            name(node["weapon"][weapon_kind_name(i)], weapon_kind_name(i));
        // All four looks of a button share one label. A count of "BtLeave" therefore finds the
        // button in its disabled look as well, and the look itself is checked through get_state().
        for (const auto& [button, width] : button_art)
            for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
                name(node[button][state]["0"], button);
    }
    void TearDown() override {
        fx.reset();
        party_set_max_members(3);
        party_last_invite_name().clear();
        Configuration::get<PosPARTYSETTINGS>().set_point({420, 200});
        WidgetTest::TearDown();
    }

    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    // The update right after the put lets a test read rows and buttons without drawing first. The
    // helpers below use window without a check, so this must be called before them.
    UIPartySettings& open_window() {
        window = fx->state().put<UIPartySettings>();
        window->update();
        return *window;
    }
    // The player and the others, led by leader.
    void set_party(std::vector<PartyMember> others, int32_t leader = OWN_ID) {
        // The player is put in front, so the player is row 0 and others[i] is row i + 1. An empty
        // list makes a party of one.
        others.insert(others.begin(), window_member(OWN_ID, "Me"));
        host().party.set(9, std::move(others), leader);
    }
    // The update comes first, so the picture shows the party as it is now, and new_frame() comes
    // before the draw so that quads of an earlier frame do not count.
    std::vector<test::DrawnQuad> frame() {
        window->update();
        new_frame();
        window->draw(1.0f);
        return drawn_pictures();
    }
    // Each call updates and draws the window anew, so it also refreshes the row status, the name
    // text and the button states that a test reads afterwards.
    std::vector<test::DrawnQuad> named(const std::string& label) {
        std::vector<test::DrawnQuad> out;
        for (const test::DrawnQuad& q : frame())
            if (q.name == label)
                out.push_back(q);
        return out;
    }
    bool kick_shown(uint16_t row) const { return window->get_button(UIPartySettings::BT_KICK0 + row)->is_active(); }
    bool available(uint16_t id) const { return window->get_button(id)->is_active(); }
    UIYesNo* question() { return dynamic_cast<UIYesNo*>(fx->state().get(UIElement::NOTICE)); }
    std::vector<std::vector<int8_t>>& sent() { return fx->host.packets; }

    std::unique_ptr<test::UIFixture> fx;
    UIPartySettings* window = nullptr;
};

TEST_F(PartySettings, WithoutAPartyEverySlotIsEmptyAndOnlyCreateAndInviteWork) {
    host().party.clear();
    open_window();
    EXPECT_EQ(named("rowEmpty").size(), 3u);
    EXPECT_EQ(window->get_header().get_text(), "You are not in a party.");
    EXPECT_EQ(window->get_row_count(), 3);
    // Three rows at 44 pixels and 118 for the rest: 3 * 44 + 118 = 250.
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(236, 250));
    EXPECT_TRUE(available(UIPartySettings::BT_CREATE));
    EXPECT_TRUE(available(UIPartySettings::BT_INVITE));
    EXPECT_FALSE(available(UIPartySettings::BT_LEAVE));
    // Leave stays visible in its disabled look.
    EXPECT_EQ(named("BtLeave").size(), 1u);
    // is_active() is false both for a hidden and for a disabled button, so the state is needed to
    // tell the two apart.
    EXPECT_EQ(window->get_button(UIPartySettings::BT_LEAVE)->get_state(), Button::DISABLED);
    for (uint16_t row = 0; row < UIPartySettings::MAX_ROWS; ++row)
        EXPECT_FALSE(kick_shown(row)) << row;
}

TEST_F(PartySettings, RowsFollowTheLimitAndTheMembers) {
    struct Case {
        int32_t limit;
        int32_t others;
        int16_t rows;
        size_t empty_rows;
        const char* header;
    };
    // The others come on top of the player, so 4 others are 5 members. The row count is the larger
    // of limit and members, but at most 6: a limit of 3 with 5 members gives 5 rows. With 8
    // members the rows stop at 6 while the header still counts all 8.
    const Case cases[] = {
        {3, 4, 5, 0, "5 / 5 members"},
        {6, 1, 6, 4, "2 / 6 members"},
        {2, 0, 2, 1, "1 / 2 members"},
        {1, 7, 6, 0, "8 / 6 members"},
    };
    // The window is opened once, before the limits change, so each case also shows that an open
    // window takes a new limit in at its next update.
    open_window();
    for (const Case& c : cases) {
        party_set_max_members(c.limit);
        std::vector<PartyMember> others;
        for (int32_t i = 0; i < c.others; ++i)
            others.push_back(window_member(10 + i, "M" + std::to_string(i)));
        set_party(others);
        const auto quads = frame();
        EXPECT_EQ(window->get_row_count(), c.rows) << c.limit << " " << c.others;
        EXPECT_EQ(window->get_header().get_text(), c.header);
        size_t empty = 0, rows = 0;
        for (const test::DrawnQuad& q : quads) {
            // The comparison adds 1 or 0, which counts the rows by label in one pass.
            empty += q.name == "rowEmpty";
            rows += q.name == "row";
        }
        EXPECT_EQ(empty, c.empty_rows) << c.header;
        EXPECT_EQ(rows + empty, static_cast<size_t>(c.rows)) << c.header;
        EXPECT_EQ(window->get_dimension().y(), 44 * c.rows + 118) << c.header;
    }
}

TEST_F(PartySettings, TheOwnRowReadsThePlayersStatsAndHasNoKick) {
    // The record says another map and no HP: the player's own stats count.
    host().party.set(9, {window_member(OWN_ID, "Me", true, 555, 0, 0), window_member(2, "Ann")}, OWN_ID);
    open_window();
    const Point<int16_t> at = window->get_position();
    const auto fills = named("hpFill");
    ASSERT_EQ(fills.size(), 2u);
    // The first row starts 48 below the window's top and its bar another 26 below that.
    EXPECT_EQ(fills[0].left_top(), at + Point<int16_t>(55, 48 + 26));
    // A full bar is 122 pixels wide, so 60 of 120 HP fills 61. The record's 0 of 0 would have
    // drawn no bar.
    EXPECT_EQ(fills[0].width(), 61);
    EXPECT_EQ(window->get_row_status(0), "");
    EXPECT_FALSE(kick_shown(0));
    EXPECT_TRUE(kick_shown(1));
    // With two members and a limit of 3, row 2 is an empty slot, and an empty slot offers no kick.
    EXPECT_FALSE(kick_shown(2));
}

TEST_F(PartySettings, StatusLinesAndBars) {
    struct Case {
        PartyMember other;
        const char* status;
        int16_t bar;  // 0: no bar drawn
    };
    // The bar is 122 * hp / max_hp, capped at the full 122, so 150 of 100 does not run past its
    // end. A maximum of 0 reads as another map even when the map id matches, which also avoids a
    // division by zero. Being offline wins over the matching map.
    const Case cases[] = {
        {window_member(2, "Ann", true, WINDOW_MAP, 50, 100), "", 61},
        {window_member(3, "Bea", true, WINDOW_MAP, 150, 100), "", 122},
        {window_member(4, "Cat", true, WINDOW_MAP, 0, 100), "", 0},
        {window_member(5, "Dee", true, WINDOW_MAP, 80, 0), "On another map", 0},
        {window_member(6, "Eve", true, 200000000, 80, 100), "On another map", 0},
        {window_member(7, "Fay", false, WINDOW_MAP, 80, 100), "Offline", 0},
    };
    // With no HP of their own the player draws no bar, so whatever bar a frame holds belongs to
    // the other member.
    host().stats.set_stat(BasicStat::HP, 0);
    open_window();
    for (const Case& c : cases) {
        set_party({c.other});
        // The frame drawn here must come before the status and the name are read, since it is what
        // makes the window take in the new party.
        const auto fills = named("hpFill");
        EXPECT_EQ(window->get_row_status(1), c.status) << c.other.name;
        if (c.bar == 0) {
            EXPECT_TRUE(fills.empty()) << c.other.name;
        } else {
            ASSERT_EQ(fills.size(), 1u) << c.other.name;
            EXPECT_EQ(fills[0].width(), c.bar) << c.other.name;
            EXPECT_EQ(fills[0].height(), 5);
        }
        // The name text is one object without a row index. After a frame it holds the last name
        // drawn, here that of the other member, on row 1.
        EXPECT_EQ(window->get_name_text().get_color(), c.other.online ? Text::CHARCOAL : Text::DIM_GREY);
    }
}

TEST_F(PartySettings, ALongNameIsShortenedAndTheLeaderMarkFollowsIt) {
    open_window();
    set_party({window_member(2, "Wwwwwwwwwwwwwwwwwwwwwwwwwwww")}, 2);
    const Point<int16_t> at = window->get_position();
    const auto leader = named("leader");
    const std::string& shown = window->get_name_text().get_text();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    // The three dots count as part of the width, so the shortened name as a whole has to fit.
    EXPECT_LE(window->get_name_text().width(), UIPartySettings::NAME_WIDTH);
    ASSERT_EQ(leader.size(), 1u);
    // The mark starts where the shown name ends, at 58 plus the width of the shortened text and
    // not of the full name. The member is on row 1, which gives y = 48 + 44 + 6 = 98.
    EXPECT_EQ(leader[0].left_top(),
              at + Point<int16_t>(static_cast<int16_t>(58 + window->get_name_text().width()), 48 + 44 + 6));
}

TEST_F(PartySettings, AMemberWhoDoesNotLeadMayOnlyLeave) {
    open_window();
    set_party({window_member(2, "Ann"), window_member(3, "Bea")}, 2);
    frame();
    EXPECT_FALSE(available(UIPartySettings::BT_INVITE));
    EXPECT_FALSE(available(UIPartySettings::BT_CREATE));
    EXPECT_TRUE(available(UIPartySettings::BT_LEAVE));
    for (uint16_t row = 0; row < UIPartySettings::MAX_ROWS; ++row)
        EXPECT_FALSE(kick_shown(row)) << row;
    // Invite is switched off but still drawn, in the same way as Leave without a party.
    EXPECT_EQ(named("BtInvite").size(), 1u);

    // Made leader: invite again, and a kick on each other member's row.
    set_party({window_member(2, "Ann"), window_member(3, "Bea")}, OWN_ID);
    frame();
    EXPECT_TRUE(available(UIPartySettings::BT_INVITE));
    // The button was disabled a moment ago, so this checks that gaining the lead puts its normal
    // look back and does not just make it usable.
    EXPECT_EQ(window->get_button(UIPartySettings::BT_INVITE)->get_state(), Button::NORMAL);
    EXPECT_FALSE(kick_shown(0));
    EXPECT_TRUE(kick_shown(1));
    EXPECT_TRUE(kick_shown(2));
    const Point<int16_t> at = window->get_position();
    const auto kicks = named("BtKick");
    ASSERT_EQ(kicks.size(), 2u);
    // The first kick belongs to row 1, because row 0 is the player's: 59 for the button on row 0
    // plus one row of 44 makes 103.
    EXPECT_EQ(kicks[0].left_top(), at + Point<int16_t>(182, 59 + 44));
}

TEST_F(PartySettings, ARowCountChangeMovesTheFieldAndKeepsTheText) {
    open_window();
    window->get_name_field().change_text("Maren");
    // The bounds are copied, not bound by reference, so they keep the old place when the window
    // grows.
    const Rectangle<int16_t> before = window->get_name_field().get_bounds();
    party_set_max_members(5);
    window->update();
    EXPECT_EQ(window->get_row_count(), 5);
    EXPECT_EQ(window->get_name_field().get_text(), "Maren");
    // The limit goes from 3 to 5, and two more rows push the field down by 2 * 44 = 88.
    EXPECT_EQ(window->get_name_field().get_bounds().top(), before.top() + 88);
    EXPECT_EQ(window->get_name_field().get_bounds().left(), before.left());
}

TEST_F(PartySettings, CreateAndLeave) {
    host().party.clear();
    open_window();
    window->button_pressed(UIPartySettings::BT_CREATE);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{party_request({1})});
    EXPECT_EQ(question(), nullptr);

    sent().clear();
    // The player alone still forms a party, and leads it. The frame after this lets the window
    // notice, so that Leave can be used.
    set_party({});
    frame();
    window->button_pressed(UIPartySettings::BT_LEAVE);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->get_message(), "Leave the party?");
    question()->button_pressed(UIYesNo::BT_CANCEL);
    EXPECT_TRUE(sent().empty());
    // The first question was answered with No and sent nothing, so Leave has to ask a second time
    // before Yes can send the request.
    window->button_pressed(UIPartySettings::BT_LEAVE);
    question()->button_pressed(UIYesNo::BT_OK);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{party_request({2})});
}

TEST_F(PartySettings, InviteSendsTheTypedNameOnce) {
    open_window();
    window->button_pressed(UIPartySettings::BT_INVITE);
    // The field is still empty, so pressing Invite must not send a request with an empty name.
    EXPECT_TRUE(sent().empty());

    window->get_name_field().change_text("Ann");
    window->get_name_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    // The body is the mode 4, the name's length as two bytes, 3 and 0, and then its letters.
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{party_request({4, 3, 0, 'A', 'n', 'n'})});
    EXPECT_EQ(party_last_invite_name(), "Ann");
    EXPECT_TRUE(window->get_name_field().empty());

    // Sending emptied the field, so a second Return finds no name and the count stays at one.
    window->get_name_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(PartySettings, KickTakesTheMemberShownWhenAsked) {
    open_window();
    set_party({window_member(2, "Ann"), window_member(0x01020304, "Bea")});
    frame();
    // Row 0 is the player and row 1 is Ann, so the button for row 2 stands for Bea.
    window->button_pressed(UIPartySettings::BT_KICK0 + 2);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->get_message(), "Kick Bea from the party?");
    // The party changes while the question is open: Bea is still the one.
    set_party({window_member(2, "Ann")});
    // Row 2 is empty by now. The request still carries Bea's id, 0x01020304 with the low byte
    // first, so the question must have kept the id itself and not the row.
    question()->button_pressed(UIYesNo::BT_OK);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{party_request({5, 4, 3, 2, 1})});

    sent().clear();
    window->button_pressed(UIPartySettings::BT_KICK0 + 1);
    question()->button_pressed(UIYesNo::BT_CANCEL);
    // Row 2 lost its member above and 200 lies far beyond the last row; both requests to ask must
    // be ignored without sending anything.
    window->ask_kick(2);
    window->ask_kick(200);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace pq
