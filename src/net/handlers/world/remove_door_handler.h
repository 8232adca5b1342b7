#pragma once

#include "net/packet_handler.h"

namespace pq {

// A character's door leaves the map (276).
class RemoveDoorHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
