// The party as the server describes it, its answers and invitations.
#include "social_fixture.h"

#include "app/core/settings.h"
#include "net/handlers/social/party_operation_handler.h"
#include "net/packet_error.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Feeds hand-built packets of opcode 62 through dispatch and checks the player's party, the status
// lines, the pending invitation in the chat bar and the answers sent. PartySlots always describes
// six slots, which put_party_record writes field by field; party_snapshot puts the party id in
// front, while leave and join packets append the same record. Members and hit points persist
// between dispatches, so tests start from a known snapshot and then send the change. status_of
// opens a fresh messenger for each packet to tell its line from older ones.
struct PartySlot {
    int32_t id = 0;
    std::string name;
    int32_t job = 0;
    int32_t level = 0;
    int32_t channel = 0;
    int32_t map = 0;
};

using PartySlots = std::array<PartySlot, 6>;

// The snapshot on the wire: each field for all six slots, the leader between
// the channels and the maps.
Packet& put_party_record(Packet& p, const PartySlots& slots, int32_t leader) {
    // A slot takes 33 bytes (five 4-byte numbers and a 13-byte name), so six slots and the leader
    // make 6 x 33 + 4 = 202 bytes.
    for (const PartySlot& s : slots) p.i32(s.id);
    for (const PartySlot& s : slots) p.padded(s.name, 13);
    for (const PartySlot& s : slots) p.i32(s.job);
    for (const PartySlot& s : slots) p.i32(s.level);
    for (const PartySlot& s : slots) p.i32(s.channel);
    p.i32(leader);
    for (const PartySlot& s : slots) p.i32(s.map);
    return p;
}

Packet party_snapshot(int32_t party_id, const PartySlots& slots, int32_t leader) {
    Packet p(62);
    p.i8(7).i32(party_id);
    return put_party_record(p, slots, leader);
}

Packet party_op(int8_t op) {
    Packet p(62);
    p.i8(op);
    return p;
}

class PartyHandler : public test::SocialHandlerTest {
protected:
    const Party& party() { return player().get_party(); }

    std::vector<int32_t> member_ids() {
        std::vector<int32_t> ids;
        for (const PartyMember& m : party().get_members()) ids.push_back(m.id);
        return ids;
    }

    // The player and two others, all online on channel 1.
    PartySlots three_members() {
        // The three slots not filled here keep id 0, which the party treats as empty.
        PartySlots slots;
        slots[0] = {own_id(), "Me", 100, 30, 1, 100000000};
        slots[1] = {501, "Ann", 200, 31, 1, 100000000};
        slots[2] = {502, "Ben", 300, 32, 1, 100000001};
        return slots;
    }

    // The newest status line with its colour, or "" when the packet showed none.
    std::string newest_status() {
        // The front entry is taken as the newest line, so without a fresh messenger this may be a
        // line from an earlier packet.
        const auto& infos = messenger().get_status_infos();
        if (infos.empty())
            return "";
        const Text& text = infos.front().text;
        return std::string(text.get_color() == Text::RED ? "red " : text.get_color() == Text::WHITE ? "white " : "? ") +
               text.get_text();
    }

    // Shows the packet on a fresh messenger; its one status line or "".
    std::string status_of(const Packet& packet) {
        fresh_messenger();
        dispatch(packet);
        // EXPECT, because ASSERT can't be used in a function that returns a value.
        EXPECT_LE(messenger().get_status_infos().size(), 1u);
        return newest_status();
    }

    static std::optional<PartyInvitation> invitation_of(const Packet& packet) {
        const std::vector<uint8_t>& body = packet.body();
        // After the opcode and the operation byte.
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 3, body.size() - 3);
        return read_party_invitation(reader);
    }
};

Packet party_invite(int32_t party_id, const std::string& inviter) {
    Packet p(62);
    p.i8(4).i32(party_id).str(inviter);
    return p;
}

TEST_F(PartyHandler, InvitationsNeedTheSettingExactlyTrue) {
    connect();
    // The comparison is exact: neither case, a number nor a trailing space is forgiven.
    for (const char* value : {"True", "1", "false", "true "}) {
        ASSERT_TRUE(Configuration::get<AllowPartyInvite>().set_string(value));
        EXPECT_FALSE(invitation_of(party_invite(40, "Mia"))) << value;
        const std::string before = snapshot();
        dispatch(party_invite(40, "Mia"));
        EXPECT_EQ(snapshot(), before) << value;
    }
    ASSERT_TRUE(Configuration::get<AllowPartyInvite>().set_string("true"));
    // The same packet is accepted once the setting is "true", so the refusals above came from the
    // setting and not from the body.
    EXPECT_TRUE(invitation_of(party_invite(40, "Mia")));
    // Too short for a party id: ignored as well.
    EXPECT_FALSE(invitation_of(party_op(4).i8(1).i8(2).i8(3)));
    EXPECT_TRUE(received().empty());
}

