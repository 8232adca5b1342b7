/*
 * Checks what a typed chat line turns into, at two levels. The first tests call ChatCommand::parse
 * directly with a ChatContext and compare the packets, the log lines and the flags it returns. The
 * later ones type into the real bar, which trims the text, sends the packets through the host,
 * carries out the flags and keeps the recall list, the chat target and the pending invitation.
 * Guild and last invite are shared state, so they are reset around each test.
 */
#include "chat_bar_fixture.h"

#include "character/social/guild_state.h"
#include "net/outgoing_opcodes.h"
#include "ui/windows/chat/chat_command.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace pq::test {

namespace {

// The writer holds signed bytes; they are converted so that they compare equal to the data of
// Bytes.
std::vector<uint8_t> unsigned_bytes(const PacketWriter& packet) {
    std::vector<uint8_t> out;
    for (int8_t b : packet.bytes())
        out.push_back(static_cast<uint8_t>(b));
    return out;
}

Party ann_party() {
    Party party;
    // Party 77 with two members. The last argument makes Ann, 1234, the leader, which "/party
    // list" shows behind her name.
    party.set(77, {{.id = 1234, .name = "Ann", .level = 30}, {.id = 55, .name = "Rowan", .level = 10}}, 1234);
    return party;
}

// One line of input and everything parse should make of it. The packets and lines are compared as
// complete lists, so an empty list means that nothing may be sent or written. The flags come last
// and default to false, so a case names them only when it needs them.
struct CommandCase {
    const char* name;
    std::string text;
    ChatTarget target;
    bool in_party;
    std::vector<std::vector<uint8_t>> packets;
    std::vector<ChatLineText> lines;
    bool target_to_all = false;
    bool toggle_autoplay = false;
    // The party also lists a member whose name is empty (a slot the
    // server left unnamed).
    bool nameless_member = false;
};

}  // namespace

class ChatCommands : public ChatBarTest {};

