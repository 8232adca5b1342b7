#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 122. A script's progress text among the status messages.
class ScriptProgressMessageHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