TEST_F(PartyHandler, InvitationCardTextsDropThePartySearchPrefix) {
    struct Case {
        const char* inviter;
        const char* message;
    };
    // The prefix is the four characters "PS: " with the space, so "PS:Mia" keeps it. When nothing
    // follows the prefix, the message starts with an empty name.
    const Case cases[] = {
        {"PS: Mia", "Mia has invited you to their party."},
        {"Mia", "Mia has invited you to their party."},
        {"PS: ", " has invited you to their party."},
        {"PS:", "PS: has invited you to their party."},
        {"PS:Mia", "PS:Mia has invited you to their party."},
        {"", " has invited you to their party."},
    };
    for (const Case& c : cases) EXPECT_EQ(party_invite_message(c.inviter), c.message) << c.inviter;
}

TEST_F(PartyHandler, InvitationAnswersJoinOrDeclineWithTheNameAsReceived) {
    connect();
    std::optional<PartyInvitation> invitation = invitation_of(party_invite(40, "PS: Mia"));
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->message, "Mia has invited you to their party.");
    // The answer owns its copies: it outlives the packet it was read from.
    const PartyInviteAnswer answer = invitation->answer;
    invitation.reset();
    answer(false);
    answer(true);
    const auto bodies = received();
    ASSERT_EQ(bodies.size(), 2u);
    // Declining returns the name with its prefix, although the message dropped it. Joining needs
    // only the party id.
    EXPECT_EQ(bodies[0], Packet(125).i8(0).str("PS: Mia").body());
    EXPECT_EQ(bodies[1], Packet(124).i8(3).i32(40).body());
}

// The chat bar's "/party accept" and "/party deny" answer the newest
// invitation until the player is in that party or answered it on its card.
TEST_F(PartyHandler, InvitationWaitsInTheChatBarUntilJoinedOrAnswered) {
    ASSERT_TRUE(Configuration::get<AllowPartyInvite>().set_string("true"));
    dispatch(party_invite(40, "PS: Mia"));
    EXPECT_EQ(chat_bar().get_pending_party_id(), 40);
    EXPECT_EQ(chat_bar().get_pending_inviter(), "PS: Mia");
    // Only Mia is listed, not the player, so the pending invitation is cleared by the matching
    // party id and not by finding the player among the members.
    PartySlots slots;
    slots[0] = {11, "Mia", 100, 10, 0, 100000000};
    // Party 39 is not the one invited to, so the invitation to 40 stays pending.
    dispatch(party_snapshot(39, slots, 11));
    EXPECT_EQ(chat_bar().get_pending_party_id(), 40);
    dispatch(party_snapshot(40, slots, 11));
    EXPECT_EQ(chat_bar().get_pending_party_id(), -1);
    EXPECT_EQ(chat_bar().get_pending_inviter(), "");

    dispatch(party_invite(41, "Ann"));
    ASSERT_EQ(chat_bar().get_pending_party_id(), 41);
    // An answer built by hand clears the chat bar too, so the clearing belongs to the answer
    // itself and not to the card's button.
    PartyInviteAnswer(41, "Ann")(false);
    EXPECT_EQ(chat_bar().get_pending_party_id(), -1);
}

TEST_F(PartyHandler, SnapshotKeepsSlotOrderWithoutTheEmptySlots) {
    // Slots 1 and 3 stay empty; the members close up in the order 11, 13, 15, 16, so an index in
    // the member list is not a slot number.
    PartySlots slots;
    slots[0] = {11, "One", 100, 10, 0, 100000000};
    slots[2] = {13, "Three", 0x10000 + 200, 0x10000 + 70, -1, 100000001};
    // The name has exactly 13 characters and fills its field, leaving no room for a terminating
    // zero.
    slots[4] = {15, "Fifteen chars", 300, 30, 5, 100000002};
    slots[5] = {16, "Six", 400, 40, 2, 100000003};
    dispatch(party_snapshot(77, slots, 13));

    EXPECT_EQ(party().get_id(), 77);
    EXPECT_EQ(party().get_leader(), 13);
    ASSERT_EQ(member_ids(), (std::vector<int32_t>{11, 13, 15, 16}));
    const PartyMember& one = party().get_members()[0];
    const PartyMember& three = party().get_members()[1];
    EXPECT_EQ(one.name, "One");
    EXPECT_TRUE(one.online);  // channel 0 is online
    EXPECT_EQ(one.channel, 0);
    // Channel -1 means offline, while 0 is a real channel, so a test for a channel above 0 would
    // be wrong.
    EXPECT_FALSE(three.online);
    EXPECT_EQ(three.channel, -1);
    EXPECT_EQ(three.job, 200);  // low 16 bits
    EXPECT_EQ(three.level, 70);
    EXPECT_EQ(three.map_id, 100000001);
    EXPECT_EQ(party().get_members()[2].name, "Fifteen chars");
}

