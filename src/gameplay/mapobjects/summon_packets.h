#pragma once

#include "app/core/point.h"
#include "net/packet_writer.h"

#include <cstdint>
#include <vector>

namespace pq {

// An own summon's position report: its oid, the position reported last, and
// a one-fragment movement list standing at the current position (stance 2
// facing right, 3 facing left, 250 ms).
class SummonMovePacket : public PacketWriter {
public:
    SummonMovePacket(int32_t oid, Point<int16_t> reported, Point<int16_t> position, bool facing_right);
};

// One mob an own summon's hit lands on, where it stood.
struct SummonHit {
    int32_t oid = 0;
    Point<int16_t> position;
};

// An own summon's hit. It carries no damage: the server decides and answers
// with the summon-attack packet, whose numbers are shown then.
class SummonAttackPacket : public PacketWriter {
public:
    SummonAttackPacket(int32_t oid, bool facing_left, Point<int16_t> position, const std::vector<SummonHit>& hits);
};

}  // namespace pq
