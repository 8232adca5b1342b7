#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 413. A styled chat balloon over a character on the map.
class QuillBubbleHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
