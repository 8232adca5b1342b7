/*
 * Builds the packets for a channel change and for the event list; sending them is left to the
 * caller.
 */
#include "ui/windows/system/system_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter change_channel_packet(uint8_t channel) {
    PacketWriter packet(CHANGE_CHANNEL);
    packet.write_byte(static_cast<int8_t>(channel));
    packet.write_int(0);
    return packet;
}

PacketWriter event_list_request_packet() { return PacketWriter(EVENT_LIST_REQUEST); }

}  // namespace pq
