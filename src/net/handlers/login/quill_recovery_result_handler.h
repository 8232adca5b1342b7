#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 430. The answer to a recovery request, for the mail step or the code step.
class QuillRecoveryResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
