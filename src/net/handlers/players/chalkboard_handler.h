#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's chalkboard, read and dropped: no chalkboard is shown (164).
class ChalkboardHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
