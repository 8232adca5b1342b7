#pragma once

#include "net/packet_handler.h"

namespace pq {

// Puts the living player down at a spot the server chooses (opcode 403).
class PullPlayerHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The weapon-speed bonus (opcode 404), held in 0..2.
class WeaponSpeedHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The pet-loot filter (opcode 405): the minimum gear level and the level
// choices. The list may end early; the levels read so far count.
class PetLootFilterHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The four auto-play preferences (opcode 406); both percents held in 10..90.
class AutoPlaySettingsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The player's PvP kills and deaths (opcode 407).
class PvpRecordHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
