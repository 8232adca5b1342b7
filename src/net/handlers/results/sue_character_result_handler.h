#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 55. The server's verdict on a player report.
class SueCharacterResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
