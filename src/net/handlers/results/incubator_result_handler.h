#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 69. The incubator finished.
class IncubatorResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
