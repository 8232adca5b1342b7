/*
 * Writes the opcode's packet with the signed id unchanged, so item ids stay negative.
 */
#include "ui/windows/hud/buff_list_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter cancel_buff_packet(int32_t buff_id) {
    PacketWriter packet(CANCEL_BUFF);
    packet.write_int(buff_id);
    return packet;
}

}  // namespace pq
