// The player's guild as the server sends it, its members' changes, results and invitations.
#include "social_fixture.h"

#include "app/core/settings.h"
#include "net/handlers/social/guild_operation_handler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Feeds hand-built packets of opcode 65 through the fixture's dispatch and compares the guild
// state, the player's guild tag, status lines, chat lines and sent answers with expected values.
// GuildRecord and GuildRow hold the values that put_guild_record and put_guild_member turn into
// bytes, while guild_op starts the shorter operations. Guild state carries over from one dispatch
// to the next, so tests about an existing guild call join_oak first and list their packets in a
// deliberate order. Invitations are also read directly through invitation_of, without dispatch.
struct GuildRow {
    int32_t id = 0;
    std::string name;
    int32_t job = 0;
    int32_t level = 0;
    int32_t rank = 5;
    bool online = false;
};

// Job, level and rank follow a 13-byte name, 37 bytes in all (13 + 6 x 4). The id is not written:
// the record sends its ids in a block of their own and the join packet puts the id before the row,
// so callers write it themselves.
Packet& put_guild_member(Packet& p, const GuildRow& row) {
    return p.padded(row.name, 13).i32(row.job).i32(row.level).i32(row.rank).i32(row.online ? 1 : 0).i32(0).i32(0);
}

// The count is separate from rows so that a test can announce a number that differs from the rows
// written, such as -2 with none. A test that changes rows for an ordinary record must change count
// too, or the reader looks for the capacity in the wrong place.
struct GuildRecord {
    int32_t id = 0;
    std::string name;
    int8_t count = 0;
    std::vector<GuildRow> rows;
    int32_t capacity = 0;
    int16_t background = 0;
    int8_t background_colour = 0;
    int16_t mark = 0;
    int8_t mark_colour = 0;
    std::string notice;
};

// All ids come first, then all rows in the same order, so the n-th id belongs to the n-th row.
Packet& put_guild_record(Packet& p, const GuildRecord& r) {
    p.i32(r.id).str(r.name);
    for (const char* title : {"Master", "Jr. Master", "Member", "Member", "Member"}) p.str(title);
    p.i8(r.count);
    for (const GuildRow& row : r.rows) p.i32(row.id);
    for (const GuildRow& row : r.rows) put_guild_member(p, row);
    p.i32(r.capacity).i16(r.background).i8(r.background_colour).i16(r.mark).i8(r.mark_colour);
    return p.str(r.notice).i32(0).i32(0);
}

Packet guild_info(const GuildRecord& record) {
    Packet p(65);
    // The 1 after operation 26 says that a record follows. With a 0 there the packet ends and the
    // guild is cleared.
    p.i8(26).i8(1);
    return put_guild_record(p, record);
}

// The chained writers return a reference to this temporary packet. A longer packet must be copied
// into a Packet or used within the same statement.
Packet guild_op(int8_t op) {
    Packet p(65);
    p.i8(op);
    return p;
}

class GuildHandler : public test::SocialHandlerTest {
protected:
    // The player (master), Ann online and Ben offline in guild 300 "Oak".
    GuildRecord oak() {
        GuildRecord r;
        r.id = 300;
        r.name = "Oak";
        r.rows = {
            {OWN_ID, "Tester", 100, 30, 1, true}, {501, "Ann", 200, 31, 2, true}, {502, "Ben", 300, 32, 3, false}};
        r.count = 3;
        r.capacity = 30;
        r.background = 1001;
        r.background_colour = 2;
        r.mark = 4;
        r.mark_colour = 3;
        r.notice = "Welcome";
        return r;
    }

    void join_oak() {
        dispatch(guild_info(oak()));
        // A failed ASSERT leaves only this helper, so the calling test would run on without the
        // guild.
        ASSERT_EQ(guild_id(), 300);
    }

    static std::vector<int32_t> member_ids() {
        std::vector<int32_t> ids;
        for (const GuildMember& m : guild_members()) ids.push_back(m.id);
        return ids;
    }

    // Everything the guild state holds, as text.
    static std::string guild_text() {
        // Members print as rank, level, job, the reverse of the wire's job, level, rank. The mark
        // is not part of the text, so tests compare it through the guild tag.
        std::string out = std::to_string(guild_id()) + " " + guild_name() + " " + std::to_string(guild_capacity());
        for (const GuildMember& m : guild_members())
            out += " | " + std::to_string(m.id) + " " + m.name + " " + std::to_string(m.rank) + " " +
                   std::to_string(m.level) + " " + std::to_string(m.job) + " " + (m.online ? "on" : "off");
        return out;
    }

