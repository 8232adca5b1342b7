/*
 * Builds the party requests sent to the server: each constructor hands its opcode to PacketWriter
 * and then appends its fields, so the order of the write calls is the message layout. Four
 * requests share PARTY_OPERATION and are told apart by the byte written first. The search request
 * has an opcode of its own and starts directly with the level bounds.
 */
#include "ui/windows/party/party_requests.h"

#include "character/stats/char_stats.h"
#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"

namespace pq {

namespace {

constexpr int8_t PARTY_CREATE = 1;
constexpr int8_t PARTY_LEAVE = 2;
constexpr int8_t PARTY_EXPEL = 5;
constexpr int8_t PARTY_CHANGE_LEADER = 6;

// Party search looks for parties of any size up to six and every job.
constexpr int32_t PARTY_SEARCH_MEMBERS = 6;
constexpr int32_t PARTY_SEARCH_ALL_JOBS = 0x3FFFFFF;

}  // namespace

PartyCreatePacket::PartyCreatePacket() : PacketWriter(PARTY_OPERATION) {
    write_byte(PARTY_CREATE);
}

PartyLeavePacket::PartyLeavePacket() : PacketWriter(PARTY_OPERATION) {
    write_byte(PARTY_LEAVE);
}

PartyExpelPacket::PartyExpelPacket(int32_t member_id) : PacketWriter(PARTY_OPERATION) {
    write_byte(PARTY_EXPEL);
    write_int(member_id);
}

PartyChangeLeaderPacket::PartyChangeLeaderPacket(int32_t member_id) : PacketWriter(PARTY_OPERATION) {
    write_byte(PARTY_CHANGE_LEADER);
    write_int(member_id);
}

int32_t party_search_player_level() {
    const CharStats* stats = UI::get().host().player_stats();
    // The cast wraps a stat above 32767: 40000 would come out as -25536.
    return stats != nullptr ? static_cast<int16_t>(stats->get_stat(BasicStat::LEVEL)) : 0;
}

PartySearchStartPacket::PartySearchStartPacket(int32_t min_level, int32_t max_level)
    : PacketWriter(PARTY_SEARCH_START) {
    write_int(min_level);
    write_int(max_level);
    write_int(PARTY_SEARCH_MEMBERS);
    write_int(PARTY_SEARCH_ALL_JOBS);
}

}  // namespace pq
