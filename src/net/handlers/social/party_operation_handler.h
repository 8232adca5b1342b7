#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace pq {

// Reads a party snapshot (six member slots, the leader, the members' maps)
// and makes it the player's party; a slot with id 0 is empty and left out.
// Fewer than 24 bytes left: nothing is read or changed. The whole snapshot
// is read before the party changes, so a cut one leaves the party as it was.
void parse_party_record(PacketReader& reader, int32_t party_id);

// The answer of a party invitation card. It keeps its own copies of the
// party id and of the inviter's name as received, prefix and all.
class PartyInviteAnswer {
public:
    PartyInviteAnswer(int32_t party_id, std::string inviter) : party_id_(party_id), inviter_(std::move(inviter)) {}

    // Joins the party, or declines naming the inviter.
    void operator()(bool accepted) const;

    int32_t party_id() const { return party_id_; }
    const std::string& inviter() const { return inviter_; }

private:
    int32_t party_id_;
    std::string inviter_;
};

// A party invitation as its card shows it.
struct PartyInvitation {
    std::string message;
    PartyInviteAnswer answer;
};

// "Mia has invited you to their party." for an inviter sent as "Mia" or "PS: Mia".
std::string party_invite_message(const std::string& inviter);
// Reads the invitation that follows the operation byte; none, and nothing
// read, while the player turned party invitations off or when fewer than 4
// bytes remain.
std::optional<PartyInvitation> read_party_invitation(PacketReader& reader);

// Incoming opcode 62: the party as the server sees it, the answers to the
// player's party requests and invitations from other players.
class PartyOperationHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
