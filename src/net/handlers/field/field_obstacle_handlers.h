#pragma once

#include "net/packet_handler.h"

namespace pq {

// Switches one named obstacle of the map (opcode 139).
class FieldObstacleOneHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// Switches a list of named obstacles (opcode 140). The list ends early when
// the body ends before a pair; a pair cut inside is a packet error, and
// then no obstacle changes.
class FieldObstacleOnOffHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
