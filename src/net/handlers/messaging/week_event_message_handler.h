#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 77. Event and tip lines in the chat log.
class WeekEventMessageHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
