#pragma once

#include "character/social/party.h"
#include "net/packet_writer.h"
#include "ui/windows/chat/chat_log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pq {

// What a typed line is read against: the send target, the player's name,
// party and guild, and the party invitation waiting for an answer.
struct ChatContext {
    ChatTarget target = ChatTarget::ALL;
    std::string player_name;
    // Null without a player.
    const Party* party = nullptr;
    bool guild_joined = false;
    int32_t pending_party_id = -1;
    std::string pending_inviter;
};

// One typed line read into what it does: the packets to send and the lines
// for the log. Commands are a fixed list of words; names and messages go out
// as length-prefixed strings and are never interpreted.
struct ChatCommand {
    std::vector<PacketWriter> packets;
    std::vector<ChatLineText> lines;
    // "@autoplay" or "@auto": the local auto-play switch, never sent.
    bool toggle_autoplay = false;
    // A guild line without a guild puts the target back to ALL.
    bool target_to_all = false;
    // An accepted or declined invitation is answered.
    bool clear_invitation = false;

    // text: the typed line with its spaces trimmed, not empty.
    static ChatCommand parse(const std::string& text, const ChatContext& context);
};

// Only the byte 0x20 at both ends; tabs stay.
std::string_view trim_chat_spaces(std::string_view text);
// An optional sign and decimal digits only, within 32 bits.
bool parse_chat_int(std::string_view text, int32_t& out);
// A number as it stands (even 0 or negative), else the id of the first
// party member of that name (ASCII case ignored), else 0; 0 for an empty
// text.
int32_t resolve_member_id(std::string_view text, const Party* party);

}  // namespace pq
