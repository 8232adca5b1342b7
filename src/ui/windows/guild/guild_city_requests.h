#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The city requests of the guild window's bank, emblem and towns tabs
// (opcode 269, the city operation); the server answers with the city packet
// (428), whose next state shows whether a request went through.

// Puts gold from the character into the alliance bank.
class CityDepositPacket : public PacketWriter {
public:
    explicit CityDepositPacket(int32_t amount);
};

// Buys the next Siege level with alliance gold.
class CitySiegeLevelPacket : public PacketWriter {
public:
    CitySiegeLevelPacket();
};

// Asks for the alliance's bank, Siege and emblem.
class CityAllianceInfoPacket : public PacketWriter {
public:
    CityAllianceInfoPacket();
};

// Saves the alliance emblem: symbol 1..16 on colour 0..7.
class CityEmblemPacket : public PacketWriter {
public:
    CityEmblemPacket(uint8_t symbol, uint8_t colour);
};

// Sets the citizen fee of the alliance's towns.
class CityFeePacket : public PacketWriter {
public:
    explicit CityFeePacket(int32_t fee);
};

// Ends the player's citizenship of a town.
class CityLeaveTownPacket : public PacketWriter {
public:
    explicit CityLeaveTownPacket(int32_t town_id);
};

// Removes a citizen from the alliance's towns.
class CityRemoveCitizenPacket : public PacketWriter {
public:
    explicit CityRemoveCitizenPacket(int32_t citizen_id);
};

// Asks for the fee, the citizens and the player's citizenships.
class CityTownListPacket : public PacketWriter {
public:
    CityTownListPacket();
};

}  // namespace pq
