/*
 * Builds the guild window's city requests, which all share one opcode. Each constructor writes a
 * mode byte first, which tells the requests apart, and then its arguments, if it has any. The
 * order of the writes is the packet's layout, so it must match what the server reads.
 */
#include "ui/windows/guild/guild_city_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

// These values go over the wire, so renumbering one turns it into another request.
enum CityRequestMode : int8_t {
    CITY_REQUEST_DEPOSIT = 1,
    CITY_REQUEST_SIEGE = 2,
    CITY_REQUEST_ALLIANCE = 3,
    CITY_REQUEST_EMBLEM = 4,
    CITY_REQUEST_FEE = 5,
    CITY_REQUEST_LEAVE_TOWN = 6,
    CITY_REQUEST_REMOVE_CITIZEN = 7,
    CITY_REQUEST_TOWNS = 8,
};

}  // namespace

CityDepositPacket::CityDepositPacket(int32_t amount) : PacketWriter(CITY_OPERATION) {
    write_byte(CITY_REQUEST_DEPOSIT);
    write_int(amount);
}

CitySiegeLevelPacket::CitySiegeLevelPacket() : PacketWriter(CITY_OPERATION) { write_byte(CITY_REQUEST_SIEGE); }

CityAllianceInfoPacket::CityAllianceInfoPacket() : PacketWriter(CITY_OPERATION) {
    write_byte(CITY_REQUEST_ALLIANCE);
}

// Both values go out as given; keeping them in range is up to the caller. The casts keep all eight
// bits.
CityEmblemPacket::CityEmblemPacket(uint8_t symbol, uint8_t colour) : PacketWriter(CITY_OPERATION) {
    write_byte(CITY_REQUEST_EMBLEM);
    write_byte(static_cast<int8_t>(symbol));
    write_byte(static_cast<int8_t>(colour));
}

CityFeePacket::CityFeePacket(int32_t fee) : PacketWriter(CITY_OPERATION) {
    write_byte(CITY_REQUEST_FEE);
    write_int(fee);
}

CityLeaveTownPacket::CityLeaveTownPacket(int32_t town_id) : PacketWriter(CITY_OPERATION) {
    write_byte(CITY_REQUEST_LEAVE_TOWN);
    write_int(town_id);
}

CityRemoveCitizenPacket::CityRemoveCitizenPacket(int32_t citizen_id) : PacketWriter(CITY_OPERATION) {
    write_byte(CITY_REQUEST_REMOVE_CITIZEN);
    write_int(citizen_id);
}

CityTownListPacket::CityTownListPacket() : PacketWriter(CITY_OPERATION) { write_byte(CITY_REQUEST_TOWNS); }

}  // namespace pq
