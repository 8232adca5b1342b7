#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 422. The pets' pick-up time the server grants: int32
// seconds left, bool running.
class QuillPetHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
