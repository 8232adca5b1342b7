/*
 * Turns the server's party messages into status lines, invitation cards and changes to the party
 * of the stage's player. The handler reads an operation byte, looks it up in a table of fixed
 * refusals and only then switches on it. Snapshots, sent alone or after a join or a departure, go
 * through parse_party_record, which replaces the whole party instead of patching single members.
 * An invitation is held in two places: the card gets a PartyInviteAnswer, and an existing chat bar
 * is told the same party id and inviter; answering through PartyInviteAnswer clears the chat bar's
 * copy.
 */
#include "net/handlers/social/party_operation_handler.h"

#include "app/core/settings.h"
#include "character/social/party.h"
#include "gameplay/stage/stage.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <array>
#include <cstddef>
#include <vector>

namespace pq {

namespace {

// Part of the wire layout: a snapshot carries this many values of each member field, used or not,
// so another number would shift every field after the ids.
constexpr size_t PARTY_SLOTS = 6;
constexpr uint16_t PARTY_NAME_WIDTH = 13;
// The fewest bytes that still announce a snapshot.
constexpr size_t PARTY_RECORD_MINIMUM = 24;
// Operations marked so are skipped unless this much follows the operation byte.
constexpr size_t PARTY_NEEDS = 4;

// The refusal table is searched before the switch, so a value listed here must not also stand in
// PARTY_REFUSALS: its case would never be reached.
enum PartyOp : int8_t {
    PARTY_INVITE = 4,
    PARTY_SNAPSHOT = 7,
    PARTY_CREATED = 8,
    PARTY_MEMBER_LEFT = 12,
    PARTY_MEMBER_JOINED = 15,
    PARTY_ALREADY_IN_PARTY = 16,
    PARTY_BUSY = 22,
    PARTY_DENIED = 23,
    PARTY_LEADER_CHANGED = 27,
    PARTY_UNUSED_35 = 35,
};

// These lead two different packets: 3 goes out under PARTY_OPERATION, 0 under DENY_PARTY_REQUEST.
enum PartyAnswerMode : int8_t { PARTY_ACCEPT_INVITE = 3, PARTY_DENY_INVITE = 0 };

struct PartyRefusal {
    int8_t op;
    const char* text;
};

// The answers that carry nothing but a fixed red text.
constexpr PartyRefusal PARTY_REFUSALS[] = {
    {10, "A beginner can't create a party."},
    {13, "You are not in a party."},
    {17, "The party is full."},
    {19, "Unable to find the player in this channel."},
    {21, "This player is blocking party invitations."},
    {25, "You cannot kick in this map."},
    {28, "Leader change only to a nearby party member."},
    {29, "Leader change only to a nearby party member."},
    {30, "Leader change only on the same channel."},
};

const char* party_refusal_text(int8_t op) {
    for (const PartyRefusal& refusal : PARTY_REFUSALS)
        if (refusal.op == op)
            return refusal.text;
    // Null tells the handler that the operation is no plain refusal and has to go through the
    // switch.
    return nullptr;
}

int32_t own_character_id() { return Stage::get().get_player().get_oid(); }

// Returns a reference, so clear and set act on the stage player's own party and not on a copy.
Party& own_party() { return Stage::get().get_player().get_party(); }

// Someone left, was expelled, or the party broke up; the whole body is read
// before the party changes.
void party_member_left(PacketReader& reader) {
    const int32_t party_id = reader.read_int();
    const int32_t character_id = reader.read_int();
    const bool still_a_party = reader.read_byte() != 0;
    // The expelled flag and the name follow only while the party lives on; a disbanded one ends
    // with at most one more int, which is dropped.
    if (!still_a_party) {
        if (reader.remaining() >= 4)
            reader.skip_int();
        own_party().clear();
        show_status_line(Text::WHITE, "The party has been disbanded.");
        return;
    }
    const bool expelled = reader.read_byte() != 0;
    const std::string name = reader.read_string();
    // When the player is the one who went, the party is emptied and a snapshot that may follow
    // stays unread, so it can't bring the party back.
    if (character_id == own_character_id()) {
        own_party().clear();
        if (expelled)
            show_status_line(Text::RED, "You have been expelled from the party.");
        else
            show_status_line(Text::WHITE, "You have left the party.");
        return;
    }
    // With too short a tail the member list stays as it was, but the line below is still shown.
    if (reader.remaining() >= PARTY_RECORD_MINIMUM)
        parse_party_record(reader, party_id);
    show_status_line(Text::WHITE, name + (expelled ? " has been expelled." : " has left the party."));
}

// Reads only while bytes are left, so a packet that ends after its operation byte gives an empty
// name.
std::string name_if_present(PacketReader& reader) { return reader.available() ? reader.read_string() : std::string(); }

}  // namespace

void parse_party_record(PacketReader& reader, int32_t party_id) {
    // 24 bytes are just the six ids of four bytes each, so passing this test doesn't mean that the
    // snapshot is complete.
    if (reader.remaining() < PARTY_RECORD_MINIMUM)
        return;
    std::array<int32_t, PARTY_SLOTS> ids{};
    std::array<std::string, PARTY_SLOTS> names;
    std::array<int32_t, PARTY_SLOTS> jobs{};
    std::array<int32_t, PARTY_SLOTS> levels{};
    std::array<int32_t, PARTY_SLOTS> channels{};
    std::array<int32_t, PARTY_SLOTS> maps{};
    // The snapshot is laid out by field, not by member: six ids, then six names, and so on. Slot 2
    // of each array therefore describes the same member, and the loops must keep this order.
    for (int32_t& id : ids) id = reader.read_int();
    for (std::string& name : names) name = reader.read_padded_string(PARTY_NAME_WIDTH);
    for (int32_t& job : jobs) job = reader.read_int();
    for (int32_t& level : levels) level = reader.read_int();
    for (int32_t& channel : channels) channel = reader.read_int();
    const int32_t leader_id = reader.read_int();
    for (int32_t& map : maps) map = reader.read_int();

    std::vector<PartyMember> members;
    for (size_t slot = 0; slot < PARTY_SLOTS; ++slot) {
        // Empty slots may lie between used ones, so the scan goes on; ids 7, 0, 9 give two
        // members, taken from slots 0 and 2.
        if (ids[slot] == 0)
            continue;
        PartyMember member;
        member.id = ids[slot];
        member.name = names[slot];
        member.job = static_cast<int16_t>(jobs[slot]);
        member.level = static_cast<int16_t>(levels[slot]);
        member.channel = channels[slot];
        member.map_id = maps[slot];
        // A negative channel marks a member as offline; channel 0 counts as online.
        member.online = channels[slot] >= 0;
        members.push_back(std::move(member));
    }
    // Replaces id, members and leader in one call, after the last read.
    own_party().set(party_id, std::move(members), leader_id);
    // Joining the party answers the chat bar's waiting invitation to it.
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->party_joined(party_id);
}

void PartyInviteAnswer::operator()(bool accepted) const {
    // Either answer ends the pending invitation, and it is cleared before the packet goes out.
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->clear_pending_invitation();
    if (accepted) {
        PacketWriter packet(PARTY_OPERATION);
        packet.write_byte(PARTY_ACCEPT_INVITE);
        // Joining names the party by id, while declining names the inviter, with any search prefix
        // still in place.
        packet.write_int(party_id_);
        packet.dispatch();
    } else {
        PacketWriter packet(DENY_PARTY_REQUEST);
        packet.write_byte(PARTY_DENY_INVITE);
        packet.write_string(inviter_);
        packet.dispatch();
    }
}

std::string party_invite_message(const std::string& inviter) {
    // Invitations from the party search carry this prefix before the name.
    const std::string prefix = "PS: ";
    // Only the shown text loses the prefix, here its first four characters; the answer keeps the
    // name as it was received.
    const std::string shown = inviter.starts_with(prefix) ? inviter.substr(prefix.size()) : inviter;
    return shown + " has invited you to their party.";
}

std::optional<PartyInvitation> read_party_invitation(PacketReader& reader) {
    // Four bytes cover the party id alone; the inviter's name is read without a check of its own.
    if (!Configuration::get<AllowPartyInvite>().get_bool() || reader.remaining() < 4)
        return std::nullopt;
    const int32_t party_id = reader.read_int();
    std::string inviter = reader.read_string();
    // The message must be built before the next statement moves the inviter's name into the
    // answer.
    std::string message = party_invite_message(inviter);
    return PartyInvitation{std::move(message), PartyInviteAnswer(party_id, std::move(inviter))};
}

void PartyOperationHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t op = reader.read_byte();
    if (const char* refusal = party_refusal_text(op)) {
        show_status_line(Text::RED, refusal);
        return;
    }
    switch (op) {
        case PARTY_INVITE:
            // The card answers, and so do "/party accept" and "/party deny"
            // from the chat bar while the invitation is pending.
            if (std::optional<PartyInvitation> invitation = read_party_invitation(reader)) {
                if (auto* chatbar = UI::get().get_element<UIChatBar>())
                    chatbar->set_pending_invitation(invitation->answer.party_id(), invitation->answer.inviter());
                // The message is moved into the card, but the answer is copied, so the card
                // doesn't depend on this local invitation.
                UI::get().emplace<UIAlarmInvite>(std::move(invitation->message), invitation->answer, 0, "");
            }
            return;
        case PARTY_SNAPSHOT:
            // This checks for the party id; parse_party_record then makes its own check for the
            // snapshot behind it.
            if (reader.remaining() >= PARTY_NEEDS) {
                const int32_t party_id = reader.read_int();
                parse_party_record(reader, party_id);
            }
            return;
        case PARTY_CREATED:
            if (reader.remaining() >= PARTY_NEEDS) {
                reader.skip(5 * 4);
                // Only the line is shown: the party itself isn't filled in here.
                show_status_line(Text::WHITE, "You have created a party.");
            }
            return;
        case PARTY_MEMBER_LEFT:
            if (reader.remaining() >= PARTY_NEEDS)
                party_member_left(reader);
            return;
        case PARTY_MEMBER_JOINED:
            if (reader.remaining() >= PARTY_NEEDS) {
                const int32_t party_id = reader.read_int();
                const std::string name = reader.read_string();
                // The name has been read by now, so the joining is announced even when no snapshot
                // follows.
                if (reader.remaining() >= PARTY_RECORD_MINIMUM)
                    parse_party_record(reader, party_id);
                show_status_line(Text::WHITE, name + " has joined the party.");
            }
            return;
        case PARTY_ALREADY_IN_PARTY: {
            // This answer is handled without reading a name from the packet: it comes from
            // party_last_invite_name, with a general wording when that is empty.
            const std::string& invited = party_last_invite_name();
            const std::string who = invited.empty() ? std::string("That player") : invited;
            show_status_line(Text::RED, who + " is already in a party.");
            return;
        }
        case PARTY_BUSY:
            show_status_line(Text::RED, name_if_present(reader) + " is already handling another invitation.");
            return;
        case PARTY_DENIED:
            show_status_line(Text::WHITE, name_if_present(reader) + " has denied the invitation.");
            return;
        case PARTY_LEADER_CHANGED:
            // The next snapshot carries the new leader.
            if (reader.remaining() >= PARTY_NEEDS) {
                reader.skip_int();
                reader.skip_byte();
                show_status_line(Text::WHITE, "The party leader has changed.");
            }
            return;
        case PARTY_UNUSED_35:
            if (reader.available())
                reader.skip_short();
            return;
        default:
            return;
    }
}

}  // namespace pq
