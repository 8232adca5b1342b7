/*
 * Builds the packets for whispers, player reports and avatar megaphones. Each function only writes
 * fields and returns the packet, leaving the sending to the caller; the order of the writes is the
 * wire format and must not change.
 */
#include "ui/windows/chat/messaging_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter whisper_packet(const std::string& recipient, const std::string& message) {
    PacketWriter packet(WHISPER);
    packet.write_byte(6);
    packet.write_string(recipient);
    packet.write_string(message);
    return packet;
}

PacketWriter report_packet(const std::string& name, uint8_t reason, const std::string& details) {
    PacketWriter packet(REPORT_PLAYER);
    packet.write_byte(1);
    packet.write_string(name);
    // The cast only fits the signed parameter of the byte writer; reasons 0 to 3 keep their value.
    packet.write_byte(static_cast<int8_t>(reason));
    packet.write_string(details);
    // A field the server reads but this client never fills.
    packet.write_string("");
    return packet;
}

PacketWriter avatar_megaphone_packet(int16_t slot, int32_t item_id, const std::array<std::string, 4>& lines,
                                     uint8_t flag) {
    PacketWriter packet(USE_CASH_ITEM);
    packet.write_short(slot);
    packet.write_int(item_id);
    // The packet holds no line count, so empty lines are written too.
    for (const std::string& line : lines)
        packet.write_string(line);
    packet.write_byte(static_cast<int8_t>(flag));
    return packet;
}

}  // namespace pq
