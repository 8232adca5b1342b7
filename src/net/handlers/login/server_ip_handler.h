#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 12. The channel server of the chosen character: moves the session there and
// logs the character in.
class ServerIPHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
