#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 212. A broadcast line in the chat log.
class BroadcastMsgHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
