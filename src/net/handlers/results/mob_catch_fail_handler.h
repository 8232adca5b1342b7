#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 79. A monster that could not be caught.
class MobCatchFailHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
