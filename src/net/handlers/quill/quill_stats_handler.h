#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 411. The server's rules for the custom statistics: the
// points to spend, six slots of (points, gain, value) and the limit; the
// player's statistics are rebuilt after.
class QuillStatsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
