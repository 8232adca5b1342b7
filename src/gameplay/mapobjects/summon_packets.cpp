/*
 * Writes the two reports that a player's own summon sends, one for movement and one for a hit.
 * Each constructor fills the whole packet, so the object can be dispatched as soon as it is built.
 * The order and width of the writes are the wire format and must not change on their own.
 */
#include "gameplay/mapobjects/summon_packets.h"

#include "character/player/movement.h"
#include "net/outgoing_opcodes.h"

#include <algorithm>

namespace pq {

namespace {

constexpr uint8_t SUMMON_STANCE_RIGHT = 2;
constexpr uint8_t SUMMON_STANCE_LEFT = 3;
constexpr int16_t SUMMON_MOVE_DURATION = 250;
// The top bit alone marks facing left; as a signed byte it is -128.
constexpr int8_t SUMMON_FACING_LEFT = static_cast<int8_t>(0x80);

}  // namespace

SummonMovePacket::SummonMovePacket(int32_t oid, Point<int16_t> reported, Point<int16_t> position, bool facing_right)
    : PacketWriter(MOVE_SUMMON) {
    write_int(oid);
    write_point(reported);
    const uint8_t stance = facing_right ? SUMMON_STANCE_RIGHT : SUMMON_STANCE_LEFT;
    write_movement(*this, Movement(Movement::ABSOLUTE, 0, position.x(), position.y(), 0, 0, 0, stance,
                                   SUMMON_MOVE_DURATION));
}

SummonAttackPacket::SummonAttackPacket(int32_t oid, bool facing_left, Point<int16_t> position,
                                       const std::vector<SummonHit>& hits)
    : PacketWriter(SUMMON_ATTACK) {
    // The count is one byte; a summon hits at most 255 mobs.
    const size_t count = std::min<size_t>(hits.size(), UINT8_MAX);
    write_int(oid);
    write_int(0);
    write_byte(facing_left ? SUMMON_FACING_LEFT : 0);
    // The cast keeps the bit pattern: 200 hits are written as -56, which is the byte 0xC8. The
    // loop below uses the same capped count, so the entries match it.
    write_byte(static_cast<int8_t>(count));
    write_point(position);
    write_point(position);
    for (size_t i = 0; i < count; ++i) {
        write_int(hits[i].oid);
        write_int(0);
        write_int(0);
        write_point(hits[i].position);
        write_point(hits[i].position);
        write_short(0);
        write_int(0);
    }
}

}  // namespace pq
