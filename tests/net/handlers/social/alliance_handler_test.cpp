// The union of guilds: what its window is told, its news and invitations.
#include "social_fixture.h"

#include "app/core/settings.h"
#include "net/handlers/social/alliance_operation_handler.h"
#include "net/packet_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Checks how alliance packets become views, invitations and chat lines. Packets are built field by
// field, starting with the opcode and an operation byte, and then take one of two paths: straight
// into the reading functions, which shows the parsed result, or through dispatch(), which shows
// the effect on chat, windows and the connection. Where nothing should happen, a snapshot taken
// before the dispatch is compared with one taken after it. The shared builders fix the field
// order, so a change to one of them changes the layout behind several tests.
Packet alliance_op(int8_t op) {
    Packet p(66);
    p.i8(op);
    return p;
}

// Union id, name and the five rank titles.
Packet& put_alliance_name(Packet& p, const std::string& name) {
    p.i32(77).str(name);
    for (const char* title : {"Lord", "Elder", "Member", "Member", "Member"}) p.str(title);
    return p;
}

// The count byte comes from the list itself, so the two agree up to 127 ids, the most a signed
// byte can hold.
Packet& put_ids(Packet& p, const std::vector<int32_t>& ids) {
    p.i8(static_cast<int8_t>(ids.size()));
    for (const int32_t id : ids) p.i32(id);
    return p;
}

// A guild record with no members.
Packet& put_guild(Packet& p, int32_t id, const std::string& name) {
    p.i32(id).str(name);
    for (int i = 0; i < 5; ++i) p.str("T");
    return p.i8(0).i32(30).i16(0).i8(0).i16(0).i8(0).str("notice").i32(0).i32(0);
}

class AllianceHandler : public test::SocialHandlerTest {
protected:
    // The body after the operation byte, read as the window would take it.
    static std::optional<AllianceView> view_of(const Packet& packet, size_t length = SIZE_MAX) {
        const std::vector<uint8_t>& body = packet.body();
        // Skips the two opcode bytes and the operation byte. The packet must hold all three, since
        // the unsigned subtraction would wrap on a shorter body. `length` can only shorten what is
        // left; its default leaves the body whole.
        const size_t size = std::min(body.size() - 3, length);
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 3, size);
        return read_alliance_view(static_cast<int8_t>(body[2]), reader);
    }

    // Joins label and id of each row, as in "Guild 5=5, Birch=9", so one comparison covers the
    // order, the labels and the ids.
    static std::string rows(const AllianceView& view) {
        std::string out;
        for (const AllianceGuildRow& row : view.guilds)
            out += (out.empty() ? "" : ", ") + row.label + "=" + std::to_string(row.guild_id);
        return out;
    }

    static std::optional<AllianceInvitation> invitation_of(const Packet& packet) {
        const std::vector<uint8_t>& body = packet.body();
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 3, body.size() - 3);
        return read_alliance_invitation(reader);
    }

    // An empty chat gives an empty text, because back() on an empty container is undefined.
    std::string last_line() const { return chat_lines().empty() ? "" : chat_lines().back().text; }

    static Packet info(int8_t first) {
        Packet p = alliance_op(12);
        p.i8(first);
        // The capacity stands between the count byte and the ids here: the first i32(5) is the
        // capacity, the second is guild 5. guild_change() puts the capacity after the ids.
        put_alliance_name(p, "Oaks").i8(3).i32(5);
        return p.i32(5).i32(7).i32(9).str("Be kind");
    }

    // `changed` is the last field, so a caller can append more, such as the name of an added
    // guild.
    static Packet guild_change(int8_t op, int32_t changed) {
        Packet p = alliance_op(op);
        put_ids(put_alliance_name(p, "Oaks"), {5, 7, 9});
        return p.i32(4).str("Hello").i32(changed);
    }
};

