/*
 * Builds the request for a picked hand, its body one byte.
 */
#include "features/minigames/rps_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter rps_hand_request(int8_t hand) {
    PacketWriter packet(RPS_GAME);
    packet.write_byte(hand);
    return packet;
}

}  // namespace pq
