#pragma once

#include "character/social/guild_state.h"
#include "net/packet_handler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// A guild record as the server sends it (the notice and two trailing values
// are read and dropped).
struct GuildWireRecord {
    int32_t id = 0;
    std::string name;
    std::vector<GuildMember> members;
    int32_t capacity = 0;
    int16_t background = 0;
    uint8_t background_colour = 0;
    int16_t mark = 0;
    uint8_t mark_colour = 0;
};

// Reads one whole guild record; a cut one throws PacketError.
GuildWireRecord read_guild_record(PacketReader& reader);

// Reads a guild record (id, name, members, capacity, emblem, notice) and makes
// it the player's guild, with its name and emblem under the player's name.
// Fewer than 4 bytes left: nothing is read or changed. The whole record is
// read before anything changes, so a cut one leaves the old guild.
void parse_guild_record(PacketReader& reader);

// Shows the outcome of a guild operation in the status messages, red when
// it is an error, and on the result line of an existing guild window.
void guild_show_result(const std::string& text, bool is_error);
// The player is no longer in a guild: the guild is forgotten, the guild line
// under the player's name goes, and the text is shown as a result.
void guild_left(const std::string& text, bool is_error);

// The answer of a guild invitation card. It keeps its own copies of the
// guild id, the player's id and the inviter's name.
class GuildInviteAnswer {
public:
    GuildInviteAnswer(int32_t guild_id, int32_t player_id, std::string inviter)
        : guild_id_(guild_id), player_id_(player_id), inviter_(std::move(inviter)) {}

    // Joins the guild, or declines naming the inviter.
    void operator()(bool accepted) const;

private:
    int32_t guild_id_;
    int32_t player_id_;
    std::string inviter_;
};

// What a guild invitation card shows: the message, and the shorter detail
// used once it moves into the notification list (empty: the message).
struct GuildInviteTexts {
    std::string message;
    std::string detail;
};

// The texts for an inviter, a guild name (may be empty) and the warning that
// joining ends the player's citizenships (empty when there are none).
GuildInviteTexts guild_invite_texts(const std::string& inviter, const std::string& guild_name,
                                    const std::string& warning);

// A guild invitation as its card shows it.
struct GuildInvitation {
    GuildInviteTexts texts;
    GuildInviteAnswer answer;
};

// Reads the invitation that follows the operation byte; none, and nothing
// read, while the player turned guild invitations off.
std::optional<GuildInvitation> read_guild_invitation(PacketReader& reader);

// Incoming opcode 65: the player's guild as the server sees it, changes of
// its members, the answers to the player's guild requests and invitations.
class GuildOperationHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
