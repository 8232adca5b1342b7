#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 13. The answer to a name check of character creation.
class CharnameResponseHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