    // Shows the packet on a fresh messenger; its one status line with its colour, or "".
    std::string status_of(const Packet& packet) {
        // Lines from earlier packets go away with the old messenger, so the front line can only
        // come from this packet.
        fresh_messenger();
        dispatch(packet);
        const auto& infos = messenger().get_status_infos();
        EXPECT_LE(infos.size(), 1u);
        if (infos.empty())
            return "";
        const Text& text = infos.front().text;
        // Any colour but red or white gives "? ", which no expected text starts with, so a wrong
        // colour fails the comparison.
        return std::string(text.get_color() == Text::RED ? "red " : text.get_color() == Text::WHITE ? "white " : "? ") +
               text.get_text();
    }

    static std::optional<GuildInvitation> invitation_of(const Packet& packet) {
        const std::vector<uint8_t>& body = packet.body();
        // Skips two opcode bytes and the operation byte. The body must hold at least those 3
        // bytes, because the length is unsigned.
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 3, body.size() - 3);
        return read_guild_invitation(reader);
    }
};

TEST_F(GuildHandler, InvitationsNeedTheSettingExactlyTrue) {
    // The connection is needed so that the check on received at the end can show that a refused
    // invitation sends no answer of its own.
    connect();
    for (const char* value : {"false", "True", "1"}) {
        ASSERT_TRUE(Configuration::get<AllowGuildInvite>().set_string(value));
        EXPECT_FALSE(invitation_of(guild_op(5).i32(300).str("Ann").str("Oak"))) << value;
        const std::string before = snapshot();
        dispatch(guild_op(5).i32(300).str("Ann").str("Oak"));
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_TRUE(received().empty());
}

TEST_F(GuildHandler, InvitationTexts) {
    struct Case {
        const char* guild;
        const char* warning;
        const char* message;
        const char* detail;
    };
    const char* warning = "Joining will end your citizenship of Ashford.";
    // An empty guild name becomes "their alliance". A warning is appended to the message word for
    // word, while the detail is a shorter text that leaves out the town; without a warning the
    // detail stays empty.
    const Case cases[] = {
        {"Oak", "", "Ann invites you to the alliance Oak.", ""},
        {"", "", "Ann invites you to their alliance.", ""},
        {"Oak", warning, "Ann invites you to the alliance Oak. Joining will end your citizenship of Ashford.",
         "Ann: join Oak? Ends your citizenships."},
        {"", warning, "Ann invites you to their alliance. Joining will end your citizenship of Ashford.",
         "Ann: join their alliance? Ends your citizenships."},
    };
    for (const Case& c : cases) {
        const GuildInviteTexts texts = guild_invite_texts("Ann", c.guild, c.warning);
        EXPECT_EQ(texts.message, c.message);
        EXPECT_EQ(texts.detail, c.detail);
    }
}

TEST_F(GuildHandler, InvitationAnswersJoinOrDecline) {
    connect();
    std::optional<GuildInvitation> with_name = invitation_of(guild_op(5).i32(300).str("Ann").str("Oak"));
    // This packet ends after the inviter, and the missing guild name reads as empty instead of
    // spoiling the invitation.
    std::optional<GuildInvitation> without = invitation_of(guild_op(5).i32(301).str("Bo"));
    ASSERT_TRUE(with_name);
    ASSERT_TRUE(without);
    // The player is a citizen of no town: no warning, no detail.
    EXPECT_EQ(with_name->texts.message, "Ann invites you to the alliance Oak.");
    EXPECT_EQ(with_name->texts.detail, "");
    EXPECT_EQ(without->texts.message, "Bo invites you to their alliance.");
    // The answers are copied and the invitations destroyed before either is called, so an answer
    // has to own the ids and names it sends. Joining sends the guild id and the player's id,
    // declining only the inviter's name.
    const GuildInviteAnswer accept = with_name->answer;
    const GuildInviteAnswer decline = without->answer;
    with_name.reset();
    without.reset();
    accept(true);
    decline(false);
    const auto bodies = received();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], Packet(126).i8(6).i32(300).i32(OWN_ID).body());
    EXPECT_EQ(bodies[1], Packet(127).i8(0).str("Bo").body());
}

