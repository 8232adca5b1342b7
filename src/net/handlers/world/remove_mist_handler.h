#pragma once

#include "net/packet_handler.h"

namespace pq {

// A mist leaves the map (274).
class RemoveMistHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
