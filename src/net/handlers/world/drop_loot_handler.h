#pragma once

#include "net/packet_handler.h"

namespace pq {

// An item or gold drop appears on the map (268).
class DropLootHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
