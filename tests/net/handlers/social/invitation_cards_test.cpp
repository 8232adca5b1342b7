// The invitation cards the social handlers open: party, buddy, guild,
// union, family join and family summons each show their card, whose Yes and
// No send the answers; a refused setting or a cut body opens none.
#include "social_fixture.h"

#include "app/core/settings.h"
#include "character/social/guild_state.h"
#include "net/handlers/social/guild_operation_handler.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Sends invitation packets through dispatch and checks the one alarm card they share: its texts,
// whether it shows, and what its buttons send. The constructor turns on the three invitation
// settings, so a test that refuses one has to set it back before going on. shown_card finds the
// active card, and answer dispatches a packet, presses a button and reports whether the card
// closed. Expected answers are gathered in sending order and compared with everything received.
class InvitationCards : public test::SocialHandlerTest {
protected:
    InvitationCards() {
        EXPECT_TRUE(Configuration::get<AllowPartyInvite>().set_string("true"));
        EXPECT_TRUE(Configuration::get<AllowGuildInvite>().set_string("true"));
        EXPECT_TRUE(Configuration::get<AllowAllianceInvite>().set_string("true"));
    }

    // The shown card, if any.
    static UIAlarmInvite* shown_card() {
        UIAlarmInvite* card = UI::get().get_element<UIAlarmInvite>();
        // An element can still exist after its card was closed, so being found is not enough: it
        // must also be active.
        return card && card->is_active() ? card : nullptr;
    }
    // Dispatches the packet and answers its card; false when none showed.
    bool answer(const Packet& packet, bool yes) {
        dispatch(packet);
        UIAlarmInvite* card = shown_card();
        if (!card)
            return false;
        card->button_pressed(yes ? UIAlarmInvite::BT_YES : UIAlarmInvite::BT_NO);
        // The card is used again after the press, so this relies on a closed card staying
        // allocated.
        return !card->is_active();
    }
};

TEST_F(InvitationCards, EachInvitationShowsItsCardWhoseAnswersGoToTheServer) {
    struct Case {
        const char* what;
        Packet packet;
        std::string message;
        // An empty optional means that this answer sends nothing, as for No on the buddy, union
        // and family join cards.
        std::optional<Packet> yes;
        std::optional<Packet> no;
    };
    // The party's No returns "PS: Tobin" as received although the message shows only "Tobin". The
    // union id -77 has to come back with its sign.
    const Case cases[] = {
        {"party", Packet(62).i8(4).i32(70002).str("PS: Tobin"), "Tobin has invited you to their party.",
         Packet(124).i8(3).i32(70002), Packet(125).i8(0).str("PS: Tobin")},
        {"buddy", Packet(63).i8(9).i32(103).str("Tobin"), "Tobin wants to be your buddy.",
         Packet(130).i8(2).i32(103), std::nullopt},
        {"guild", Packet(65).i8(5).i32(900).str("Ann").str("Oak"), "Ann invites you to the alliance Oak.",
         Packet(126).i8(6).i32(900).i32(OWN_ID), Packet(127).i8(0).str("Ann")},
        {"union", Packet(66).i8(3).i32(-77).str("Ann").i8(0).i8(0), "Ann has invited your guild to join their alliance.",
         Packet(143).i8(4).i32(-77), std::nullopt},
        {"family join", Packet(97).i32(103).str("Tobin"), "Tobin wants to join your family.",
         Packet(150).i32(103).str("").i8(1), std::nullopt},
        {"family summons", Packet(104).str("Maren").str("Heathfield"),
         "Maren from the Heathfield family is summoning you. Accept?", Packet(153).str("Heathfield").i8(1),
         Packet(153).str("Heathfield").i8(0)},
    };
    connect();
    std::vector<std::vector<uint8_t>> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dispatch(c.packet);
        UIAlarmInvite* card = shown_card();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->get_message(), c.message);
        EXPECT_EQ(card->get_detail(), "");
        // Each answer dispatches the packet anew, so every case sends it three times and the first
        // card is still open when the second invitation arrives.
        EXPECT_TRUE(answer(c.packet, true));
        EXPECT_TRUE(answer(c.packet, false));
        for (const std::optional<Packet>& sent : {c.yes, c.no})
            if (sent)
                expected.push_back(sent->body());
    }
    // Comparing the whole list at once also catches surplus packets and a wrong order.
    EXPECT_EQ(received(), expected);
}

TEST_F(InvitationCards, TheGuildCardKeepsItsDetailForTheList) {
    dispatch(Packet(65).i8(5).i32(900).str("Ann"));
    UIAlarmInvite* card = shown_card();
    ASSERT_NE(card, nullptr);
    // The expected texts are built from the current warning and an empty guild name, so the test
    // holds whatever the warning says.
    const GuildInviteTexts texts = guild_invite_texts("Ann", "", guild_join_warning_text());
    EXPECT_EQ(card->get_message(), texts.message);
    EXPECT_EQ(card->get_detail(), texts.detail);
}

TEST_F(InvitationCards, ARefusingSettingOrACutBodyOpensNone) {
    struct Setting {
        SettingEntry* entry;
        Packet packet;
    };
    const Setting refused[] = {
        {&Configuration::get<AllowPartyInvite>(), Packet(62).i8(4).i32(1).str("Mia")},
        {&Configuration::get<AllowGuildInvite>(), Packet(65).i8(5).i32(900).str("Ann")},
        {&Configuration::get<AllowAllianceInvite>(), Packet(66).i8(3).i32(5).str("Ann").i8(0).i8(0)},
    };
    for (const Setting& s : refused) {
        ASSERT_TRUE(s.entry->set_string("false"));
        dispatch(s.packet);
        EXPECT_EQ(shown_card(), nullptr) << s.entry->get_string();
        // Restored at once, so that the next case is refused by its own setting alone and the cut
        // bodies below fail only for their length.
        ASSERT_TRUE(s.entry->set_string("true"));
    }
    // Each body one byte short, and bodies too short for an id.
    const Packet cut[] = {
        Packet(62).i8(4).i32(1).str("Mia"),   Packet(63).i8(9).i32(103).str("Tobin"),
        Packet(65).i8(5).i32(900).str("Ann"), Packet(66).i8(3).i32(5).str("Ann").i8(0).i8(0),
        Packet(97).i32(103).str("Tobin"),     Packet(104).str("Maren").str("Heathfield"),
    };
    for (const Packet& packet : cut) {
        SCOPED_TRACE(packet.opcode());
        // Of the 3 bytes taken off, two are the opcode, which the length doesn't count, and one is
        // the missing last byte.
        dispatch(packet, packet.body().size() - 3);
        EXPECT_EQ(shown_card(), nullptr);
    }
    // An id takes four bytes; these bodies offer two, one and none.
    dispatch(Packet(62).i8(4).i8(1).i8(2));
    dispatch(Packet(63).i8(9).i8(1));
    dispatch(Packet(66).i8(3));
    EXPECT_EQ(shown_card(), nullptr);
}

}  // namespace
}  // namespace pq
