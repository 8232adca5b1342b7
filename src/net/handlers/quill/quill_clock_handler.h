#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 410. The server's time of day and game speed for the
// day cycle of the map backgrounds.
class QuillClockHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
