/*
 * Builds the player's own requests field by field and returns them unsent; the caller dispatches
 * them. The order and width of the writes are the message layout, so neither can change on this
 * side alone.
 */
#include "character/player/player_packets.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter revive_packet() {
    PacketWriter packet(CHANGE_MAP);
    packet.write_byte(1);
    packet.write_int(0);
    packet.write_string("");
    packet.write_byte(0);
    packet.write_short(0);
    return packet;
}

PacketWriter leave_chair_packet() {
    PacketWriter packet(LEAVE_CHAIR);
    // Standing up carries -1 as a short, whereas sitting down carries the chair id as an int.
    packet.write_short(-1);
    return packet;
}

PacketWriter sit_on_chair_packet(int32_t chair_id) {
    PacketWriter packet(SIT_ON_CHAIR);
    packet.write_int(chair_id);
    return packet;
}

PacketWriter face_expression_packet(int32_t expression) {
    PacketWriter packet(FACE_EXPRESSION);
    packet.write_int(expression);
    return packet;
}

PacketWriter use_item_packet(int16_t slot, int32_t item_id) {
    PacketWriter packet(USE_ITEM);
    packet.write_time();
    packet.write_short(slot);
    packet.write_int(item_id);
    return packet;
}

PacketWriter heal_over_time_packet(int16_t hp, int16_t mp) {
    PacketWriter packet(HEAL_OVER_TIME);
    // Eight bytes come ahead of the two amounts.
    packet.skip(8);
    packet.write_short(hp);
    packet.write_short(mp);
    return packet;
}

}  // namespace pq