TEST_F(GuildHandler, RecordSetsTheGuildAndThePlayersGuildLine) {
    join_oak();
    EXPECT_EQ(guild_text(), "300 Oak 30 | 1001 Tester 1 30 100 on | 501 Ann 2 31 200 on | 502 Ben 3 32 300 off");
    EXPECT_TRUE(guild_is_master());
    EXPECT_TRUE(player().get_guild_tag().has_guild());
    // The order is background, background colour, mark, mark colour. The 1001 here is the
    // background from oak, which merely equals the player's id in the text above.
    EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{1001, 2, 4, 3}));

    // A new record replaces the members.
    GuildRecord next = oak();
    // The braces copy both rows before the assignment replaces the vector they come from.
    next.rows = {next.rows[2], next.rows[0]};
    next.count = 2;
    dispatch(guild_info(next));
    EXPECT_EQ(member_ids(), (std::vector<int32_t>{502, OWN_ID}));

    // has-guild 0: no guild and no guild line.
    dispatch(guild_op(26).i8(0));
    EXPECT_EQ(guild_text(), "0  0");
    EXPECT_FALSE(guild_is_joined());
    EXPECT_FALSE(player().get_guild_tag().has_guild());
}

TEST_F(GuildHandler, RecordWithoutMembersStillReadsTheRest) {
    GuildRecord r = oak();
    // A negative count stands for no ids and no rows, so the capacity is read right after it.
    r.count = -2;
    r.rows.clear();
    // Only the low 16 bits are kept: 70000 - 65536 = 4464.
    r.capacity = 70000;
    r.mark_colour = 6;
    dispatch(guild_info(r));
    EXPECT_EQ(guild_text(), "300 Oak 4464");
    EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{1001, 2, 4, 6}));

    // Nothing after has-guild, or too little for a record: nothing changes.
    const std::string before = guild_text();
    // A missing flag is not a 0 flag: the guild stays. The second packet has the flag but only two
    // of the four id bytes.
    dispatch(guild_op(26));
    dispatch(guild_op(26).i8(1).i8(1).i8(2));
    EXPECT_EQ(guild_text(), before);
}

TEST_F(GuildHandler, CutRecordKeepsTheOldGuild) {
    join_oak();
    const std::string before = guild_text();
    GuildRecord other = oak();
    other.id = 400;
    other.name = "Elm";
    const Packet cut = guild_info(other);
    // The length counts bytes after the two opcode bytes, so the longest cut lacks just the last
    // byte. Even then nothing may be applied, which means the whole record has to be read before
    // the state changes.
    for (size_t length = 0; length + 2 < cut.body().size(); ++length) {
        dispatch(cut, length);
        ASSERT_EQ(guild_text(), before) << length;
        EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{1001, 2, 4, 3})) << length;
    }
}

TEST_F(GuildHandler, MemberJoiningIsUpserted) {
    join_oak();
    Packet joined = guild_op(39).i32(300).i32(503);
    // The level is sent as 65581 and kept as its low 16 bits, 45.
    put_guild_member(joined, {503, "Cid", 400, 0x10000 + 45, 5, true});
    EXPECT_EQ(status_of(joined), "white Cid joined the alliance.");
    ASSERT_NE(guild_find_member(503), nullptr);
    EXPECT_EQ(guild_find_member(503)->level, 45);
    EXPECT_EQ(guild_find_member(503)->job, 400);

    // A known id stays where it was.
    Packet again = guild_op(39).i32(300).i32(501);
    put_guild_member(again, {501, "Annie", 200, 60, 2, false});
    EXPECT_EQ(status_of(again), "white Annie joined the alliance.");
    EXPECT_EQ(member_ids(), (std::vector<int32_t>{OWN_ID, 501, 502, 503}));
    EXPECT_EQ(guild_find_member(501)->name, "Annie");
}

TEST_F(GuildHandler, LeavingAndRemoval) {
    struct Case {
        int8_t op;
        bool own;
        const char* status;
        bool still_in_guild;
    };
    const Case cases[] = {
        {44, false, "white Ben left the alliance.", true},
        {47, false, "white Ben was removed from the alliance.", true},
        {44, true, "white You left the alliance.", false},
        {47, true, "red You were removed from the alliance.", false},
    };
    for (const Case& c : cases) {
        // Joining again each round restores the members that the previous case removed.
        join_oak();
        const int32_t id = c.own ? OWN_ID : 502;
        // The packet says "Ben" even for the player's own id, so "You" must come from comparing
        // ids and not names.
        EXPECT_EQ(status_of(guild_op(c.op).i32(300).i32(id).str("Ben")), c.status) << int{c.op} << c.own;
        EXPECT_EQ(guild_is_joined(), c.still_in_guild);
        EXPECT_EQ(player().get_guild_tag().has_guild(), c.still_in_guild);
        if (c.still_in_guild) {
            EXPECT_EQ(member_ids(), (std::vector<int32_t>{OWN_ID, 501}));
        } else {
            EXPECT_TRUE(guild_members().empty());
        }
    }
    // Cut before the name: nothing changes.
    join_oak();
    // The own id would end the membership if the packet were complete, so an unchanged guild shows
    // that the name is read before anything is removed.
    dispatch(guild_op(47).i32(300).i32(OWN_ID));
    EXPECT_EQ(guild_id(), 300);
}

