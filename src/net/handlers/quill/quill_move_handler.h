#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 420. Another character's movement skill (leap, blink,
// grapple) between two points.
class QuillMoveHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
