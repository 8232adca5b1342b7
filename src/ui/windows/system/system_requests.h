#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The requests of the channel and event windows.

// Moves the player to another channel of the world (0-based).
PacketWriter change_channel_packet(uint8_t channel);
// Asks for the list of timed events.
PacketWriter event_list_request_packet();

}  // namespace pq