// What one typed line (already trimmed) sends and writes.
TEST_F(ChatCommands, TypedLinesGiveTheirPacketsAndLines) {
    const auto notice = [](const char* text) { return ChatLineText{text, ChatLineType::NOTICE}; };
    // "/" commands ignore case but "@auto" does not, so "@AUTO" goes out as plain chat, as does an
    // unknown word like "/who". Member names are looked up in the party without regard to case:
    // "ann" gives 1234 and "ROWAN" gives 55, while "bo" matches nobody and gets the usage line. A
    // plain number is used as the id even outside a party. Expel refuses 0, whereas join takes any
    // number that fits 32 bits, -5 included; 99999999999 does not fit and gets the usage line.
    const std::vector<CommandCase> cases = {
        {"all", "hi", ChatTarget::ALL, false, {packet_of(GENERAL_CHAT).str("hi").i8(1).data}, {}},
        {"autoplay", "@autoplay", ChatTarget::ALL, false, {}, {}, false, true},
        {"auto", "@auto", ChatTarget::ALL, false, {}, {}, false, true},
        {"capitals go out", "@AUTO", ChatTarget::ALL, false, {packet_of(GENERAL_CHAT).str("@AUTO").i8(1).data}, {}},
        {"pt in capitals", "/PT hi", ChatTarget::ALL, true, {packet_of(GROUP_CHAT).i8(1).i8(0).str("hi").data},
         {{"[Party] Rowan: hi", ChatLineType::PARTY}}},
        {"pt without party", "/pt hi", ChatTarget::ALL, false, {},
         {{"[Party] You are not in a party.", ChatLineType::ERROR}}},
        {"pt usage", "/pt", ChatTarget::ALL, true, {}, {notice("[Party] Usage: /pt <message>")}},
        {"p help", "/p", ChatTarget::ALL, false, {},
         {notice("[Party] /party create | leave | invite <name> | join <partyId>"),
          notice("[Party] /party expel <name|id> | leader <name|id> | accept | deny | list")}},
        {"party help", "/party", ChatTarget::ALL, false, {},
         {notice("[Party] /party create | leave | invite <name> | join <partyId>"),
          notice("[Party] /party expel <name|id> | leader <name|id> | accept | deny | list")}},
        {"create", "/party create", ChatTarget::ALL, false, {packet_of(PARTY_OPERATION).i8(1).data},
         {notice("[Party] Sent create request.")}},
        {"leave", "/p LEAVE", ChatTarget::ALL, true, {packet_of(PARTY_OPERATION).i8(2).data},
         {notice("[Party] Sent leave request.")}},
        {"join 12a", "/party join 12a", ChatTarget::ALL, false, {}, {notice("[Party] Usage: /party join <partyId>")}},
        {"join too big", "/party join 99999999999", ChatTarget::ALL, false, {},
         {notice("[Party] Usage: /party join <partyId>")}},
        {"join -5", "/party join -5", ChatTarget::ALL, false, {packet_of(PARTY_OPERATION).i8(3).i32(-5).data},
         {notice("[Party] Sent join request.")}},
        {"kick 0", "/party kick 0", ChatTarget::ALL, false, {}, {notice("[Party] Usage: /party expel <name|id>")}},
        {"kick 1234", "/party kick 1234", ChatTarget::ALL, false, {packet_of(PARTY_OPERATION).i8(5).i32(1234).data},
         {notice("[Party] Sent expel request.")}},
        {"kick ann", "/party kick ann", ChatTarget::ALL, true, {packet_of(PARTY_OPERATION).i8(5).i32(1234).data},
         {notice("[Party] Sent expel request.")}},
        {"kick stranger", "/party expel bo", ChatTarget::ALL, true, {},
         {notice("[Party] Usage: /party expel <name|id>")}},
        {"leader by name", "/party lead ROWAN", ChatTarget::ALL, true,
         {packet_of(PARTY_OPERATION).i8(6).i32(55).data}, {notice("[Party] Sent leadership transfer request.")}},
        {"leader usage", "/party leader", ChatTarget::ALL, true, {}, {notice("[Party] Usage: /party leader <name|id>")}},
        {"leader without a name", "/party leader", ChatTarget::ALL, true, {},
         {notice("[Party] Usage: /party leader <name|id>")}, false, false, true},
        {"kick without a name", "/party kick", ChatTarget::ALL, true, {},
         {notice("[Party] Usage: /party expel <name|id>")}, false, false, true},
        {"invite", "/party invite Mia", ChatTarget::ALL, false, {packet_of(PARTY_OPERATION).i8(4).str("Mia").data},
         {notice("[Party] Sent invite to Mia.")}},
        {"invite usage", "/party invite", ChatTarget::ALL, false, {}, {notice("[Party] Usage: /party invite <name>")}},
        {"list", "/party list", ChatTarget::ALL, true, {},
         {notice("[Party] Current members:"),
          {" - Ann Lv.30 (leader)", ChatLineType::NORMAL},
          {" - Rowan Lv.10", ChatLineType::NORMAL}}},
        {"list empty", "/party list", ChatTarget::ALL, false, {}, {notice("[Party] No cached party members.")}},
        {"accept none", "/party accept", ChatTarget::ALL, false, {},
         {notice("[Party] There is no pending invitation.")}},
        {"deny none", "/party deny", ChatTarget::ALL, false, {}, {notice("[Party] There is no pending invitation.")}},
        {"zap", "/party zap", ChatTarget::ALL, false, {}, {notice("[Party] Unknown command. Use /party for help.")}},
        {"who", "/who", ChatTarget::ALL, false, {packet_of(GENERAL_CHAT).str("/who").i8(1).data}, {}},
        {"world", "hey", ChatTarget::WORLD, false, {packet_of(GROUP_CHAT).i8(4).i8(0).str("hey").data},
         {{"[World] Rowan: hey", ChatLineType::WORLD}}},
        {"guild not joined", "hey", ChatTarget::GUILD, false, {},
         {{"[Alliance] You are not in an alliance.", ChatLineType::ERROR}}, true},
        {"friend", "hey", ChatTarget::FRIEND, false, {packet_of(GROUP_CHAT).i8(0).i8(0).str("hey").data},
         {{"[To Buddy] hey", ChatLineType::NORMAL}}},
        {"association", "hey", ChatTarget::ASSOCIATION, false, {packet_of(GROUP_CHAT).i8(3).i8(0).str("hey").data},
         {{"[To Alliance] hey", ChatLineType::NORMAL}}},
        {"party target", "hey", ChatTarget::PARTY, true, {packet_of(GROUP_CHAT).i8(1).i8(0).str("hey").data},
         {{"[Party] Rowan: hey", ChatLineType::PARTY}}},
        {"expedition without party", "hey", ChatTarget::EXPEDITION, false, {},
         {{"[Party] You are not in a party.", ChatLineType::ERROR}}},
    };
    const Party party = ann_party();
    // Member 88 has an empty name. "/party kick" and "/party leader" without an argument must not
    // match that member by comparing two empty strings; they have to answer with the usage line
    // and send nothing.
    Party with_nameless;
    with_nameless.set(77, {{.id = 1234, .name = "Ann", .level = 30}, {.id = 88, .name = "", .level = 1}}, 1234);
    // A default Party, not a null pointer, is what "not in a party" looks like here.
    const Party no_party;
    for (const CommandCase& c : cases) {
        // The "/party invite Mia" case stores its name in state shared by all cases, so it is
        // cleared before each one.
        party_last_invite_name().clear();
        ChatContext context;
        context.target = c.target;
        context.player_name = "Rowan";
        // nameless_member wins over in_party, so the cases that set it use the second party
        // whatever in_party says.
        context.party = c.nameless_member ? &with_nameless : c.in_party ? &party : &no_party;
        const ChatCommand command = ChatCommand::parse(c.text, context);
        std::vector<std::vector<uint8_t>> packets;
        for (const PacketWriter& packet : command.packets)
            packets.push_back(unsigned_bytes(packet));
        // The case name in the message tells which entry failed, as the loop carries on after a
        // failed EXPECT.
        EXPECT_EQ(packets, c.packets) << c.name;
        EXPECT_EQ(command.lines, c.lines) << c.name;
        EXPECT_EQ(command.target_to_all, c.target_to_all) << c.name;
        EXPECT_EQ(command.toggle_autoplay, c.toggle_autoplay) << c.name;
    }
    party_last_invite_name().clear();
}