TEST_F(AllianceHandler, InvitationNeedsTheSettingAndABody) {
    connect();
    const Packet invite = alliance_op(3).i32(77).str("Ann").i8(0).i8(0);
    // set_string() returns true for these values, yet none of them turns invitations on: the
    // capital in "True" matters, and "1" does not stand in for "true".
    for (const char* value : {"false", "True", "1"}) {
        ASSERT_TRUE(Configuration::get<AllowAllianceInvite>().set_string(value));
        EXPECT_FALSE(invitation_of(invite)) << value;
        const std::string before = snapshot();
        dispatch(invite);
        EXPECT_EQ(snapshot(), before);
    }
    ASSERT_TRUE(Configuration::get<AllowAllianceInvite>().set_string("true"));
    // With the setting now on, the lack of a body is what refuses the invitation.
    EXPECT_FALSE(invitation_of(alliance_op(3)));
    const std::string before = snapshot();
    dispatch(alliance_op(3));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(received().empty());
}

TEST_F(AllianceHandler, InvitationAcceptSendsTheUnionIdDeclineNothing) {
    connect();
    std::optional<AllianceInvitation> invitation = invitation_of(alliance_op(3).i32(-77).str("Ann").i8(1).i8(2));
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->message, "Ann has invited your guild to join their alliance.");
    // The answer is copied out and the invitation destroyed before the first call, so the answer
    // must carry the union id itself and must not refer back to the invitation.
    const AllianceInviteAnswer answer = invitation->answer;
    invitation.reset();
    // Declining comes first: had it sent anything, two bodies would arrive below instead of one.
    answer(false);
    answer(true);
    const auto bodies = received();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], Packet(143).i8(4).i32(-77).body());
}

TEST_F(AllianceHandler, InfoOpensAndFillsTheWindow) {
    const std::optional<AllianceView> view = view_of(info(1));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->opens_window);
    EXPECT_EQ(view->name, "Oaks");
    EXPECT_EQ(view->capacity, 5);
    EXPECT_EQ(view->notice, "Be kind");
    // This packet gives ids without guild names, so each label falls back to "Guild " and the id.
    EXPECT_EQ(rows(*view), "Guild 5=5, Guild 7=7, Guild 9=9");

    // A first byte of 0 yields no view, although the rest of the body is complete and the same as
    // before.
    EXPECT_FALSE(view_of(info(0)));
    const std::string before = snapshot();
    dispatch(info(0));
    EXPECT_EQ(snapshot(), before);
    dispatch(info(1));
    EXPECT_NE(UI::get().get_state().get(UIElement::ALLIANCE), nullptr);
}

TEST_F(AllianceHandler, CutBodiesHandNothingOn) {
    Packet guilds = alliance_op(13).i32(3);
    put_guild(put_guild(guilds, 5, "Ash"), 9, "Elm");
    ASSERT_TRUE(view_of(guilds));
    EXPECT_EQ(rows(*view_of(guilds)), "Ash=5, Elm=9");
    for (const Packet& packet : {info(1), guild_change(16, 7)}) {
        // Both bodies end in a field the reader needs, so every shorter length must throw, down to
        // 0. The loop stops one byte before the full length, which reads without error.
        for (size_t length = 0; length < packet.body().size() - 3; ++length)
            EXPECT_THROW(view_of(packet, length), PacketError) << int{packet.body()[2]} << " " << length;
    }
    // Cut inside the second guild record, or inside the added guild's name.
    EXPECT_THROW(view_of(guilds, guilds.body().size() - 3 - 10), PacketError);
    Packet named = guild_change(18, 9);
    named.i32(0).str("Birch");
    // Two bytes less leave "Bir" behind a length that promises five letters.
    EXPECT_THROW(view_of(named, named.body().size() - 3 - 2), PacketError);
    // Op 13 with fewer records than its count keeps the whole ones.
    Packet short_list = alliance_op(13).i32(4);
    put_guild(short_list, 5, "Ash");
    EXPECT_EQ(rows(*view_of(short_list)), "Ash=5");
}

TEST_F(AllianceHandler, GuildRemovedAndAdded) {
    // The packet still lists 5, 7 and 9. The reader itself has to drop the changed guild, 7, from
    // the rows.
    std::optional<AllianceView> removed = view_of(guild_change(16, 7));
    ASSERT_TRUE(removed);
    EXPECT_EQ(rows(*removed), "Guild 5=5, Guild 9=9");
    EXPECT_EQ(removed->capacity, 4);
    EXPECT_EQ(removed->notice, "Hello");
    dispatch(guild_change(16, 7).i8(1).i8(2));
    EXPECT_EQ(last_line(), "[Alliance] A guild has been removed from the alliance.");

    Packet named = guild_change(18, 9);
    named.i32(0).str("Birch").i8(3);
    // Guild 9 is already among the ids. The appended name replaces the fallback label of that row
    // alone, and without it the row reads "Guild 9".
    EXPECT_EQ(rows(*view_of(named)), "Guild 5=5, Guild 7=7, Birch=9");
    EXPECT_EQ(rows(*view_of(guild_change(18, 9))), "Guild 5=5, Guild 7=7, Guild 9=9");
    dispatch(named);
    EXPECT_EQ(last_line(), "[Alliance] A new guild has joined the alliance.");
    EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
}

