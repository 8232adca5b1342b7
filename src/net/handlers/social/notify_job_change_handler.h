#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 107. A guild union or family member advanced a job, as a chat line.
class NotifyJobChangeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
