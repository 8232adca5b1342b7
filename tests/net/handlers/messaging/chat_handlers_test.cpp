// Map chat, group chat, whispers, memo results and the pushed notice.
#include "../../../support/message_handler_fixture.h"

#include "app/core/settings.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_ok.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Tests feed hand-built packets through dispatch and read the effect from the chat bar, or from
// the notice window for a pushed notice. Configuration decides which kinds of speech get through,
// and each handler test ends with cuts of a packet, which must leave the state as it was, wherever
// the packet has fixed fields to lose.
class ChatHandlers : public test::MessageHandlerTest {
protected:
    // The one line the packet added, or nothing.
    std::optional<UIChatBar::Line> line_of(const Packet& packet) {
        // The count has to be taken before dispatch: a chat bar already holds its welcome line, so
        // only growth can be put down to this packet.
        const size_t before = chat_lines().size();
        dispatch(packet);
        if (chat_lines().size() == before)
            return std::nullopt;
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and would not
        // compile here. Two added lines therefore fail the test but still give back the last one.
        EXPECT_EQ(chat_lines().size(), before + 1);
        return chat_lines().back();
    }
};

// The write order is the wire order: speaker's oid, staff flag, text, line type. Swapping two
// fields would make the handler read different values.
Packet map_chat(int32_t oid, bool staff, const std::string& text, int8_t type) {
    Packet p(162);
    p.i32(oid).boolean(staff).str(text).i8(type);
    return p;
}

TEST_F(ChatHandlers, MapChatNamesASpeakerOnTheMap) {
    const int32_t me = player().get_oid();

    // No character with this oid is placed on the map, so the line is expected to be the bare text
    // with no name in front.
    const auto stranger = line_of(map_chat(me + 77, false, "hello", 0));
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->text, "hello");
    EXPECT_EQ(stranger->type, ChatLineType::DEFAULT);
    // Checked while only the stranger has spoken, so the balloon expected further down can only
    // come from the player's own line.
    EXPECT_FALSE(player().get_chat_balloon().is_shown());

    // The player's own oid is found on the map: the name goes in front, the balloon opens, and
    // type 5 gives the WHISPER colour.
    const auto own = line_of(map_chat(me, false, "hi there", 5));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->text, player().get_name() + ": hi there");
    EXPECT_EQ(own->type, ChatLineType::WHISPER);
    EXPECT_TRUE(player().get_chat_balloon().is_shown());

    const auto staff = line_of(map_chat(me + 77, true, "server restart", 7));
    ASSERT_TRUE(staff);
    EXPECT_EQ(staff->type, ChatLineType::NORMAL);

    expect_cuts_change_nothing(map_chat(me, false, "cut", 1));
}

TEST_F(ChatHandlers, GroupChatObeysThePermissions) {
    // The kind byte picks the label: 0 Buddy, 1 Party, 2 the guild text, 4 World. Sender and text
    // stay the same, so a difference between lines comes from the kind or the settings.
    const auto group = [](int8_t kind) {
        Packet p(134);
        p.i8(kind).str("Ann").str("ready?");
        return p;
    };
    // Only friend chat is switched off, so the party line that follows shows that refusing one
    // kind does not silence another.
    Configuration::get<AllowFriendChat>().set_bool(false);
    EXPECT_FALSE(line_of(group(0)));
    const auto party = line_of(group(1));
    ASSERT_TRUE(party);
    EXPECT_EQ(party->text, "[Party] Ann: ready?");
    EXPECT_EQ(party->type, ChatLineType::PARTY);

    // The same packet as before now gets through, so the setting must be consulted for each packet
    // and not once at the start.
    Configuration::get<AllowFriendChat>().set_bool(true);
    const auto buddy = line_of(group(0));
    ASSERT_TRUE(buddy);
    EXPECT_EQ(buddy->text, "[Buddy] Ann: ready?");
    // Guild chat reads "Alliance" like every guild text, in the buddy colour.
    Configuration::get<AllowGuildChat>().set_bool(true);
    const auto guild = line_of(group(2));
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->text, "[Alliance] Ann: ready?");
    EXPECT_EQ(guild->type, ChatLineType::FRIEND);
    Configuration::get<AllowGuildChat>().set_bool(false);
    // With both settings off, kinds 2 and 3 must each leave the chat bar untouched.
    Configuration::get<AllowAllianceChat>().set_bool(false);
    EXPECT_FALSE(line_of(group(2)));
    EXPECT_FALSE(line_of(group(3)));
    EXPECT_EQ(line_of(group(4))->text, "[World] Ann: ready?");
    // Kind 9 has no label of its own and falls back to "[Chat]" instead of being dropped.
    EXPECT_EQ(line_of(group(9))->text, "[Chat] Ann: ready?");

    expect_cuts_change_nothing(group(1));
}

