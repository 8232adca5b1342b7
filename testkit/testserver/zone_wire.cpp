/*
 * Builds the zone packets. zone_subop writes the opcode and the sub-op byte, and the other
 * builders append the fields of their own sub-op to it. Nothing in the bytes names a field, so the
 * order and width of the calls must match what the reader expects.
 */
#include "testserver/zone_wire.h"

namespace pq::testserver {

Packet zone_subop(int8_t subop) {
    Packet packet(QUILL_ZONE_OPCODE);
    packet.i8(subop);
    return packet;
}

Packet zone_marks(const WireZoneMarks& marks) {
    Packet packet = zone_subop(1);
    packet.i32(marks.caster).i32(marks.party).i32(marks.skill).i16(marks.bonus).i32(marks.duration);
    // Mobs go before chars, each list with its own 16-bit count, and an empty list still sends its
    // 0: mobs {7, 9} without chars give 2, 7, 9, 0.
    for (const std::vector<int32_t>* ids : {&marks.mobs, &marks.chars}) {
        packet.i16(static_cast<int16_t>(ids->size()));
        for (const int32_t id : *ids)
            packet.i32(id);
    }
    return packet;
}

Packet zone_trap(const WireZoneTrap& trap) {
    Packet packet = zone_subop(2);
    packet.i32(trap.id).i32(trap.owner).i32(trap.skill).point(trap.x, trap.y).point(trap.origin_x, trap.origin_y);
    packet.i32(trap.duration).boolean(trap.wheels);
    return packet;
}

Packet zone_trap_sprung(int32_t id) {
    Packet packet = zone_subop(3);
    packet.i32(id).i8(0);
    return packet;
}

Packet zone_trap_moved(int32_t id, int16_t x, int16_t y, bool moving, bool facing) {
    Packet packet = zone_subop(16);
    packet.i32(id).point(x, y).boolean(moving).boolean(facing);
    return packet;
}

Packet zone_charge(int32_t oid, int32_t skill) {
    Packet packet = zone_subop(4);
    packet.i32(oid).i32(skill);
    return packet;
}

Packet zone_hammer(const WireZoneHammer& hammer) {
    Packet packet = zone_subop(5);
    packet.i32(hammer.owner).i32(hammer.skill).i16(hammer.charge);
    packet.point(hammer.start_x, hammer.start_y).point(hammer.target_x, hammer.target_y);
    packet.i16(hammer.range).i16(hammer.height);
    // A bounce_count of 0 or more is sent even when it disagrees with the bounces written below:
    // with two bounces, -1 sends 2 and 5 sends 5.
    const int32_t count = hammer.bounce_count < 0 ? static_cast<int32_t>(hammer.bounces.size()) : hammer.bounce_count;
    // Only the low eight bits go out, so 200 is sent as the byte 0xC8.
    packet.i8(static_cast<int8_t>(static_cast<uint8_t>(count)));
    for (const WireHammerBounce& bounce : hammer.bounces)
        packet.point(bounce.x, bounce.y).i16(bounce.reach);
    return packet;
}

Packet zone_sweep(const WireZoneSweep& sweep) {
    Packet packet = zone_subop(22);
    packet.i32(sweep.owner).i32(sweep.skill).i16(sweep.level).point(sweep.x, sweep.y).boolean(sweep.facing_left);
    packet.i16(sweep.reach).i16(sweep.out).i16(sweep.across).i16(sweep.back);
    return packet;
}

Packet zone_push(int32_t mob_oid, int8_t flags, int16_t distance) {
    Packet packet = zone_subop(30);
    packet.i32(mob_oid).i8(flags).i16(distance);
    return packet;
}

}  // namespace pq::testserver
