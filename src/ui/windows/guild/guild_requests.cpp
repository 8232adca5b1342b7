/*
 * Builds each guild request as a complete packet in its constructor: the shared guild opcode
 * first, then a mode byte that names the request, then the fields of that mode. The order of the
 * writes is the wire layout, so moving a line changes what the server reads.
 */
#include "ui/windows/guild/guild_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

enum GuildRequestMode : int8_t {
    GUILD_REQUEST_CREATE = 2,
    GUILD_REQUEST_INVITE = 5,
    GUILD_REQUEST_LEAVE = 7,
    GUILD_REQUEST_EXPEL = 8,
    GUILD_REQUEST_LEADER = 14,
    GUILD_REQUEST_DISBAND = 48,
};

}  // namespace

GuildCreatePacket::GuildCreatePacket(const std::string& name) : PacketWriter(GUILD_OPERATION) {
    write_byte(GUILD_REQUEST_CREATE);
    write_string(name);
}

GuildInvitePacket::GuildInvitePacket(const std::string& name) : PacketWriter(GUILD_OPERATION) {
    write_byte(GUILD_REQUEST_INVITE);
    write_string(name);
}

// Writes the same int and string layout as the expel request, so only the mode byte tells the two
// apart.
GuildLeavePacket::GuildLeavePacket(int32_t own_id, const std::string& own_name) : PacketWriter(GUILD_OPERATION) {
    write_byte(GUILD_REQUEST_LEAVE);
    write_int(own_id);
    write_string(own_name);
}

GuildExpelPacket::GuildExpelPacket(int32_t member_id, const std::string& member_name)
    : PacketWriter(GUILD_OPERATION) {
    write_byte(GUILD_REQUEST_EXPEL);
    write_int(member_id);
    write_string(member_name);
}

GuildMakeLeaderPacket::GuildMakeLeaderPacket(int32_t member_id) : PacketWriter(GUILD_OPERATION) {
    write_byte(GUILD_REQUEST_LEADER);
    write_int(member_id);
    write_byte(1);
}

GuildDisbandPacket::GuildDisbandPacket() : PacketWriter(GUILD_OPERATION) { write_byte(GUILD_REQUEST_DISBAND); }

}  // namespace pq