TEST_F(ChatHandlers, WhispersAndFindResults) {
    // Mode 18 carries a whisper: sender, a byte that does not appear in the line, staff flag,
    // text. The flag changes the colour from WHISPER to NORMAL.
    const auto whisper = [](bool staff) {
        Packet p(135);
        p.i8(18).str("Ann").i8(3).boolean(staff).str("psst");
        return p;
    };
    const auto received = line_of(whisper(false));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->text, "Ann <Whisper>: psst");
    EXPECT_EQ(received->type, ChatLineType::WHISPER);
    EXPECT_EQ(line_of(whisper(true))->type, ChatLineType::NORMAL);

    // A player who refuses whispers reads nothing beyond the mode: even a
    // body cut right after it is no error.
    Configuration::get<AllowWhisper>().set_bool(false);
    EXPECT_FALSE(line_of(whisper(false)));
    // The second argument is the number of bytes kept after the opcode, so 1 leaves just the mode
    // byte.
    const std::string printed = dispatch(whisper(false), 1);
    EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
    // The setting is reached through a static getter, not through the fixture, so it is put back
    // by hand before the remaining checks.
    Configuration::get<AllowWhisper>().set_bool(true);

    // The place byte is signed: -1 means offline, 0 the same channel, and a positive value is
    // printed as the channel number, so 3 reads "Channel 3".
    const struct {
        int8_t where;
        const char* line;
    } finds[] = {
        {-1, "Ann is not online."},
        {0, "Ann is in the same channel but on a different map."},
        {3, "Ann is on Channel 3."},
    };
    for (const auto& f : finds) {
        Packet p(135);
        p.i8(9).str("Ann").i8(f.where);
        const auto line = line_of(p);
        ASSERT_TRUE(line) << f.line;
        EXPECT_EQ(line->text, f.line);
        EXPECT_EQ(line->type, ChatLineType::NOTICE);
    }

    // Mode 10 reports on a whisper the player sent. 0 gives an error line, while 1, delivered,
    // adds nothing.
    const auto not_delivered = [](int8_t delivered) {
        Packet p(135);
        p.i8(10).str("Ann").i8(delivered);
        return p;
    };
    const auto offline = line_of(not_delivered(0));
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->text, "The user Ann is not logged in.");
    EXPECT_EQ(offline->type, ChatLineType::ERROR);
    EXPECT_FALSE(line_of(not_delivered(1)));
    // Mode 11 is none of the modes tried above, and it must pass without a line.
    Packet other(135);
    other.i8(11).str("ignored");
    EXPECT_FALSE(line_of(other));

    expect_cuts_change_nothing(whisper(false), 1);
    Packet find(135);
    find.i8(9).str("Ann").i8(1);
    expect_cuts_change_nothing(find, 1);
}

TEST_F(ChatHandlers, MemoResults) {
    // The body starts with the mode. Mode 5 may be followed by an error byte, which counts as 0
    // when the body ends first: {5} reads "error 0", {5, 7} reads "error 7", and 2 has a sentence
    // of its own.
    const struct {
        const char* name;
        std::vector<int8_t> body;
        const char* line;  // nullptr: none
        ChatLineType type;
    } cases[] = {
        {"empty", {}, nullptr, ChatLineType::DEFAULT},
        {"sent", {4}, "[Memo] Your note was sent.", ChatLineType::NOTICE},
        {"failed without the error byte", {5}, "[Memo] Your note could not be sent (error 0).", ChatLineType::ERROR},
        {"no such character", {5, 2}, "[Memo] That character does not exist.", ChatLineType::ERROR},
        {"other error", {5, 7}, "[Memo] Your note could not be sent (error 7).", ChatLineType::ERROR},
        {"other mode", {6}, nullptr, ChatLineType::DEFAULT},
    };
    for (const auto& c : cases) {
        Packet p(41);
        for (int8_t b : c.body)
            p.i8(b);
        const auto line = line_of(p);
        if (c.line == nullptr) {
            EXPECT_FALSE(line) << c.name;
            // An empty result must not be dereferenced, so the text and type checks are skipped;
            // the type in such a row is never compared.
            continue;
        }
        ASSERT_TRUE(line) << c.name;
        EXPECT_EQ(line->text, c.line) << c.name;
        EXPECT_EQ(line->type, c.type) << c.name;
    }
}

TEST_F(ChatHandlers, APushedNoticeOpensAnOkWindow) {
    Packet p(116);
    // The percent signs belong to the text. Server text has to be handled as data, never as a
    // printf format.
    p.str("Maintenance in 5 minutes %s %n");
    // The cuts come before the whole packet, so the null check after them proves that no cut
    // opened a window.
    expect_cuts_change_nothing(p);
    EXPECT_EQ(ui.state().get(UIElement::NOTICE), nullptr);
    dispatch(p);
    // The cast gives null both for no window and for a window of another type, so one check covers
    // both.
    EXPECT_NE(dynamic_cast<UIOk*>(ui.state().get(UIElement::NOTICE)), nullptr);
}

// Lines that a chat bar would show are read and dropped without one: no
// window is built for them and none is kept for a later chat bar.
TEST_F(ChatHandlers, WithoutAChatBarNothingIsShown) {
    Packet memo(41);
    memo.i8(4);
    const Packet packets[] = {map_chat(player().get_oid(), false, "alone", 0), memo};
    // A control round: both packets do show a line while a chat bar exists, so silence later on is
    // due to the closed bar and not to a bad packet.
    for (const Packet& packet : packets)
        ASSERT_TRUE(line_of(packet)) << "with a chat bar, each packet shows a line";

    close_chat_bar();
    for (const Packet& packet : packets) {
        // dispatch returns what was printed, so the packet must pass without any message, not
        // merely without an error.
        EXPECT_EQ(dispatch(packet), "");
        EXPECT_EQ(ui.state().get(UIElement::CHATBAR), nullptr);
    }
    // A bar built afterwards must start with welcome lines alone; a stored "alone" or memo line
    // would fail the loop.
    const auto* fresh = ui.state().put<UIChatBar>(Point<int16_t>(0, 0));
    for (const UIChatBar::Line& line : fresh->get_lines()) {
        EXPECT_NE(line.text.find("[Welcome]"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace pq
