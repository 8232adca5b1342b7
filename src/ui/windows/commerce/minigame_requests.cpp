/*
 * Builds a player-interaction request whose whole body is the byte of the chosen action.
 */
#include "ui/windows/commerce/minigame_requests.h"

#include "net/outgoing_opcodes.h"

namespace pq {

PacketWriter minigame_action_packet(MinigameAction action) {
    PacketWriter packet(PLAYER_INTERACTION);
    packet.write_byte(static_cast<int8_t>(action));
    return packet;
}

}  // namespace pq