TEST_F(GuildHandler, DisbandingLeavesTheGuild) {
    for (bool trailing : {false, true}) {
        join_oak();
        Packet p = guild_op(50).i32(300);
        if (trailing)
            p.i8(1);
        EXPECT_EQ(status_of(p), "white The alliance was disbanded.");
        EXPECT_FALSE(guild_is_joined());
        EXPECT_FALSE(player().get_guild_tag().has_guild());
    }
}

TEST_F(GuildHandler, ResultTexts) {
    struct Case {
        Packet packet;
        const char* status;
    };
    // Operations 54 and 55 may carry a name; without one the text falls back to a general wording.
    // No guild is joined here, so the texts don't depend on one.
    const Case cases[] = {
        {guild_op(40), "red That player is already in an alliance."},
        {guild_op(42), "red That player is not on this channel."},
        {guild_op(45), "red You are not in an alliance."},
        {guild_op(46), "red That alliance invite is no longer open."},
        {guild_op(54), "red That player is answering another invite."},
        {guild_op(54).str("Kim"), "red Kim is answering another invite."},
        {guild_op(55), "red The player said no to your invite."},
        {guild_op(55).str("Kim"), "red Kim said no to your invite."},
    };
    for (const Case& c : cases) EXPECT_EQ(status_of(c.packet), c.status);
}

TEST_F(GuildHandler, CapacityLevelJobAndRank) {
    join_oak();
    // The capacity is one signed byte in this operation, so 200 arrives as 200 - 256 = -56.
    dispatch(guild_op(58).i32(300).i8(static_cast<int8_t>(200)));
    EXPECT_EQ(guild_capacity(), -56);
    EXPECT_EQ(guild_member_rows(), 27);

    // Level comes before job here, the opposite of a member row. Both keep their low 16 bits,
    // giving 70 and 312.
    dispatch(guild_op(60).i32(300).i32(502).i32(0x10000 + 70).i32(0x20000 + 312));
    dispatch(guild_op(64).i32(300).i32(501).i8(-3));
    // Id 999 is no member: neither operation may add a row for it.
    dispatch(guild_op(60).i32(300).i32(999).i32(1).i32(1));
    dispatch(guild_op(64).i32(300).i32(999).i8(1));
    EXPECT_EQ(guild_text(), "300 Oak -56 | 1001 Tester 1 30 100 on | 501 Ann -3 31 200 on | 502 Ben 3 70 312 off");
}

TEST_F(GuildHandler, OnlineChangesAreAnnouncedOnce) {
    join_oak();
    struct Case {
        int32_t id;
        int8_t online;
        const char* line;
    };
    // The cases build on each other: Ann is still online in the second and goes offline in the
    // fourth.
    const Case cases[] = {
        {OWN_ID, 0, ""},  // the player: the flag changes, no line
        {501, 1, ""},     // already online
        {502, 1, "[Alliance] Ben is online."},
        {501, 0, "[Alliance] Ann went offline."},
        {999, 1, ""},     // not a member
    };
    for (const Case& c : cases) {
        // Chat lines pile up over the cases, so each case compares with the count just before its
        // packet.
        const size_t before = chat_lines().size();
        dispatch(guild_op(61).i32(300).i32(c.id).i8(c.online));
        if (c.line[0] == '\0') {
            EXPECT_EQ(chat_lines().size(), before) << c.id;
        } else {
            ASSERT_EQ(chat_lines().size(), before + 1) << c.id;
            EXPECT_EQ(chat_lines().back().text, c.line);
            EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
        }
    }
    EXPECT_EQ(guild_text(), "300 Oak 30 | 1001 Tester 1 30 100 off | 501 Ann 2 31 200 off | 502 Ben 3 32 300 on");
    EXPECT_TRUE(status_lines().empty());
}

TEST_F(GuildHandler, IgnoredOperationsChangeNothing) {
    join_oak();
    const std::string before = snapshot() + guild_text();
    // The fields have the widths of a guild mark, yet the player's tag must keep its old one.
    dispatch(guild_op(66).i32(300).i16(9).i8(9).i16(9).i8(9));
    for (int8_t op : {int8_t{1}, int8_t{67}, int8_t{-1}}) dispatch(guild_op(op).i32(1));
    // Holds the opcode alone, without an operation byte.
    dispatch(Packet(65));
    EXPECT_EQ(snapshot() + guild_text(), before);
    EXPECT_EQ(player().get_guild_tag().get_mark(), (GuildTag::Mark{1001, 2, 4, 3}));
}

}  // namespace
}  // namespace pq
