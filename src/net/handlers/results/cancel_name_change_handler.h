#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 113. The outcome of cancelling a name change.
class CancelNameChangeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
