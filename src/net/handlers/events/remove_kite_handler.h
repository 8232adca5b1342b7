#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 272. A kite goes, as a chat line.
class RemoveKiteHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
