#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The requests of the guild board (opcode 155), the union window (143) and
// the family windows (145 to 151); the server answers through the handlers.

// A new post, or a new guild notice; the board never edits a post.
class GuildBoardWritePacket : public PacketWriter {
public:
    GuildBoardWritePacket(bool notice, const std::string& title, const std::string& body);
};

class GuildBoardDeletePacket : public PacketWriter {
public:
    explicit GuildBoardDeletePacket(int32_t post_id);
};

class GuildBoardPagePacket : public PacketWriter {
public:
    explicit GuildBoardPagePacket(int32_t page);
};

class GuildBoardOpenPacket : public PacketWriter {
public:
    explicit GuildBoardOpenPacket(int32_t post_id);
};

class GuildBoardReplyPacket : public PacketWriter {
public:
    GuildBoardReplyPacket(int32_t post_id, const std::string& text);
};

// The player's guild leaves its union.
class AllianceLeavePacket : public PacketWriter {
public:
    AllianceLeavePacket();
};

// Invites the guild of that name into the union.
class AllianceInvitePacket : public PacketWriter {
public:
    explicit AllianceInvitePacket(const std::string& guild_name);
};

// The chart centred on the member of that name.
class FamilyChartRequestPacket : public PacketWriter {
public:
    explicit FamilyChartRequestPacket(const std::string& name);
};

class FamilyInfoRequestPacket : public PacketWriter {
public:
    FamilyInfoRequestPacket();
};

class FamilyInvitePacket : public PacketWriter {
public:
    explicit FamilyInvitePacket(const std::string& name);
};

class FamilyLeavePacket : public PacketWriter {
public:
    explicit FamilyLeavePacket(int32_t own_id);
};

// A privilege without a target (the buffs), or with the member's name.
class FamilyPrivilegePacket : public PacketWriter {
public:
    explicit FamilyPrivilegePacket(int32_t index);
    FamilyPrivilegePacket(int32_t index, const std::string& target);
};

}  // namespace pq