TEST_F(ChatCommands, InviteRemembersTheNameAndInvitationsAreAnswered) {
    party_last_invite_name().clear();
    ChatContext context;
    // The returned command is not used: parsing alone already stores the invited name. The context
    // here has neither player name nor party, and an invite needs none.
    ChatCommand::parse("/party invite Mia", context);
    EXPECT_EQ(party_last_invite_name(), "Mia");
    party_last_invite_name().clear();

    context.pending_party_id = 77;
    context.pending_inviter = "PS: Ann";
    // Accepting is a join with the inviting party's id: the same operation 3 that "/party join 77"
    // would send.
    const ChatCommand accept = ChatCommand::parse("/party accept", context);
    ASSERT_EQ(accept.packets.size(), 1u);
    EXPECT_EQ(unsigned_bytes(accept.packets[0]), packet_of(PARTY_OPERATION).i8(3).i32(77).data);
    EXPECT_TRUE(accept.clear_invitation);
    // The same context still holds the invitation, because parse only asks for it to be cleared
    // through clear_invitation and leaves that step to its caller.
    const ChatCommand deny = ChatCommand::parse("/party deny", context);
    ASSERT_EQ(deny.packets.size(), 1u);
    // Declining uses another opcode and names the inviter, not the party. The text goes back just
    // as it was stored, with the "PS: " in front.
    EXPECT_EQ(unsigned_bytes(deny.packets[0]), packet_of(DENY_PARTY_REQUEST).i8(0).str("PS: Ann").data);
    EXPECT_EQ(deny.lines, (std::vector<ChatLineText>{{"[Party] Declined invitation from PS: Ann.", ChatLineType::NOTICE}}));
    EXPECT_TRUE(deny.clear_invitation);
}

TEST_F(ChatCommands, NumbersParseAsSigned32BitDecimals) {
    int32_t value = 7;
    // Both ends of the 32-bit range must parse, and a leading plus sign is allowed.
    EXPECT_TRUE(parse_chat_int("-2147483648", value));
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_TRUE(parse_chat_int("+2147483647", value));
    EXPECT_EQ(value, INT32_MAX);
    // The two long numbers are one past either end of the range. The others show that a sign needs
    // digits, that spaces are not skipped, and that the whole text must be a decimal number: "12a"
    // is not read as 12.
    for (const char* bad : {"", "+", "-", "2147483648", "-2147483649", "1 2", " 1", "0x10", "12a"})
        EXPECT_FALSE(parse_chat_int(bad, value)) << bad;
}

