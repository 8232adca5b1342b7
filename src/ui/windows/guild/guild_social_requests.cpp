/*
 * Builds the board, union and family requests, each one complete when its constructor returns.
 * Board and union requests share one opcode per group and put a mode byte after it, while each
 * family request has an opcode of its own and goes straight to its fields. The windows pass these
 * packets as temporaries to the host's send_packet.
 */
#include "ui/windows/guild/guild_social_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

// These values go out as the first byte after the opcode, so they are fixed by the protocol and
// can't be renumbered.
enum GuildBoardMode : int8_t {
    GUILD_BOARD_WRITE = 0,
    GUILD_BOARD_DELETE = 1,
    GUILD_BOARD_PAGE_REQUEST = 2,
    GUILD_BOARD_OPEN = 3,
    GUILD_BOARD_REPLY = 4,
};

enum AllianceRequestMode : int8_t { ALLIANCE_REQUEST_LEAVE = 2, ALLIANCE_REQUEST_INVITE = 3 };

}  // namespace

GuildBoardWritePacket::GuildBoardWritePacket(bool notice, const std::string& title, const std::string& body)
    : PacketWriter(GUILD_BBS_OPERATION) {
    write_byte(GUILD_BOARD_WRITE);
    write_byte(0);  // not an edit, so no post id follows
    write_byte(notice ? 1 : 0);
    write_string(title);
    write_string(body);
    write_int(0);  // icon
}

GuildBoardDeletePacket::GuildBoardDeletePacket(int32_t post_id) : PacketWriter(GUILD_BBS_OPERATION) {
    write_byte(GUILD_BOARD_DELETE);
    write_int(post_id);
}

GuildBoardPagePacket::GuildBoardPagePacket(int32_t page) : PacketWriter(GUILD_BBS_OPERATION) {
    write_byte(GUILD_BOARD_PAGE_REQUEST);
    write_int(page);
}

GuildBoardOpenPacket::GuildBoardOpenPacket(int32_t post_id) : PacketWriter(GUILD_BBS_OPERATION) {
    write_byte(GUILD_BOARD_OPEN);
    write_int(post_id);
}

// Has the layout of the open request with the text added behind the post id.
GuildBoardReplyPacket::GuildBoardReplyPacket(int32_t post_id, const std::string& text)
    : PacketWriter(GUILD_BBS_OPERATION) {
    write_byte(GUILD_BOARD_REPLY);
    write_int(post_id);
    write_string(text);
}

AllianceLeavePacket::AllianceLeavePacket() : PacketWriter(ALLIANCE_OPERATION) { write_byte(ALLIANCE_REQUEST_LEAVE); }

AllianceInvitePacket::AllianceInvitePacket(const std::string& guild_name) : PacketWriter(ALLIANCE_OPERATION) {
    write_byte(ALLIANCE_REQUEST_INVITE);
    write_string(guild_name);
}

FamilyChartRequestPacket::FamilyChartRequestPacket(const std::string& name) : PacketWriter(FAMILY_CHART_REQUEST) {
    write_string(name);
}

// The opcode is the whole request; no field follows.
FamilyInfoRequestPacket::FamilyInfoRequestPacket() : PacketWriter(FAMILY_INFO_REQUEST) {}

FamilyInvitePacket::FamilyInvitePacket(const std::string& name) : PacketWriter(FAMILY_INVITE) { write_string(name); }

FamilyLeavePacket::FamilyLeavePacket(int32_t own_id) : PacketWriter(FAMILY_LEAVE) { write_int(own_id); }

FamilyPrivilegePacket::FamilyPrivilegePacket(int32_t index) : PacketWriter(FAMILY_USE_PRIVILEGE) { write_int(index); }

// Uses the same opcode as the form without a target and appends the name after the index. The
// caller picks the form: UIFamily sends this one for privileges 0 and 1.
FamilyPrivilegePacket::FamilyPrivilegePacket(int32_t index, const std::string& target)
    : PacketWriter(FAMILY_USE_PRIVILEGE) {
    write_int(index);
    write_string(target);
}

}  // namespace pq
