// The demo server's party, guild and buddy packets as the client's handlers
// take them: Rowan's party with Maren, his guild with its emblem, Maren on his
// buddy list coming and going, Tobin's buddy requests, and his party
// invitation when the player says "invite".

#include <gtest/gtest.h>

#include "../../support/stage_handler_fixture.h"
#include "character/social/guild_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "testserver/scenario.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::Scenario;

// Plays the social part of the demo scenario against a loaded player and compares the state it
// leaves behind. One test dispatches the party, guild and buddy packets in file order and reads
// the player, the guild functions, the chat and the notifications. Another dispatches nothing and
// looks at the order of the steps alone. The last finds the reply to a chat line and dispatches
// that. The guild state lives outside the fixture, which therefore clears it before and after each
// test.
class DemoSocialScenario : public test::StageHandlerTest {
protected:
    DemoSocialScenario() {
        guild_reset();
        CharEntry rowan;
        // The same id that the party packet names as leader, which makes Rowan the head of his own
        // party.
        rowan.id = 101;
        rowan.stats.name = "Rowan";
        Stage::get().load_player(rowan);
    }
    ~DemoSocialScenario() override { guild_reset(); }
};

TEST_F(DemoSocialScenario, PartyGuildAndBuddiesReadWhole) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Scenario scenario =
        Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    // Serves as both the filter and the expected result: comparing it with the opcodes seen proves
    // that each of the three was sent at least once.
    const std::set<uint16_t> social = {62, 63, 65};
    std::set<uint16_t> seen;
    for (const Scenario::Step& step : scenario.steps()) {
        if (step.kind != Scenario::Step::Kind::SEND)
            continue;
        for (const Packet& packet : step.packets) {
            if (social.count(packet.opcode()) == 0)
                continue;
            seen.insert(packet.opcode());
            const std::string printed = dispatch(packet);
            EXPECT_EQ(printed, "") << step.text;
        }
    }
    EXPECT_EQ(seen, social);

    const Party& party = player().get_party();
    EXPECT_EQ(party.get_id(), 70001);
    EXPECT_EQ(party.get_leader(), 101);
    ASSERT_EQ(party.get_members().size(), 2u);
    EXPECT_EQ(party.get_members()[1].name, "Maren");
    EXPECT_TRUE(party.get_members()[1].online);

    EXPECT_EQ(guild_id(), 900);
    EXPECT_EQ(guild_name(), "Heathguard");
    EXPECT_EQ(guild_members().size(), 2u);
    EXPECT_TRUE(guild_is_master());
    EXPECT_TRUE(player().get_guild_tag().has_guild());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{0, 0, 6, 3}));

    const auto& buddies = player().get_buddylist().get_entries();
    // Fatal on a miss, because at(102) below would throw for an absent buddy.
    ASSERT_EQ(buddies.count(102), 1u);
    EXPECT_EQ(buddies.at(102).name, "Maren");
    EXPECT_EQ(buddies.at(102).group, "Friends");
    // This is the state after the last packet: the chat lines below show Maren logging out first
    // and then in again.
    EXPECT_TRUE(buddies.at(102).is_online());
    std::vector<std::string> lines;
    for (const UIChatBar::Line& line : chat_lines()) lines.push_back(line.text);
    // The whole list is compared, so an additional line or a changed order fails as well.
    EXPECT_EQ(lines, (std::vector<std::string>{"[Welcome] Welcome to Brackenholme!", "[Buddy] Maren has logged out.",
                                               "[Buddy] Maren has logged in."}));
    ASSERT_EQ(notifications().size(), 2u);
    EXPECT_EQ(notifications()[0].title, "Buddy Invite");
    EXPECT_EQ(notifications()[0].text, "Tobin wants to be your buddy.");
}

// The demo takes its closing picture some ten seconds after the map: the
// party snapshot (and the HP its HUD shows) goes out with the map's first
// packets, before the scenario waits for anything.
TEST_F(DemoSocialScenario, ThePartyComesWithTheMapBeforeAnyWait) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Scenario scenario =
        Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    bool on_map = false;
    std::set<uint16_t> sent;
    for (const Scenario::Step& step : scenario.steps()) {
        // Steps up to and including the "expect 207" one are skipped. The continue matters for
        // that step itself: being an EXPECT, it would otherwise end the loop at once.
        if (!on_map) {
            on_map = step.kind == Scenario::Step::Kind::EXPECT && step.text.rfind("expect 207", 0) == 0;
            continue;
        }
        // The first pause after the map closes the window of time under test. With expect 207,
        // send 62, send 201, wait, send 63, the set holds 62 and 201 but not 63.
        if (step.kind == Scenario::Step::Kind::WAIT || step.kind == Scenario::Step::Kind::EXPECT)
            break;
        if (step.kind == Scenario::Step::Kind::SEND)
            for (const Packet& packet : step.packets) sent.insert(packet.opcode());
    }
    // Checked first, so that a scenario which never reaches the map is not reported as a late
    // party.
    ASSERT_TRUE(on_map) << "no map ready in the scenario";
    EXPECT_EQ(sent.count(62), 1u) << "the party snapshot comes after a wait";
    EXPECT_EQ(sent.count(201), 1u) << "no HP for the party HUD before a wait";
}

// The demo's last picture: "invite" said in the chat brings Tobin's party
// invitation, whose card shows.
TEST_F(DemoSocialScenario, InviteInTheChatBringsTobinsPartyInvitationCard) {
    std::ifstream file(std::string(PQ_SOURCE_DIR) + "/testkit/demodata/demo_server.scenario");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Scenario scenario =
        Scenario::parse(text, {{"port", "45677"}, {"redirect_port", "45678"}, {"host", "127.0.0.1"}});
    // Built with the scenario's own Packet class, so the string's encoding is not repeated here;
    // the body has to equal the rule's request byte for byte.
    const std::vector<uint8_t> said = Packet(49).str("invite").body();
    const Scenario::Step* rule = nullptr;
    // The loop does not stop at a match, so the last of several equal rules would be the one used.
    for (const Scenario::Step& step : scenario.steps())
        if (step.kind == Scenario::Step::Kind::ON && step.reply_to == said)
            rule = &step;
    ASSERT_NE(rule, nullptr);
    // Exactly one packet, so the dispatch below plays the complete answer.
    ASSERT_EQ(rule->packets.size(), 1u);
    EXPECT_EQ(dispatch(rule->packets[0]), "");
    const UIAlarmInvite* card = UI::get().get_element<UIAlarmInvite>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->is_active());
    EXPECT_EQ(card->get_message(), "Tobin has invited you to their party.");
}

}  // namespace
}  // namespace pq