TEST_F(PartyHandler, HitPointsStayWithMembersWhoStay) {
    dispatch(party_snapshot(40, three_members(), own_id()));
    // Hit points are not part of a snapshot, so the party has to carry them over from the old
    // members by id.
    player().get_party().update_member_hp(501, 80, 100);
    player().get_party().update_member_hp(502, 10, 20);
    PartySlots next = three_members();
    next[2] = {503, "Cid", 100, 10, 1, 100000000};
    dispatch(party_snapshot(40, next, own_id()));
    ASSERT_EQ(member_ids(), (std::vector<int32_t>{own_id(), 501, 503}));
    EXPECT_EQ(party().get_members()[1].hp, 80);
    EXPECT_EQ(party().get_members()[1].max_hp, 100);
    // Cid takes Ben's slot but not his 10 hit points, since the ids differ.
    EXPECT_EQ(party().get_members()[2].hp, 0);
}

TEST_F(PartyHandler, CutSnapshotKeepsTheParty) {
    dispatch(party_snapshot(40, three_members(), own_id()));
    const std::string before = snapshot();
    const std::vector<int32_t> ids = member_ids();
    PartySlots other;
    other[0] = {900, "Zed", 1, 1, 1, 1};
    const Packet cut = party_snapshot(41, other, 900);
    // Cuts range from the operation byte alone to one byte short of the full 207 (1 + 4 + 202).
    // The other party has a different id and member, so a partly applied snapshot would show.
    for (size_t length = 1; length + 2 < cut.body().size(); ++length) {
        const std::string log = dispatch(cut, length);
        EXPECT_EQ(member_ids(), ids) << length;
        EXPECT_EQ(party().get_id(), 40) << length;
        // Short of a party id or of a snapshot nothing is read at all.
        if (length >= 1 + 4 + 24) {
            EXPECT_NE(log.find("underflow"), std::string::npos) << length;
        }
    }
    EXPECT_EQ(snapshot(), before);
}

Packet member_left(int32_t party_id, int32_t character_id, bool expelled, const std::string& name) {
    Packet p(62);
    // The 1 after the character id says that the party lives on; a 0 in that place disbands it.
    // The name is the last field before an optional record.
    p.i8(12).i32(party_id).i32(character_id).i8(1).boolean(expelled).str(name);
    return p;
}

TEST_F(PartyHandler, MemberLeavingOrExpelled) {
    struct Case {
        const char* what;
        bool own;
        bool expelled;
        // Any value other than 0 and 10 appends the full record, whose size is 202 bytes.
        size_t snapshot_bytes;  // 0: none; 10: too short to read; else a whole one
        const char* status;
        std::vector<int32_t> left;  // member ids afterwards, before the own id is known
        bool in_party;
    };
    dispatch(party_snapshot(40, three_members(), own_id()));
    const std::vector<int32_t> all = member_ids();
    PartySlots without_ben = three_members();
    without_ben[2] = PartySlot();

    // Without a readable record the line appears but Ben stays listed until a later snapshot. When
    // the player is the one who goes, the party is cleared even if a full record follows.
    const Case cases[] = {
        {"another left, 10 bytes", false, false, 10, "white Ben has left the party.", all, true},
        {"another expelled, no snapshot", false, true, 0, "white Ben has been expelled.", all, true},
        {"another left with a snapshot", false, false, 202, "white Ben has left the party.", {all[0], all[1]}, true},
        {"the player left", true, false, 0, "white You have left the party.", {}, false},
        {"the player expelled", true, true, 202, "red You have been expelled from the party.", {}, false},
    };
    for (const Case& c : cases) {
        // Each case starts from all three members again, since the one before may have emptied the
        // party.
        dispatch(party_snapshot(40, three_members(), own_id()));
        Packet p = member_left(40, c.own ? own_id() : 502, c.expelled, "Ben");
        if (c.snapshot_bytes == 10)
            p.zeros(10);
        else if (c.snapshot_bytes != 0)
            put_party_record(p, without_ben, own_id());
        EXPECT_EQ(status_of(p), c.status) << c.what;
        EXPECT_EQ(member_ids(), c.left) << c.what;
        EXPECT_EQ(party().has_party(), c.in_party) << c.what;
    }
}

TEST_F(PartyHandler, DisbandingClearsTheParty) {
    for (bool trailing : {false, true}) {
        dispatch(party_snapshot(40, three_members(), own_id()));
        Packet p(62);
        // With 0 after the character id, neither the expelled flag nor a name is needed, and extra
        // bytes make no difference.
        p.i8(12).i32(40).i32(501).i8(0);
        if (trailing)
            p.i32(0);
        EXPECT_EQ(status_of(p), "white The party has been disbanded.");
        EXPECT_FALSE(party().has_party());
        EXPECT_TRUE(party().get_members().empty());
    }
}

