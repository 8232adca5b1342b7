#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 39. The running commentary on gains and losses: status lines, and quest updates.
class ShowStatusInfoHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
