#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The guild requests of the guild window (opcode 126, the guild operation);
// the server answers through the guild operation handler.

// Founds a guild of that name.
class GuildCreatePacket : public PacketWriter {
public:
    explicit GuildCreatePacket(const std::string& name);
};

// Invites the player of that name.
class GuildInvitePacket : public PacketWriter {
public:
    explicit GuildInvitePacket(const std::string& name);
};

// The player leaves the guild.
class GuildLeavePacket : public PacketWriter {
public:
    GuildLeavePacket(int32_t own_id, const std::string& own_name);
};

// Expels a member.
class GuildExpelPacket : public PacketWriter {
public:
    GuildExpelPacket(int32_t member_id, const std::string& member_name);
};

// Makes a member the master.
class GuildMakeLeaderPacket : public PacketWriter {
public:
    explicit GuildMakeLeaderPacket(int32_t member_id);
};

// Ends the guild for everyone.
class GuildDisbandPacket : public PacketWriter {
public:
    GuildDisbandPacket();
};

}  // namespace pq
