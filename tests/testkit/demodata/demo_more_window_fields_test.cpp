// The demo's art under the text fields of the whisper window, the trade
// centre, the party windows, the item megaphone, the owl's search and the
// guild window, against the real windows drawn from the generated archives
// in a program window at UI scale 1.25, as the player meets them: a click on
// any corner (2 pixels in) or the middle of a drawn field box focuses that
// box's field, and the typed text, its descenders and the caret lie inside
// the box. Fields that a window turns on only in one of its views are walked
// in that view, reached as the player reaches it (a tab, a guild joined).

#include "../../support/demo_field_art.h"
#include "../../support/demo_window_fixture.h"
#include "../../support/process_state.h"

#include "character/social/guild_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui.h"
#include "ui/windows/cash/ui_item_megaphone.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/commerce/ui_owl.h"
#include "ui/windows/commerce/ui_trade_center.h"
#include "ui/windows/guild/ui_guild.h"
#include "ui/windows/party/ui_party_invite.h"
#include "ui/windows/party/ui_party_search_start.h"
#include "ui/windows/party/ui_party_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program's files compile in batches.
namespace pq::more_window_fields_test {
namespace {

using P = Point<int16_t>;

constexpr int32_t OWN_ID = 4242;

class DemoMoreWindowFields : public test::DemoWindowTest {
protected:
    DemoMoreWindowFields() {
        window_width = 1600;
        window_height = 900;
    }

    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        reset_player_state();
        host().own_name = "Rowan";
        host().oid = OWN_ID;
        enter_game();
    }

    void TearDown() override {
        if (dir)
            reset_player_state();
        DemoWindowTest::TearDown();
    }

    // The guild and the stage's player live for the whole run.
    static void reset_player_state() {
        guild_reset();
        test::renew<Stage>();
    }

    // A view of a window after the player changed it: an update step lets
    // its fields learn where they stand, a frame places what the draw places.
    void settle() {
        step();
        capture();
        step();
    }

    // The player's character on the stage and a guild that the player leads,
    // as the guild packets leave them.
    static void join_guild() {
        CharEntry entry;
        entry.id = OWN_ID;
        Stage::get().load_player(entry);
        guild_set(900, "Heathguard", 20);
        GuildMember self;
        self.id = OWN_ID;
        self.name = "Rowan";
        self.rank = 1;
        self.level = 30;
        self.online = true;
        guild_upsert_member(self);
    }
};

// The window gives a click to the recipient between (73, 85) and (255, 102)
// and to the message between (12, 136) and (257, 194), the conversation
// included; the recipient's text hangs from (76, 87), and its descenders
// reach below the recipient's area.
TEST_F(DemoMoreWindowFields, Whisper) {
    UIWhisper* whisper = UI::get().emplace<UIWhisper>("Maren");
    ASSERT_NE(whisper, nullptr);
    settle();
    EXPECT_EQ(test::short_field_faults({"recipient", &whisper->recipient_field()}), "");
    EXPECT_EQ(test::ui_field_faults({{"message", &whisper->message_field()}}), "");
}

// The search on BROWSE; the amount and the price on the selling form of
// SELL and AUCTION, the tabs where the window turns them on.
TEST_F(DemoMoreWindowFields, TradeCentre) {
    UITradeCenter* centre = UI::get().emplace<UITradeCenter>();
    ASSERT_NE(centre, nullptr);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"search", &centre->search_field()}}), "");

    for (const uint8_t tab : {UITradeCenter::SELL, UITradeCenter::AUCTION}) {
        centre->button_pressed(static_cast<uint16_t>(UITradeCenter::BT_TAB + tab));
        settle();
        EXPECT_EQ(test::ui_field_faults({{"amount", &centre->amount_field()}, {"price", &centre->price_field()}}), "")
            << "tab " << int{tab};
    }
}

TEST_F(DemoMoreWindowFields, PartyInvite) {
    UIPartyInvite* invite = UI::get().emplace<UIPartyInvite>();
    ASSERT_NE(invite, nullptr);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"name", &invite->get_name_field()}}), "");
}

TEST_F(DemoMoreWindowFields, PartySettings) {
    UIPartySettings* party = UI::get().emplace<UIPartySettings>();
    ASSERT_NE(party, nullptr);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"name", &party->get_name_field()}}), "");
}

// The party search's start popup: the lowest and highest level.
TEST_F(DemoMoreWindowFields, PartySearchStart) {
    UIPartySearchStart* start = UI::get().emplace<UIPartySearchStart>();
    ASSERT_NE(start, nullptr);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"lowest level", &start->get_min_field()}, {"highest level", &start->get_max_field()}}), "");
}

TEST_F(DemoMoreWindowFields, ItemMegaphone) {
    UIItemMegaphone* megaphone = UI::get().emplace<UIItemMegaphone>();
    ASSERT_NE(megaphone, nullptr);
    megaphone->set_item(1, 5076000);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"line", &megaphone->get_line()}}), "");
}

// The search field is 17 rows high, and its caret 12 rows long from 8 below
// its top.
TEST_F(DemoMoreWindowFields, OwlSearch) {
    UIOwl* owl = UI::get().emplace<UIOwl>(1, 5230000);
    ASSERT_NE(owl, nullptr);
    settle();
    EXPECT_EQ(test::short_field_faults({"search", &owl->get_field()}), "");
}

// Without a guild the window offers a new guild's name; in one, the members
// tab has the invite field, the bank tab the deposit and the towns tab the
// master's fee.
TEST_F(DemoMoreWindowFields, Guild) {
    UIGuild* guild = UI::get().emplace<UIGuild>();
    ASSERT_NE(guild, nullptr);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"name", &guild->get_name_field()}}), "");

    join_guild();
    settle();
    EXPECT_EQ(test::ui_field_faults({{"invite", &guild->get_invite_field()}}), "");
    guild->button_pressed(UIGuild::BT_TAB_BANK);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"deposit", &guild->get_deposit_field()}}), "");
    guild->button_pressed(UIGuild::BT_TAB_TOWNS);
    settle();
    EXPECT_EQ(test::ui_field_faults({{"fee", &guild->get_fee_field()}}), "");
}

}  // namespace
}  // namespace pq::more_window_fields_test
