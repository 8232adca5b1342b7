#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// The hand picked in the rock-paper-scissors game: 0 rock, 1 paper, 2 scissors.
PacketWriter rps_hand_request(int8_t hand);

}  // namespace pq
