#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 350. An error of a Pelko life.
class PelkoLifeErrorHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