TEST_F(PartyHandler, JoiningReplacesTheMembersAndNamesTheNewcomer) {
    dispatch(party_snapshot(40, three_members(), own_id()));
    PartySlots next = three_members();
    next[3] = {504, "Dee", 100, 10, 1, 100000000};
    Packet p(62);
    p.i8(15).i32(40).str("Dee");
    put_party_record(p, next, own_id());
    // The name in the line comes from the packet's own text field; the members come from the
    // record behind it.
    EXPECT_EQ(status_of(p), "white Dee has joined the party.");
    EXPECT_EQ(member_ids().size(), 4u);

    // Without a snapshot only the text.
    EXPECT_EQ(status_of(party_op(15).i32(40).str("Eve")), "white Eve has joined the party.");
    EXPECT_EQ(member_ids().size(), 4u);
}

TEST_F(PartyHandler, AnswerTexts) {
    struct Case {
        Packet packet;
        const char* status;
    };
    // Operations 22 and 23 put in whatever name was sent, so a missing one leaves a leading space.
    // Operations 8 and 27 show nothing with fewer than 4 bytes behind them.
    const Case cases[] = {
        {party_op(8).zeros(20), "white You have created a party."},
        {party_op(8).i8(1).i8(2), ""},  // needs 4 bytes
        {party_op(10), "red A beginner can't create a party."},
        {party_op(13), "red You are not in a party."},
        {party_op(16), "red That player is already in a party."},
        {party_op(17), "red The party is full."},
        {party_op(19), "red Unable to find the player in this channel."},
        {party_op(21), "red This player is blocking party invitations."},
        {party_op(22), "red  is already handling another invitation."},
        {party_op(22).str("Kim"), "red Kim is already handling another invitation."},
        {party_op(23), "white  has denied the invitation."},
        {party_op(23).str("Kim"), "white Kim has denied the invitation."},
        {party_op(25), "red You cannot kick in this map."},
        {party_op(27).i32(501).i8(0), "white The party leader has changed."},
        {party_op(27).i8(1), ""},  // needs 4 bytes
        {party_op(28), "red Leader change only to a nearby party member."},
        {party_op(29), "red Leader change only to a nearby party member."},
        {party_op(30), "red Leader change only on the same channel."},
        {party_op(35).i16(3), ""},
        {party_op(35), ""},
        {party_op(5).i32(1), ""},
        {party_op(36), ""},
        {party_op(-1).i32(1), ""},
        {Packet(62), ""},
    };
    // The body is printed in hex because the cases have no names to tell a failing one by.
    for (const Case& c : cases)
        EXPECT_EQ(status_of(c.packet), c.status) << testserver::to_hex(c.packet.body().data(), c.packet.body().size());
}

TEST_F(PartyHandler, AlreadyInAPartyNamesTheLastInvitedPlayer) {
    EXPECT_EQ(status_of(party_op(16)), "red That player is already in a party.");
    // The accessor returns a reference to shared state, which is set here directly. While it is
    // empty the general wording is used, as the line before shows.
    party_last_invite_name() = "Kim";
    EXPECT_EQ(status_of(party_op(16)), "red Kim is already in a party.");
}

TEST_F(PartyHandler, LeaderChangeWaitsForTheNextSnapshot) {
    dispatch(party_snapshot(40, three_members(), own_id()));
    // Operation 27 names 501 but only announces the change; the leader stays until a snapshot
    // carries the new one.
    dispatch(party_op(27).i32(501).i8(0));
    EXPECT_EQ(party().get_leader(), own_id());
    dispatch(party_snapshot(40, three_members(), 501));
    EXPECT_EQ(party().get_leader(), 501);
}

TEST_F(PartyHandler, IgnoredOperationsChangeNothing) {
    dispatch(party_snapshot(40, three_members(), own_id()));
    const std::string before = snapshot();
    // The two extra numbers give each operation a body to misread, so an unchanged snapshot shows
    // that it was left alone.
    for (int8_t op : {int8_t{5}, int8_t{36}, int8_t{-1}, int8_t{127}}) {
        dispatch(party_op(op).i32(1).i32(2));
        EXPECT_EQ(snapshot(), before) << int{op};
    }
}

TEST_F(PartyHandler, TextsNeedNoMessenger) {
    // With no messenger open, the leave text has nowhere to go, and the party must still be
    // cleared.
    close_messenger();
    dispatch(party_snapshot(40, three_members(), own_id()));
    dispatch(member_left(40, own_id(), false, "Me"));
    EXPECT_FALSE(party().has_party());
}

}  // namespace
}  // namespace pq
