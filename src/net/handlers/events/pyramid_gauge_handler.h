#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 157. The pyramid gauge, as a chat line.
class PyramidGaugeHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
