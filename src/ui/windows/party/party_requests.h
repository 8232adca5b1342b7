#pragma once

#include "net/packet_writer.h"

#include <cstdint>
#include <string>

namespace pq {

// The party requests of the party windows (the invitation is
// PartyInvitePacket, which also remembers the invited name).

// Founds a party led by the player.
class PartyCreatePacket : public PacketWriter {
public:
    PartyCreatePacket();
};

// Leaves the player's party.
class PartyLeavePacket : public PacketWriter {
public:
    PartyLeavePacket();
};

// Expels the member with that character id.
class PartyExpelPacket : public PacketWriter {
public:
    explicit PartyExpelPacket(int32_t member_id);
};

// Makes the member with that character id the leader.
class PartyChangeLeaderPacket : public PacketWriter {
public:
    explicit PartyChangeLeaderPacket(int32_t member_id);
};

// The player's level around which party search looks: the level as a
// signed 16-bit value, 0 while there is no player.
int32_t party_search_player_level();

// Registers the player in party search for the levels min_level..max_level.
class PartySearchStartPacket : public PacketWriter {
public:
    PartySearchStartPacket(int32_t min_level, int32_t max_level);
};

}  // namespace pq
