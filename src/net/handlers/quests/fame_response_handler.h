#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 38. The outcome of a fame vote.
class FameResponseHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
