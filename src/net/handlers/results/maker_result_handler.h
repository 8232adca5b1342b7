#pragma once

#include "net/packet_handler.h"

namespace pq {

// Incoming opcode 217. The outcome of the item maker: an item made or taken apart.
class MakerResultHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