TEST_F(AllianceHandler, GuildsChangedReadsItsRecords) {
    Packet p = alliance_op(15);
    put_ids(put_alliance_name(p, "Oaks"), {5, -9});
    p.i32(6).i8(0).i8(0);
    put_guild(put_guild(p, 5, "Ash"), -9, "Elm");
    const std::optional<AllianceView> view = view_of(p);
    ASSERT_TRUE(view);
    // The names in the records do not reach the rows: guild 5 keeps its fallback label although
    // its record says "Ash".
    EXPECT_EQ(rows(*view), "Guild 5=5, Guild -9=-9");
    EXPECT_EQ(view->capacity, 6);
    EXPECT_FALSE(view->sets_notice);

    Packet empty = alliance_op(15);
    put_alliance_name(empty, "Oaks").i8(0).i32(2).i8(0).i8(0);
    EXPECT_EQ(rows(*view_of(empty)), "");
}

TEST_F(AllianceHandler, DisbandedEmptiesTheWindow) {
    const std::optional<AllianceView> view = view_of(alliance_op(29).i32(77));
    ASSERT_TRUE(view);
    EXPECT_EQ(alliance_display_name(view->name), "No Alliance");
    EXPECT_EQ(alliance_display_name("Oaks"), "Oaks");
    // The flags tell an emptied field from one the packet does not carry. Here both are on, with
    // nothing to show, while op 15 leaves sets_notice off.
    EXPECT_TRUE(view->sets_guilds);
    EXPECT_TRUE(view->guilds.empty());
    EXPECT_TRUE(view->sets_notice);
    EXPECT_EQ(view->notice, "");
    dispatch(alliance_op(29).i32(77));
    EXPECT_EQ(last_line(), "[Alliance] The alliance has been disbanded.");
    EXPECT_EQ(chat_lines().back().type, ChatLineType::ERROR);
}

TEST_F(AllianceHandler, NewsLines) {
    struct Case {
        Packet packet;
        const char* line;
    };
    // In op 14 the last byte decides: 1 gives the login line, 2 and 0 the logout line. Operations
    // without a text of their own show their code with its sign.
    const Case cases[] = {
        {alliance_op(14).i32(1).i32(2).i32(3).i8(1), "[Alliance] A member has logged in."},
        {alliance_op(14).i32(1).i32(2).i32(3).i8(2), "[Alliance] A member has logged out."},
        {alliance_op(14).i32(1).i32(2).i32(3).i8(0), "[Alliance] A member has logged out."},
        {alliance_op(26).i32(1).str("a").str("b").str("c").str("d").str("e"),
         "[Alliance] Rank titles have been updated."},
        {alliance_op(28).i32(1).str("Be kind"), "[Alliance] Notice updated."},
        {alliance_op(7).i32(1), "[Alliance] Operation (code: 7)"},
        {alliance_op(-1), "[Alliance] Operation (code: -1)"},
    };
    for (const Case& c : cases) {
        const size_t before = chat_lines().size();
        dispatch(c.packet);
        // Counting first matters: if a dispatch showed nothing, last_line() would return the line
        // of an earlier case.
        ASSERT_EQ(chat_lines().size(), before + 1) << c.line;
        EXPECT_EQ(last_line(), c.line);
        EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
    }
    // Op 24 and an empty body show nothing; without the chat bar nothing shows.
    std::string before = snapshot();
    dispatch(alliance_op(24).i32(1).i32(2).i32(3).i32(4).i32(5));
    dispatch(Packet(66));
    EXPECT_EQ(snapshot(), before);
    close_chat_bar();
    // Taken again because closing the chat bar may itself change the snapshot; only the dispatch
    // should be measured.
    before = snapshot();
    dispatch(alliance_op(7));
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace pq