// Enter trims spaces, sends, keeps typing and remembers the line; spaces
// alone close the box.
TEST_F(ChatCommands, EnterSendsTrimmedTextAndSpacesOnlyClose) {
    start_typing_by_enter();
    ASSERT_TRUE(bar().is_input_active());
    // Only the outer spaces go; the packet holds "hi" with the length 2.
    enter("  hi  ");
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{packet_of(GENERAL_CHAT).str("hi").i8(1).data}));
    EXPECT_TRUE(bar().is_input_active());
    EXPECT_EQ(bar().get_input().get_text(), "");
    // The box is still in typing mode after the first line, so no second Enter is needed to begin.
    // This command sends no packet and reaches the host as a toggle instead.
    enter(" @autoplay ");
    EXPECT_TRUE(take_packets().empty());
    EXPECT_EQ(host->auto_play_toggles, 1);
    enter("   ");
    EXPECT_TRUE(take_packets().empty());
    EXPECT_FALSE(bar().is_open());
    EXPECT_FALSE(bar().is_input_active());
    // Oldest first and in trimmed form. The line of spaces is not remembered, but the command that
    // sent no packet is.
    EXPECT_EQ(bar().get_recall_list(), (std::vector<std::string>{"hi", "@autoplay"}));
}

TEST_F(ChatCommands, UpAndDownRecallSentLines) {
    start_typing_by_enter();
    // The last of the three only prints an error, yet it is recalled like the chat lines.
    for (const char* text : {"one", "two", "/party zap"})
        enter(text);
    key(GLFW_KEY_UP);
    EXPECT_EQ(bar().get_input().get_text(), "/party zap");
    key(GLFW_KEY_UP);
    EXPECT_EQ(bar().get_input().get_text(), "two");
    key(GLFW_KEY_DOWN);
    EXPECT_EQ(bar().get_input().get_text(), "/party zap");
    // The newest line is already shown; a further Down keeps it and does not clear the input.
    key(GLFW_KEY_DOWN);
    EXPECT_EQ(bar().get_input().get_text(), "/party zap");
}

TEST_F(ChatCommands, TabCyclesTheTargetsMembershipAllows) {
    start_typing_by_enter();
    // Presses Tab four times and notes the target after each press.
    const auto cycle = [this] {
        std::vector<ChatTarget> seen;
        for (int i = 0; i < 4; ++i) {
            key(GLFW_KEY_TAB);
            seen.push_back(bar().get_target());
        }
        return seen;
    };
    using T = ChatTarget;
    // With neither party nor guild only WORLD and ALL take turns. The fourth press ends on ALL, so
    // the second round below starts from the same place.
    EXPECT_EQ(cycle(), (std::vector<T>{T::WORLD, T::ALL, T::WORLD, T::ALL}));
    // The bar asks the host for the party through a pointer, so the change takes effect without
    // rebuilding the bar. Party and guild add one stop each, and four presses now make exactly one
    // full round.
    host->party = ann_party();
    guild_set(5, "Oaks", 20);
    EXPECT_EQ(cycle(), (std::vector<T>{T::WORLD, T::PARTY, T::GUILD, T::ALL}));
}

// A guild line after leaving the guild answers in red and puts the target back.
TEST_F(ChatCommands, GuildTargetWithoutGuildReturnsToAll) {
    guild_set(5, "Oaks", 20);
    start_typing_by_enter();
    // Without a party the first Tab gives WORLD and the second skips PARTY and lands on GUILD.
    key(GLFW_KEY_TAB);
    key(GLFW_KEY_TAB);
    ASSERT_EQ(bar().get_target(), ChatTarget::GUILD);
    // The guild goes away while the target still points at it; the bar notices only when the next
    // line is entered.
    guild_clear();
    const size_t before = bar().get_lines().size();
    enter("hey");
    EXPECT_EQ(lines_after(before), (std::vector<std::string>{"[Alliance] You are not in an alliance."}));
    // Back on ALL, so the next line is not refused as well. The refused line itself is not sent to
    // everyone instead: no packet goes out.
    EXPECT_EQ(bar().get_target(), ChatTarget::ALL);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(ChatCommands, PendingInvitationIsAnsweredOnce) {
    // The bar keeps the invitation itself and hands it to the parser when a line is entered.
    bar().set_pending_invitation(77, "Ann");
    start_typing_by_enter();
    enter("/party accept");
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{packet_of(PARTY_OPERATION).i8(3).i32(77).data}));
    // -1 means that no invitation is pending. It has to be set by the first answer, or the deny
    // below would send a second one for the same invitation.
    EXPECT_EQ(bar().get_pending_party_id(), -1);
    const size_t before = bar().get_lines().size();
    enter("/party deny");
    EXPECT_TRUE(take_packets().empty());
    EXPECT_EQ(lines_after(before), (std::vector<std::string>{"[Party] There is no pending invitation."}));
}

}  // namespace pq::test
