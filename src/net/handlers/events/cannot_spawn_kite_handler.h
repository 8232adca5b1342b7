#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 270. A kite cannot be placed here: a red status message.
class CannotSpawnKiteHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
