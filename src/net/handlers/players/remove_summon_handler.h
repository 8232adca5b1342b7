#pragma once

#include "net/packet_handler.h"

namespace pq {

// A summon leaves (176): with its die animation for mode 4, else at once.
class RemoveSummonHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
