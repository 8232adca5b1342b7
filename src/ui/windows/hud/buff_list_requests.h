#pragma once

#include "net/packet_writer.h"

#include <cstdint>

namespace pq {

// Asks the server to end a buff: a skill id, or -n for the item n.
PacketWriter cancel_buff_packet(int32_t buff_id);

}  // namespace pq
