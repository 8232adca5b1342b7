#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 114. The outcome of cancelling a world transfer.
class CancelWorldTransferHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
